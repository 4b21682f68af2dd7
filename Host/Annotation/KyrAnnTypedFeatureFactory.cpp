/*
 * Creates a feature from a startup and adds it to a view, logging the attempt whether or not it
 * succeeds. A derived factory calls Make, which checks the refusals, instantiates in the view's
 * container, adds the component and appends the request. Requests, refusals and the count of live
 * factories are session state, so a factory's constructor and destructor must run under the same
 * session for the count to balance.
 */
#include "KyrAnnTypedFeatureFactory.h"

#include <set>

#include "KyrHostSession.h"
#include "KyrIView.h"
#include "KyrOsmSUHandler.h"

namespace {
struct KyrAnnTypedFactoryState : KyrSessionState {
    std::vector<KyrAnnTypedRequest> requests;
    int alive = 0;
    std::set<std::string> refusing;
};

KyrAnnTypedFactoryState& State() {
    return KyrHostSession::State<KyrAnnTypedFactoryState>();
}
}  // namespace

KyrAnnTypedFeatureFactory::KyrAnnTypedFeatureFactory(const char* factory, const char* startup, KyrBaseUnknown* object)
    : _factory(factory), _startup(startup), _object(object) {
    ++State().alive;
}

KyrAnnTypedFeatureFactory::~KyrAnnTypedFeatureFactory() {
    --State().alive;
}

std::vector<KyrAnnTypedRequest>& KyrAnnTypedFeatureFactory::Requests() {
    return State().requests;
}

int KyrAnnTypedFeatureFactory::Alive() {
    return State().alive;
}

void KyrAnnTypedFeatureFactory::SetRefusing(const char* factory, bool refusing) {
    if (refusing)
        State().refusing.insert(factory);
    else
        State().refusing.erase(factory);
}

KyrISpecObject_var KyrAnnTypedFeatureFactory::Make(std::vector<double> numbers, std::vector<const void*> pointers) {
    // The request stores raw pointers and holds no reference, so it does not keep these objects
    // alive.
    KyrAnnTypedRequest request{_factory, _object ? _object->GetImpl() : nullptr, std::move(numbers),
                               std::move(pointers), nullptr};
    KyrISpecObject_var made;
    KyrISpecObject_var view(_object.get());
    KyrIView_var asView(_object.get());
    // Both interfaces are needed: one gives the container, the other takes the new component.
    if (!State().refusing.count(_factory) && view && asView) {
        KyrBaseUnknown_var container = KyrAdopt(view->GetFeatContainer());
        KyrISpecObject_var feature;
        KyrOsmSUHandler handler(_startup.c_str(), "", "DraftCatalog.feat");
        // The result is set only once AddComponent succeeds, so a feature created but not added is
        // reported as null.
        if (SUCCEEDED(handler.Instanciate(feature, container.get(), nullptr)) && feature &&
            SUCCEEDED(asView->AddComponent(feature.get())))
            made = feature;
    }
    request.made = made ? made->GetImpl() : nullptr;
    State().requests.push_back(std::move(request));
    return made;
}
