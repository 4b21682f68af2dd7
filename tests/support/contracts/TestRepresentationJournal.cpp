#include "TestRepresentationJournal.h"

#include <map>

#include "KyrAnnGeometryConnectionInView.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrRegistration.h"

namespace {
struct JournalState : KyrSessionState {
    KyrBaseUnknown_var view;
    std::map<KyrBaseUnknown*, TestJournalData> journals;
    // The library's representation of each connection, held here rather than by the journal the connection
    // answers (which would make a cycle through the connection); let go with the session.
    std::map<KyrBaseUnknown*, KyrIDrwDimRepresentation_var> inners;
};

class Journal : public KyrIDrwDimRepresentation {
public:
    HRESULT SetLocationData(KyrMathPoint2D* point, KyrDrwDimMeasuringMode measuringMode,
                            KyrDrwDimRepresentationMode representationMode, double* direction,
                            KyrAnnLimitingPoints* limitingPoints, double offset) override {
        Data().measuringMode = measuringMode;
        Data().representationMode = representationMode;
        return Inner()->SetLocationData(point, measuringMode, representationMode, direction, limitingPoints, offset);
    }
    HRESULT SetMoveData(AnnPositioningMode mode, KyrDimPositioningDomain domain, double offset) override {
        return Inner()->SetMoveData(mode, domain, offset);
    }
    HRESULT GetMoveData(AnnPositioningMode& mode, KyrDimPositioningDomain& domain, double& offset) override {
        return Inner()->GetMoveData(mode, domain, offset);
    }
    HRESULT SetAngularSector(KyrDrwDimAngleSector sector) override { return Inner()->SetAngularSector(sector); }
    HRESULT GetComputedSector(KyrDrwDimAngleSector& sector) override { return Inner()->GetComputedSector(sector); }
    HRESULT SetGeometricAngleComputation(KyrAnnAngleComputation mode) override {
        Data().geometricAngleModes.push_back(mode);
        return Inner()->SetGeometricAngleComputation(mode);
    }
    HRESULT SetSlantAngle(double angle) override { return Inner()->SetSlantAngle(angle); }
    HRESULT Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin origin) override {
        Data().computeModes.push_back(origin);
        if (Data().parentsStatus != S_OK) return E_FAIL;
        return Inner()->Compute(description, origin);
    }
    HRESULT SetOldValue(double value) override { return Inner()->SetOldValue(value); }
    HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) override {
        return Inner()->GetSpecAsLinkableObject(linkable);
    }
    HRESULT GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription& description,
                          const KyrAnnConfiguration& configuration) override {
        if (Data().parentsStatus != S_OK) {
            count = 0;
            return Data().parentsStatus;
        }
        return Inner()->GetAnnParents(count, parents, description, configuration);
    }

private:
    TestJournalData& Data() { return TestRepresentationJournal::Of(GetImpl()); }
    // The library's representation of the connection in the journal's view, made at the first call.
    KyrIDrwDimRepresentation* Inner() {
        JournalState& state = KyrHostSession::State<JournalState>();
        KyrIDrwDimRepresentation_var& inner = state.inners[GetImpl()];
        if (!inner) {
            KyrIAnnGeometryConnection_var connection(GetImpl());
            KyrBaseUnknown* made = new KyrAnnGeometryConnectionInView(connection.get(), state.view.get());
            inner = KyrIDrwDimRepresentation_var(made);
            made->Release();
        }
        return inner.get();
    }
};
}  // namespace

namespace TestRepresentationJournal {
void Attach(KyrBaseUnknown* view) {
    KyrHostSession::State<JournalState>().view = view;
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIDrwDimRepresentation,
        [] { return static_cast<KyrBaseUnknown*>(new Journal); }, &KyrCastTo<KyrIDrwDimRepresentation, Journal>,
        true);
}

TestJournalData& Of(KyrBaseUnknown* connection) {
    return KyrHostSession::State<JournalState>().journals[connection ? connection->GetImpl() : nullptr];
}
}  // namespace TestRepresentationJournal
