#include "KyrAnnModelToolbox.h"

#include "KyrHostSession.h"
#include "KyrIDrwAccessContainer.h"

namespace {
struct ModelEventRecord : KyrSessionState {
    std::vector<KyrAnnModelToolbox::Event> events;
};

HRESULT Record(const char* operation, KyrBaseUnknown* feature) {
    if (!feature) return E_INVALIDARG;
    KyrHostSession::State<ModelEventRecord>().events.push_back({operation, feature->GetImpl()});
    return S_OK;
}

// The drawing of an object: a drawing container leads to its drawing itself, a feature through its container.
KyrIDrawing_var DrawingOf(KyrBaseUnknown* object) {
    if (!object) return nullptr;
    KyrIDrwAccessContainer_var access(object);
    if (!access) {
        KyrISpecObject_var feature(object);
        if (!feature) return nullptr;
        KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
        access = container.get();
    }
    if (!access) return nullptr;
    return KyrAdopt(access->GetDrawing());
}
}  // namespace

KyrBaseUnknown_var KyrAnnModelToolbox::GetStandard(KyrBaseUnknown* object) {
    KyrIDrawing_var drawing = DrawingOf(object);
    if (!drawing) return nullptr;
    KyrISpecObject_var standard = KyrAdopt(drawing->GetStandard());
    return KyrBaseUnknown_var(standard.get());
}

HRESULT KyrAnnModelToolbox::GetStandard(KyrBaseUnknown* object, KyrIDrwStandard_var& standard) {
    standard = nullptr;
    KyrIDrawing_var drawing = DrawingOf(object);
    if (!drawing) return E_FAIL;
    KyrISpecObject_var feature = KyrAdopt(drawing->GetStandard());
    standard = feature.get();
    return S_OK;
}

HRESULT KyrAnnModelToolbox::ConnectME(KyrBaseUnknown* feature) {
    return Record("ConnectME", feature);
}

HRESULT KyrAnnModelToolbox::DispatchCreate(KyrBaseUnknown* feature) {
    return Record("DispatchCreate", feature);
}

const std::vector<KyrAnnModelToolbox::Event>& KyrAnnModelToolbox::RecordedEvents() {
    return KyrHostSession::State<ModelEventRecord>().events;
}

void KyrAnnModelToolbox::ClearRecordedEvents() {
    KyrHostSession::State<ModelEventRecord>().events.clear();
}

HRESULT KyrAnnModelToolbox::Get2DPresentationContext(KyrBaseUnknown* object, KyrIAnn2DPresentationContext_var& context) {
    context = nullptr;
    KyrISpecObject_var feature(object);
    if (!feature) return E_FAIL;
    // The nearest father that is a view (a leader's father is its annotation, for example).
    for (KyrISpecObject_var father = KyrAdopt(feature->GetFather()); father; father = KyrAdopt(father->GetFather())) {
        context = father.get();
        if (context) return S_OK;
    }
    return E_FAIL;
}
