#include "TestViewLegacyServices.h"

#include "IDMCurve2D.h"
#include "KyrAnnDescription.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "TestGeometryConnection.h"
#include "KyrRegistration.h"
#include "KyrSpecContainer.h"

namespace {
struct LegacyServicesState : KyrSessionState {
    std::vector<KyrSmartPtr<TestBagOfItems>> bags;
    bool refuseBags = false;
    std::vector<KyrSmartPtr<TestPointOnCurve>> points;
    std::vector<int> computedModes;
    std::vector<KyrBaseUnknown*> computedSources;
    std::vector<TestConstraintRequest> constraints;
    bool refuse = false;
    std::function<void()> onCreate;
    std::function<void(KyrBaseUnknown*)> onMade;
};

// A dimensional constraint made on elements: a connection of late type "TestGeometryConnection" (its
// connection and handler are TestGeometryConnection's) that also answers KyrIDimCst, its three geometric elements
// being the connection's first three geometries.
class TestDimensionalConstraint : public KyrSpecObject, public KyrIDimCst {
public:
    TestDimensionalConstraint() : KyrSpecObject("TestGeometryConnection", "Constraint") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDimCst) return static_cast<KyrIDimCst*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT GetDimCstElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second, KyrBaseUnknown_var& third,
                              KyrIContainer*) override {
        const std::vector<KyrBaseUnknown_var>& geometries = TestGeometryConnection::Of(GetImpl()).geometries;
        KyrBaseUnknown_var* outputs[3] = {&first, &second, &third};
        for (size_t i = 0; i < 3; ++i) *outputs[i] = i < geometries.size() ? geometries[i] : nullptr;
        return S_OK;
    }
};
}  // namespace

void* TestPointOnCurve::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrI2DPointOnCurve) return static_cast<KyrI2DPointOnCurve*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

KyrIDimCst_var TestViewLegacyServices::CreateDimensionalConstraint(int kind, KyrDrwDimType type, KyrBaseUnknown* view,
                                                                   const KyrListPtrKyrAnnSelection& selections,
                                                                   KyrAnnAssociativity*, KyrBaseUnknown_var* elements,
                                                                   const KyrAnnDescription& description) {
    LegacyServicesState& state = KyrHostSession::State<LegacyServicesState>();
    TestConstraintRequest request;
    request.kind = kind;
    request.type = type;
    request.view = view ? view->GetImpl() : nullptr;
    request.selections = selections.Size();
    for (int i = 0; i < 3; ++i) request.elements.push_back(elements ? elements[i].get() : nullptr);
    request.descriptionMode = description.GetMode();
    state.constraints.push_back(request);
    if (state.onCreate) state.onCreate();
    KyrIDimCst_var answer;
    KyrISpecObject_var feature(view);
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    KyrSpecContainer* holder = KyrSpecContainer::FromComponent(container.get());
    if (!state.refuse && holder) {
        auto made = KyrAdopt(new TestDimensionalConstraint);
        holder->AddFeature(made.get());
        KyrBaseUnknown* connection = static_cast<KyrISpecObject*>(made.get());
        TestConnectionData& connected = TestGeometryConnection::Of(connection);
        // A constraint of the kind asked: its handler answers that kind as its constraint type.
        connected.constraintType = kind;
        for (int i = 0; i < selections.Size() && i < 3; ++i)
            connected.geometries.push_back(elements ? elements[i] : KyrBaseUnknown_var());
        state.constraints.back().made = connection;
        if (state.onMade) state.onMade(connection);
        answer = KyrIDimCst_var(static_cast<KyrIDimCst*>(made.get()));
    }
    return answer;
}

KyrISpecObject_var TestViewLegacyServices::CreatePointOnCurve(IDMCurve2D* curve, double parameter) {
    if (!curve) return nullptr;
    auto* point = new TestPointOnCurve(curve, parameter);
    KyrSmartPtr<TestPointOnCurve> held = KyrAdopt(point);
    Points().push_back(held);
    return KyrISpecObject_var(static_cast<KyrISpecObject*>(point));
}

void TestViewLegacyServices::Attach() {
    TestGeometryConnection::Attach();
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnnViewLegacyServices, [] { return static_cast<KyrBaseUnknown*>(new TestViewLegacyServices); },
        &KyrCastTo<KyrIAnnViewLegacyServices, TestViewLegacyServices>);
}

std::vector<KyrSmartPtr<TestPointOnCurve>>& TestViewLegacyServices::Points() {
    return KyrHostSession::State<LegacyServicesState>().points;
}

HRESULT TestViewLegacyServices::ComputeDimensionDescription(int mode, KyrBaseUnknown_var, KyrBaseUnknown_var source,
                                                            KyrBaseUnknown_var, KyrBaseUnknown_var, KyrBaseUnknown_var,
                                                            KyrDrwDimType, double*, KyrAnnDescription&) {
    ComputedModes().push_back(mode);
    ComputedSources().push_back(source ? source->GetImpl() : nullptr);
    return E_NOTIMPL;
}

std::vector<int>& TestViewLegacyServices::ComputedModes() {
    return KyrHostSession::State<LegacyServicesState>().computedModes;
}

std::vector<KyrBaseUnknown*>& TestViewLegacyServices::ComputedSources() {
    return KyrHostSession::State<LegacyServicesState>().computedSources;
}

std::vector<TestConstraintRequest>& TestViewLegacyServices::ConstraintRequests() {
    return KyrHostSession::State<LegacyServicesState>().constraints;
}

void TestViewLegacyServices::Refuse(bool refuse) {
    KyrHostSession::State<LegacyServicesState>().refuse = refuse;
}

std::function<void()>& TestViewLegacyServices::OnCreate() {
    return KyrHostSession::State<LegacyServicesState>().onCreate;
}

std::function<void(KyrBaseUnknown*)>& TestViewLegacyServices::OnMade() {
    return KyrHostSession::State<LegacyServicesState>().onMade;
}

void* TestBagOfItems::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwBagOfItems) return static_cast<KyrIDrwBagOfItems*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT TestViewLegacyServices::GetBagOfItems(KyrSmartPtr<KyrIDrwBagOfItems>& bag) {
    LegacyServicesState& state = KyrHostSession::State<LegacyServicesState>();
    if (state.refuseBags) return E_FAIL;
    KyrSmartPtr<TestBagOfItems> made = KyrAdopt(new TestBagOfItems(GetImpl()));
    state.bags.push_back(made);
    bag = KyrIDrwBagOfItems_var(made.get());
    return S_OK;
}

std::vector<KyrSmartPtr<TestBagOfItems>>& TestViewLegacyServices::Bags() {
    return KyrHostSession::State<LegacyServicesState>().bags;
}

void TestViewLegacyServices::RefuseBags(bool refuse) {
    KyrHostSession::State<LegacyServicesState>().refuseBags = refuse;
}
