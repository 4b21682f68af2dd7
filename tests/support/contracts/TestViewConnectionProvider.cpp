/*
 * Answers three interfaces on views, with the settings and the recorded calls kept in one data
 * block of the session. A connection request is recorded, then meets the scripted status, then
 * needs a container from the view, and only after that makes a feature whose connection data are
 * filled before it is handed out. Tests change the block through Data, and the next call sees the
 * change.
 */
#include "TestViewConnectionProvider.h"

#include "KyrAnnSelection.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrISketchEditor.h"
#include "KyrRegistration.h"
#include "KyrSpecContainer.h"
#include "KyrSpecObject.h"
#include "TestGeometryConnection.h"
#include "TestViewPresentationContext.h"

namespace {
struct ProviderState : KyrSessionState {
    TestViewConnectionData data;
};

class ViewContext : public KyrIAnn2DPresentationContext {
public:
    HRESULT GetContextKind(int& kind) override {
        return TestViewPresentationContext::Over(GetImpl())->GetContextKind(kind);
    }
};

class ViewProvider : public KyrIAnnGeometryConnectionProvider {
public:
    HRESULT CreateDimensionConnection(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                      const KyrIDrwConnector_var connectors[3], const KyrAnnDescription& description,
                                      int& flag, KyrIAnnGeometryConnection_var& connection) override {
        TestViewConnectionData& data = TestViewConnectionProvider::Data();
        TestViewConnectionCall call;
        call.type = type;
        call.selections = selections.Size();
        // An array parameter is really a pointer, so it may be null, and the count then stays 0.
        // Connectors {a, null, c} give 2.
        for (int i = 0; i < 3 && connectors; ++i)
            if (connectors[i]) ++call.connectors;
        call.descriptionMode = description.GetMode();
        call.view = KyrBaseUnknown_var(GetImpl());
        // Recorded before the callback and the failure exits, so refused requests are listed too.
        data.calls.push_back(call);
        // The outputs take their failure values before the callback, which may raise an error, so
        // the early exits below all leave -1 and no connection.
        flag = -1;
        connection = nullptr;
        if (data.onCreate) data.onCreate();
        if (FAILED(data.status)) return data.status;
        KyrISpecObject_var view(GetImpl());
        KyrBaseUnknown_var container = view ? KyrAdopt(view->GetFeatContainer()) : nullptr;
        KyrSpecContainer* holder = KyrSpecContainer::FromComponent(container.get());
        // A view without a container fails even when the scripted status is a success.
        if (!holder) return E_FAIL;
        auto feature = KyrAdopt(new KyrSpecObject("TestGeometryConnection", "TestGeometryConnection"));
        holder->AddFeature(feature.get());
        KyrBaseUnknown* made = static_cast<KyrISpecObject*>(feature.get());
        TestConnectionData& connected = TestGeometryConnection::Of(made);
        connected.handler = data.kind == 1 || data.kind == 2;
        // The selection list counts from 1 and the geometries from 0, so selection 1 lands in
        // geometries[0]. A null selection still adds a null element, which keeps the later
        // positions aligned.
        for (int i = 1; i <= selections.Size(); ++i) {
            KyrBaseUnknown_var element;
            if (selections[i]) selections[i]->GetGeometry(element, -1);
            connected.geometries.push_back(element);
        }
        data.made.push_back(KyrISpecObject_var(made));
        // By now the feature is in the container and in the made list with its geometries set, so
        // the callback can inspect or alter its connection data before the caller gets it.
        if (data.onMade) data.onMade(made);
        connection = KyrIAnnGeometryConnection_var(made);
        flag = data.kind;
        return connection ? S_OK : E_FAIL;
    }
};

class ViewSketch : public KyrISketchEditor {
public:
    int GetEditionState() override { return TestViewConnectionProvider::Data().editionState; }
    HRESULT BeginEdition() override {
        TestViewConnectionProvider::Data().sketchCalls.push_back("BeginEdition");
        TestViewConnectionProvider::Data().editionState = 1;
        return S_OK;
    }
    HRESULT EndEdition(int) override {
        TestViewConnectionProvider::Data().sketchCalls.push_back("EndEdition");
        TestViewConnectionProvider::Data().editionState = 0;
        return S_OK;
    }
};

void* CastSketch(KyrBaseUnknown* object) {
    // The setting is read whenever the cast runs, not when Attach does, so a test may set it after
    // attaching. Null means that the view has no sketch editor.
    if (!TestViewConnectionProvider::Data().sketch) return nullptr;
    return KyrCastTo<KyrISketchEditor, ViewSketch>(object);
}
}  // namespace

namespace TestViewConnectionProvider {
void Attach() {
    // The features made by CreateDimensionConnection get their connection interface from this
    // fake, so it is attached along with the provider.
    TestGeometryConnection::Attach();
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnn2DPresentationContext,
        [] { return static_cast<KyrBaseUnknown*>(new ViewContext); },
        &KyrCastTo<KyrIAnn2DPresentationContext, ViewContext>);
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnnGeometryConnectionProvider,
        [] { return static_cast<KyrBaseUnknown*>(new ViewProvider); },
        &KyrCastTo<KyrIAnnGeometryConnectionProvider, ViewProvider>);
    KyrDictionary::AttachFake(
        "View", IID_KyrISketchEditor, [] { return static_cast<KyrBaseUnknown*>(new ViewSketch); }, &CastSketch);
}

TestViewConnectionData& Data() { return KyrHostSession::State<ProviderState>().data; }
}  // namespace TestViewConnectionProvider
