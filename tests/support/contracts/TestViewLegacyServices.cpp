/*
 * Plays the services a view gives its neighbours and records what was asked of them. The requests,
 * made objects, switches and callbacks live in session state rather than in the service object, so
 * the views of a session share them, and tests reach them through static accessors. Constraints
 * become features in the view's container with their data in TestGeometryConnection, while points
 * and bags are also held in lists. Generated dimensions go through a preparation and a build that
 * write to one common record.
 */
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
    std::vector<KyrSmartPtr<KyrDrwBagOfItems>> bags;
    bool refuseBags = false;
    std::vector<KyrSmartPtr<TestPointOnCurve>> points;
    std::vector<int> computedModes;
    std::vector<KyrBaseUnknown*> computedSources;
    std::vector<TestConstraintRequest> constraints;
    bool refuse = false;
    std::function<void()> onCreate;
    std::function<void(KyrBaseUnknown*)> onMade;
};

}  // namespace

// The class has two bases, and the pointer to the second can differ from the pointer to the
// object. The static_cast adjusts it before it becomes a void pointer; without that, a caller
// would use the wrong address. Other identifiers go to KyrSpecObject.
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
    // There are three entries whatever the number of selections, and a null array gives three
    // nulls. A non-null array must therefore hold at least three elements.
    for (int i = 0; i < 3; ++i) request.elements.push_back(elements ? elements[i].get() : nullptr);
    request.descriptionMode = description.GetMode();
    // A copy is stored before the callback runs, so the request stays listed even if the callback
    // raises an error. Its made field is still null and is filled in below.
    state.constraints.push_back(request);
    if (state.onCreate) state.onCreate();
    KyrIDimCst_var answer;
    KyrISpecObject_var feature(view);
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    KyrSpecContainer* holder = KyrSpecContainer::FromComponent(container.get());
    // A refusal and a view without a container end alike: the answer is null and the recorded
    // request keeps a null made field.
    if (!state.refuse && holder) {
        // A dimensional constraint made on the elements: a constraint of late type "TestGeometryConnection"
        // (TestGeometryConnection's), whose constraint-geometry handler is the library's.
        auto made = KyrAdopt(new KyrSpecObject("TestGeometryConnection", "Constraint"));
        holder->AddFeature(made.get());
        KyrBaseUnknown* connection = static_cast<KyrISpecObject*>(made.get());
        TestConnectionData& connected = TestGeometryConnection::Of(connection);
        // A constraint of the kind asked: that kind is its constraint type.
        connected.constraintType = kind;
        // The number of selections decides how many elements are used, up to three: two selections
        // with elements {a, b, c} give the geometries {a, b}. Without an array, each position gets
        // an empty entry.
        for (int i = 0; i < selections.Size() && i < 3; ++i)
            connected.geometries.push_back(elements ? elements[i] : KyrBaseUnknown_var());
        // The last entry is the request pushed above, so the OnCreate callback must leave it last
        // in the list.
        state.constraints.back().made = connection;
        // Runs once the constraint has its type, its geometries and its place in the request, so
        // the callback can still change those data before the answer is formed.
        if (state.onMade) state.onMade(connection);
        answer = KyrIDimCst_var(connection);
    }
    return answer;
}

KyrISpecObject_var TestViewLegacyServices::CreatePointOnCurve(IDMCurve2D* curve, double parameter) {
    if (!curve) return nullptr;
    auto* point = new TestPointOnCurve(curve, parameter);
    KyrSmartPtr<TestPointOnCurve> held = KyrAdopt(point);
    // The list shares ownership of the point, so a test can examine it after the caller has
    // dropped the answer. A null curve adds no entry.
    Points().push_back(held);
    return KyrISpecObject_var(static_cast<KyrISpecObject*>(point));
}

void TestViewLegacyServices::Attach() {
    // The constraints made here have the late type that this fake serves, so they could not answer
    // as its connections without it.
    TestGeometryConnection::Attach();
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnnViewLegacyServices, [] { return static_cast<KyrBaseUnknown*>(new TestViewLegacyServices); },
        &KyrCastTo<KyrIAnnViewLegacyServices, TestViewLegacyServices>, true);
}

