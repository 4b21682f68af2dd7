/*
 * Stands in for constraints and connectors whose data the test sets through Of and ConnectorOf.
 * The extension classes hold no data: each goes through GetImpl to the one record of its feature,
 * so what Representation stores in one call is there for the next Compute. Chosen calls are also
 * written as text to a session-wide journal, which lets a test compare their order across objects.
 * Attach must run before the features are asked for these interfaces.
 */
#include "contracts/TestDimConstraintDoubles.h"

#include "ForgetRemoved.h"
#include "KyrAnnDescription.h"
#include "KyrCstModes.h"
#include "KyrDictionary.h"
#include "KyrError.h"
#include "KyrHostSession.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrICst.h"
#include "KyrIDimCst.h"
#include "KyrSpecLifeCycleObjectExt.h"

namespace {
// Held by the host session, so the doubles and the test functions share it without passing it
// around.
struct DoublesState : KyrSessionState {
    std::vector<std::string> calls;
    std::map<KyrBaseUnknown*, TestConstraintData> constraints;
    std::map<KyrBaseUnknown*, TestConnectorData> connectors;
};
DoublesState& State() {
    return KyrHostSession::State<DoublesState>();
}

// The constraint itself, as the library's constraint-geometry handler of a 2D constraint reads it: its type and
// elements 1 to 3 (KyrICst), and its integer setting (KyrIDimCst's angle sector, read and written unchanged).
class Constraint : public KyrICst {
public:
    int GetCstType() override { return Data().type; }
    KyrUnicodeString GetCstMode() override { return KyrCstVal_Mode_Measured; }
    KyrBaseUnknown_var GetCstElement(int index) override {
        // Indices are 1-based: 1 reads elements[0] and 3 reads elements[2], while 0 or 4 gives
        // null. The setter refuses the same indices with E_INVALIDARG and stores nothing.
        if (index < 1 || index > 3) return nullptr;
        return Data().elements[index - 1];
    }
    HRESULT SetCstElement(int index, KyrBaseUnknown* element) override {
        if (index < 1 || index > 3) return E_INVALIDARG;
        Data().elements[index - 1] = element;
        return S_OK;
    }

private:
    TestConstraintData& Data() { return TestDimConstraint::Of(GetImpl()); }
};

class DimensionalConstraint : public KyrIDimCst {
public:
    int GetDimCstAngleSector() override {
        TestCallJournal::Record("GetDimCstAngleSector " + Data().name);
        return Data().setting;
    }
    void SetDimCstInteger(int setting) override {
        TestCallJournal::Record("SetDimCstInteger " + Data().name + " " + std::to_string(setting));
        // The written value is only listed; setting is left alone, so GetDimCstAngleSector goes on
        // returning what the test set.
        Data().settingsWritten.push_back(setting);
    }

private:
    TestConstraintData& Data() { return TestDimConstraint::Of(GetImpl()); }
};

// The constraint as the geometry connection a dimension is associated with: its elements, resolved to itself.
class Connection : public KyrIAnnGeometryConnection {
public:
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        // Empty places are skipped, so positions are not kept: with only elements 1 and 3 set, the
        // list gets two entries.
        for (auto& element : TestDimConstraint::Of(GetImpl()).elements)
            if (element) geometries.Append(element);
        return S_OK;
    }
    HRESULT GetResolvedConnection(KyrBaseUnknown_var& connection) override {
        connection = GetImpl();
        return S_OK;
    }
};

class Representation : public KyrIDrwDimRepresentation {
public:
    HRESULT SetLocationData(KyrMathPoint2D* location, KyrDrwDimMeasuringMode measuring,
                            KyrDrwDimRepresentationMode representation, double*, KyrAnnLimitingPoints*,
                            double offset) override {
        TestConstraintData& data = Data();
        // A null location keeps the point stored earlier, while the modes and the offset are
        // overwritten on each call.
        if (location) data.location = *location;
        data.measuringMode = measuring;
        data.representationMode = representation;
        data.locationOffset = offset;
        return S_OK;
    }
    HRESULT SetMoveData(AnnPositioningMode mode, KyrDimPositioningDomain, double value) override {
        Data().moveMode = mode;
        Data().moveValue = value;
        return S_OK;
    }
    HRESULT SetAngularSector(KyrDrwDimAngleSector sector) override {
        Data().sector = sector;
        return S_OK;
    }
    HRESULT Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin) override;
    HRESULT SetOldValue(double value) override {
        Data().oldValue = value;
        return S_OK;
    }

private:
    TestConstraintData& Data() { return TestDimConstraint::Of(GetImpl()); }
};

class Connector : public KyrIDrwConnector {
public:
    HRESULT GetType(int& type) override {
        type = 0;
        return S_OK;
    }
    HRESULT GetElements(KyrOmxBaseVector& elements) override {
        for (const auto& element : TestDimConstraint::ConnectorOf(GetImpl()).elements) elements.Append(element.get());
        return S_OK;
    }
    HRESULT GetKind(int& kind) override {
        const TestConnectorData& data = TestDimConstraint::ConnectorOf(GetImpl());
        // On a failing kindStatus the caller's variable is left untouched, so a test can see
        // whether the caller relies on it.
        if (SUCCEEDED(data.kindStatus)) kind = data.kind;
        return data.kindStatus;
    }
};

