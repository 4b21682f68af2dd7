/*
 * Stands between callers and the library's representation of a connection, noting what passes
 * through and replacing chosen answers. A call reaches a Journal, which writes to the connection's
 * record and then, unless a scripted answer or failure ends it there, forwards to the inner
 * representation. Records and inner representations sit in session state under the implementation
 * pointer, so a test reads through Of what the journal wrote. Attach must set the view before the
 * first forwarded call, because the inner representation is built with it.
 */
#include "TestRepresentationJournal.h"

#include <map>

#include "KyrAnnDescription.h"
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
        TestJournalData& data = Data();
        ++data.locations;
        data.measuringMode = measuringMode;
        data.representationMode = representationMode;
        // Emptied first, so that a null point leaves no position from an earlier call.
        data.position.reset();
        if (point) data.position = *point;
        data.limitingPointsGiven = limitingPoints != nullptr;
        data.locationOffset = offset;
        return Inner()->SetLocationData(point, measuringMode, representationMode, direction, limitingPoints, offset);
    }
    HRESULT SetMoveData(AnnPositioningMode mode, KyrDimPositioningDomain domain, double offset) override {
        Data().moveData = TestMoveData{int(mode), int(domain), offset};
        return Inner()->SetMoveData(mode, domain, offset);
    }
    HRESULT GetMoveData(AnnPositioningMode& mode, KyrDimPositioningDomain& domain, double& offset) override {
        // A scripted move answers without asking the library; the data set through SetMoveData is
        // recorded apart and does not feed this answer.
        if (const std::optional<TestMoveData>& moved = Data().movedTo) {
            mode = AnnPositioningMode(moved->mode);
            domain = KyrDimPositioningDomain(moved->domain);
            offset = moved->shift;
            return S_OK;
        }
        return Inner()->GetMoveData(mode, domain, offset);
    }
    HRESULT SetAngularSector(KyrDrwDimAngleSector sector) override {
        Data().sectorsSet.push_back(sector);
        // Kept so that Compute can tell which sector it runs under, and recorded whatever status
        // the library then gives.
        _sector = sector;
        return Inner()->SetAngularSector(sector);
    }
    HRESULT GetComputedSector(KyrDrwDimAngleSector& sector) override {
        // Zero counts as a scripted sector; only a negative value passes the question on.
        if (Data().computedSector >= 0) {
            sector = KyrDrwDimAngleSector(Data().computedSector);
            return S_OK;
        }
        return Inner()->GetComputedSector(sector);
    }
    HRESULT SetGeometricAngleComputation(KyrAnnAngleComputation mode) override {
        Data().geometricAngleModes.push_back(mode);
        return Inner()->SetGeometricAngleComputation(mode);
    }
    HRESULT SetSlantAngle(double angle) override { return Inner()->SetSlantAngle(angle); }
    HRESULT Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin origin) override {
        TestJournalData& data = Data();
        // Mode and sector are noted before any failure, so failed computations are listed too.
        // With failingSectors holding 2, setting sector 2 and computing adds 2 to computedSectors
        // and answers E_FAIL without reaching the library; after setting sector 1 the next
        // computation goes through.
        data.computeModes.push_back(origin);
        data.computedSectors.push_back(_sector);
        if (data.parentsStatus != S_OK || data.failingSectors.count(_sector)) return E_FAIL;
        // Old points and visibility codes are read before the library computes, since it works on
        // this same description and may overwrite them. A computation failed by script returns
        // earlier and leaves the previously recorded old points.
        description.GetOldPoints(data.oldPoints.data());
        int left = 0, right = 0;
        description.GetExtLineVisibility(left, right);
        const HRESULT computed = Inner()->Compute(description, origin);
        if (FAILED(computed)) return computed;
        // Scripted changes come after a successful library computation, so that they replace its
        // results instead of being replaced.
        if (data.keepsVisibility) description.SetExtLineVisibility(left, right);
        if (data.points) description.SetPoints(data.points->data());
        return computed;
    }
    HRESULT SetOldValue(double value) override {
        Data().oldValues.push_back(value);
        return Inner()->SetOldValue(value);
    }
    HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) override {
        return Inner()->GetSpecAsLinkableObject(linkable);
    }
    HRESULT GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription& description,
                          const KyrAnnConfiguration& configuration) override {
        if (Data().parentsStatus != S_OK) {
            // The count is zeroed so that a caller ignoring the status finds no parents to read.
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
        // Built once per connection and then reused, so settings given in one call are still there
        // for a later Compute. A view attached afterwards does not change a representation already
        // made.
        if (!inner) {
            KyrIAnnGeometryConnection_var connection(GetImpl());
            KyrBaseUnknown* made = new KyrAnnGeometryConnectionInView(connection.get(), state.view.get());
            inner = KyrIDrwDimRepresentation_var(made);
            // The smart pointer has taken its own reference, so the one from new is dropped here;
            // without this the object would never be freed.
            made->Release();
        }
        return inner.get();
    }
    // The sector last set on this journal, -1 until one is; computedSectors shows that -1 for a
    // computation run before any was set.
    int _sector = -1;
};
}  // namespace

namespace TestRepresentationJournal {
void Attach(KyrBaseUnknown* view, const char* lateType) {
    // One view serves the whole session: attaching a second late type also replaces the view for
    // connections of the first that have no inner representation yet.
    KyrHostSession::State<JournalState>().view = view;
    KyrDictionary::AttachFake(
        lateType, IID_KyrIDrwDimRepresentation,
        [] { return static_cast<KyrBaseUnknown*>(new Journal); }, &KyrCastTo<KyrIDrwDimRepresentation, Journal>,
        true);
}

TestJournalData& Of(KyrBaseUnknown* connection) {
    return KyrHostSession::State<JournalState>().journals[connection ? connection->GetImpl() : nullptr];
}
}  // namespace TestRepresentationJournal