std::vector<KyrSmartPtr<TestPointOnCurve>>& TestViewLegacyServices::Points() {
    return KyrHostSession::State<LegacyServicesState>().points;
}

HRESULT TestViewLegacyServices::ComputeDimensionDescription(int mode, KyrBaseUnknown_var, KyrBaseUnknown_var source,
                                                            KyrBaseUnknown_var, KyrBaseUnknown_var, KyrBaseUnknown_var,
                                                            KyrDrwDimType, double*, KyrAnnDescription&) {
    // The mode and the source are pushed together, with null for a missing source, so the same
    // index in both lists belongs to the same call.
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

HRESULT TestViewLegacyServices::GetBagOfItems(KyrSmartPtr<KyrIDrwBagOfItems>& bag) {
    LegacyServicesState& state = KyrHostSession::State<LegacyServicesState>();
    // On refusal the caller's bag is left as it was and the list gets no entry.
    if (state.refuseBags) return E_FAIL;
    KyrSmartPtr<KyrDrwBagOfItems> made = KyrAdopt(new KyrDrwBagOfItems(GetImpl()));
    // Keeps the bag under its concrete type, while the caller receives it through its interface.
    state.bags.push_back(made);
    bag = KyrIDrwBagOfItems_var(made.get());
    return S_OK;
}

std::vector<KyrSmartPtr<KyrDrwBagOfItems>>& TestViewLegacyServices::Bags() {
    return KyrHostSession::State<LegacyServicesState>().bags;
}

void TestViewLegacyServices::RefuseBags(bool refuse) {
    KyrHostSession::State<LegacyServicesState>().refuseBags = refuse;
}

HRESULT TestViewLegacyServices::PrepareGeneratedDimension(KyrBaseUnknown* context, KyrBaseUnknown* feature,
                                                          KyrBaseUnknown*, int& flag, KyrDrwDimType type, int,
                                                          const KyrUnicodeString& valueText, KyrBaseUnknown* object,
                                                          KyrMathTransformation* transformation) {
    // One record serves the whole session: a later preparation overwrites the values of the
    // earlier one, and only the counter adds up.
    TestGeneratedBuild& generated = Generated();
    ++generated.prepared;
    generated.context = context;
    generated.feature = feature;
    generated.object = object;
    generated.valueText = valueText;
    generated.typeGiven = type;
    generated.preparedWithTransformation = transformation != nullptr;
    // The incoming flag must be saved before it is overwritten. With 3 passed in and flagSet at
    // its default of 7, flagGiven becomes 3 and the caller gets 7 back.
    generated.flagGiven = flag;
    flag = generated.flagSet;
    return S_OK;
}

KyrAnnDescription* TestViewLegacyServices::BuildGeneratedDimDescription(KyrBaseUnknown*, int flag,
                                                                        KyrDrwDimType type,
                                                                        const KyrMathPoint2D* location,
                                                                        KyrMathTransformation* transformation) {
    TestGeneratedBuild& generated = Generated();
    ++generated.built;
    generated.flagBuilt = flag;
    generated.locationGiven = location != nullptr;
    // A null location leaves the point of an earlier build in place, so locationGiven tells
    // whether the stored point belongs to the last build.
    if (location) generated.location = *location;
    generated.builtWithTransformation = transformation != nullptr;
    // The call has been counted and recorded by this point, so a build that answers null still
    // shows in the record.
    if (!generated.builds) return nullptr;
    // No pointer to the description is kept here, so it belongs to the caller.
    auto* description = new KyrAnnDescription(type);
    description->SetValue(generated.value);
    return description;
}

TestGeneratedBuild& TestViewLegacyServices::Generated() {
    // The state type is local to this function, so the record can be reached only through this
    // accessor and stays apart from LegacyServicesState.
    struct State : KyrSessionState {
        TestGeneratedBuild generated;
    };
    return KyrHostSession::State<State>().generated;
}