// Records the removal of a constraint or connector, then removes it.
class RecordedRemoval : public KyrSpecLifeCycleObjectExt {
public:
    void remove(int mode) override {
        KyrBaseUnknown* feature = GetImpl();
        auto& state = State();
        // Looks up with find, so removing a feature without a record neither creates one nor
        // writes to the journal. The name is read before the base removal.
        if (auto found = state.constraints.find(feature); found != state.constraints.end())
            TestCallJournal::Record("Delete " + found->second.name);
        else if (auto connector = state.connectors.find(feature); connector != state.connectors.end()) {
            TestCallJournal::Record("Delete " + connector->second.name);
            // Raised after the call is journalled but before the base class runs, so a refused
            // removal shows in the journal although the connector was not removed.
            if (connector->second.removalRaises) KyrError::ThrowSmartPtr(new KyrError("connector removal refused"));
        }
        KyrSpecLifeCycleObjectExt::remove(mode);
    }
};

template <class I, class C>
void Attach(const char* lateType, const KyrIID& iid) {
    KyrDictionary::AttachFake(
        lateType, iid, [] { return static_cast<KyrBaseUnknown*>(static_cast<I*>(new C)); },
        [](KyrBaseUnknown* object) -> void* {
            C* typed = dynamic_cast<C*>(object);
            return typed ? static_cast<void*>(static_cast<I*>(typed)) : nullptr;
        },
        true);
}
}  // namespace

HRESULT Representation::Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin) {
    TestConstraintData& data = Data();
    // Counted and listed before the failure test, so failed attempts show too. With failingCompute
    // 2, the first call succeeds, the second returns E_FAIL with the description untouched, and
    // the third succeeds again.
    ++data.computes;
    data.sectorsComputed.push_back(data.sector);
    if (data.failingCompute == data.computes) return E_FAIL;
    TestSectorResult result;
    // A sector with no entry in the map leaves the default-constructed result, and the call still
    // succeeds.
    if (auto found = data.sectors.find(data.sector); found != data.sectors.end()) result = found->second;
    description.SetValue(result.value);
    // Points are numbered from 1 in the description: points[0] goes to point 1 and points[6] to
    // point 7.
    for (int i = 0; i < 7; ++i) description.SetPoint(i + 1, result.points[i]);
    return S_OK;
}

namespace TestCallJournal {
// Returns the live list, not a copy, so a caller can also clear it between steps.
std::vector<std::string>& Calls() {
    return State().calls;
}
void Record(const std::string& call) {
    State().calls.push_back(call);
}
}  // namespace TestCallJournal

namespace TestDimConstraint {
// The leading :: picks the template above, which this function's own name would otherwise hide.
// Both constraint types share the same classes, but only "TestMadeConstraint" answers as a
// geometry connection.
void Attach() {
    // A 2D constraint of the sketcher: the library's own handler of such constraints answers for it.
    KyrDictionary::SetLateTypeParent("TestDimConstraint", "ConstraintDRW");
    ::Attach<KyrICst, Constraint>("TestDimConstraint", IID_KyrICst);
    ::Attach<KyrIDimCst, DimensionalConstraint>("TestDimConstraint", IID_KyrIDimCst);
    ::Attach<KyrIDrwDimRepresentation, Representation>("TestDimConstraint", IID_KyrIDrwDimRepresentation);
    // A constraint made for a dimension to be associated with is also its geometry connection.
    KyrDictionary::SetLateTypeParent("TestMadeConstraint", "ConstraintDRW");
    ::Attach<KyrICst, Constraint>("TestMadeConstraint", IID_KyrICst);
    ::Attach<KyrIDimCst, DimensionalConstraint>("TestMadeConstraint", IID_KyrIDimCst);
    ::Attach<KyrIDrwDimRepresentation, Representation>("TestMadeConstraint", IID_KyrIDrwDimRepresentation);
    ::Attach<LifeCycleObject, RecordedRemoval>("TestMadeConstraint", IID_LifeCycleObject);
    ::Attach<KyrIAnnGeometryConnection, Connection>("TestMadeConstraint", IID_KyrIAnnGeometryConnection);
    ::Attach<LifeCycleObject, RecordedRemoval>("TestDimConstraint", IID_LifeCycleObject);
    ::Attach<KyrIDrwConnector, Connector>("TestDimConnector", IID_KyrIDrwConnector);
    ::Attach<LifeCycleObject, RecordedRemoval>("TestDimConnector", IID_LifeCycleObject);
}
// Accepts the feature or one of its extensions, as GetImpl brings both to the same key. The result
// is a reference to the stored record, so changes made through it are what the doubles answer
// next.
TestConstraintData& Of(KyrBaseUnknown* constraint) {
    return RecordForgottenWhenRemoved(State().constraints, constraint ? constraint->GetImpl() : nullptr);
}
TestConnectorData& ConnectorOf(KyrBaseUnknown* connector) {
    return RecordForgottenWhenRemoved(State().connectors, connector ? connector->GetImpl() : nullptr);
}
}  // namespace TestDimConstraint
