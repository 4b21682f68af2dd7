/*
 * Makes features from catalogue startups and copies existing features into containers. A handler
 * finds its definition when constructed, RetrieveSU makes the session's startup object on first
 * demand, and Instanciate builds a new feature that refers to it. The startup objects sit in a
 * session map, whose pointers KyrSpecIsAStartUp compares and whose keys KyrOsmInstanciateStartup
 * uses to get back from an object to a handler.
 */
#include "KyrOsmSUHandler.h"

#include <map>

#include "KyrHostSession.h"
#include "KyrSpecCatalog.h"
#include "KyrSpecContainer.h"
#include "KyrSpecObject.h"

namespace {
// The startup objects of a session, by (catalogue, startup).
struct KyrStartupState : KyrSessionState {
    // Holds at most one object per key, which is what lets a startup be recognised by its address.
    std::map<std::pair<std::string, std::string>, KyrSmartPtr<KyrSpecObject>> startups;
    // The answers set for the next instantiations of a startup: the status and for how many calls.
    std::map<std::string, std::pair<HRESULT, int>> answers;
    // The body runs before the map is destroyed, so the objects are still referenced while their
    // contents are released.
    ~KyrStartupState() override {
        for (auto& entry : startups) entry.second->ReleaseContents();
    }
};

void DefineAttributes(KyrSpecObject* feature, const KyrStartupDefinition& definition) {
    for (const KyrStartupAttribute& attribute : definition.attributes) {
        feature->DefineAttribute(attribute.name.c_str(), attribute.kind, attribute.elementKind);
    }
}
}  // namespace

KyrOsmSUHandler::KyrOsmSUHandler(const char* startupName, const char* clientId, const char* catalogueName)
    : _startup(startupName ? startupName : ""),
      _client(clientId ? clientId : ""),
      _catalogue(catalogueName ? catalogueName : "") {
    // Looked up once: a startup added to the catalogue later is not seen by this handler, while a
    // replaced one is, as the catalogue overwrites it in place.
    _definition = KyrSpecCatalog::FindStartup(_catalogue.c_str(), _startup.c_str());
}

int KyrOsmSUHandler::IsValid() const {
    return _definition ? 1 : 0;
}

HRESULT KyrOsmSUHandler::RetrieveSU(KyrISpecObject_var& startup) {
    startup = nullptr;
    if (!_definition) return E_FAIL;
    // Indexing creates an empty slot on the first request, filled below; later requests in the
    // session find the same object.
    auto& slot = KyrHostSession::State<KyrStartupState>().startups[{_catalogue, _startup}];
    if (!slot) {
        slot = KyrAdopt(new KyrSpecObject(_definition->lateType.c_str(), _definition->name.c_str()));
        DefineAttributes(slot.get(), *_definition);
    }
    startup = static_cast<KyrISpecObject*>(slot.get());
    return S_OK;
}

HRESULT KyrOsmSUHandler::Instanciate(KyrISpecObject_var& made, KyrBaseUnknown* container, const char* name) {
    made = nullptr;
    if (!_definition) return E_FAIL;
    auto& answers = KyrHostSession::State<KyrStartupState>().answers;
    // The set answer comes before the container is examined, so it is given even for a container
    // that would be refused. Answers are keyed by startup name alone, whatever the catalogue. With
    // a count of 2, two calls take it down to 1 and 0 and the third makes a feature; a negative
    // count is never decremented.
    if (auto set = answers.find(_startup); set != answers.end() && set->second.second != 0) {
        if (set->second.second > 0) --set->second.second;
        return set->second.first;
    }
    KyrSpecContainer* holder = KyrSpecContainer::FromComponent(container);
    if (!holder) return E_INVALIDARG;
    KyrISpecObject_var startup;
    HRESULT hr = RetrieveSU(startup);
    if (FAILED(hr)) return hr;
    const char* featureName = name && *name ? name : _definition->name.c_str();
    auto feature = KyrAdopt(new KyrSpecObject(_definition->lateType.c_str(), featureName));
    DefineAttributes(feature.get(), *_definition);
    // The reference must be set before StartFromReference, which takes no argument and works from
    // it. The feature joins the container last, so the failure returns above leave the container
    // as it was.
    feature->SetReference(startup);
    feature->StartFromReference();
    holder->AddFeature(feature.get());
    made = static_cast<KyrISpecObject*>(feature.get());
    return S_OK;
}

void KyrOsmSUHandler::SetInstanciateAnswer(const char* startupName, HRESULT answer, int calls) {
    if (startupName) KyrHostSession::State<KyrStartupState>().answers[startupName] = {answer, calls};
}

// Compares identity, not type: a feature instantiated from a startup answers 0, as does any object
// when no session is open.
int KyrSpecIsAStartUp(KyrBaseUnknown* object) {
    KyrSpecObject* feature = KyrSpecObject::FromComponent(object);
    if (!feature || !KyrHostSession::IsOpen()) return 0;
    for (auto& entry : KyrHostSession::State<KyrStartupState>().startups)
        if (entry.second.get() == feature) return 1;
    return 0;
}

KyrBaseUnknown* InstanciateForCopy(KyrBaseUnknown* source, const KyrUnicodeString& name, KyrBaseUnknown* container,
                                   const char* interfaceName, void*) {
    KyrSpecObject* feature = KyrSpecObject::FromComponent(source);
    if (!feature || !interfaceName || std::string(interfaceName) != "KyrISpecObject") return nullptr;
    // GetFeatContainer hands over a reference; this variable holds it until the function returns.
    KyrBaseUnknown_var sourceContainer = KyrAdopt(feature->GetFeatContainer());
    KyrSpecContainer* holder = KyrSpecContainer::FromComponent(container ? container : sourceContainer.get());
    if (!holder) return nullptr;
    const std::string copyName = name.GetLengthInChar() > 0 ? std::string(name.ConvertToChar()) : feature->Name();
    KyrSmartPtr<KyrSpecObject> copy = KyrAdopt(feature->NewCopy(copyName));
    if (!copy) return nullptr;
    holder->AddFeature(copy.get());
    // Detach passes one reference to the caller, while copy gives up its own on return and the
    // container has had the feature added.
    return KyrISpecObject_var(static_cast<KyrISpecObject*>(copy.get())).Detach();
}

// Finds the object among the session's startups and rebuilds a handler from its key, the pair
// (catalogue, startup). Going through Instanciate means the null name becomes the startup's name
// and an answer set for that startup applies here too.
HRESULT KyrOsmInstanciateStartup(KyrISpecObject* startup, KyrBaseUnknown* container, KyrISpecObject_var& made) {
    made = nullptr;
    KyrSpecObject* feature = KyrSpecObject::FromComponent(startup);
    if (!feature || !KyrHostSession::IsOpen()) return E_INVALIDARG;
    for (auto& entry : KyrHostSession::State<KyrStartupState>().startups)
        if (entry.second.get() == feature) {
            KyrOsmSUHandler handler(entry.first.second.c_str(), "", entry.first.first.c_str());
            return handler.Instanciate(made, container, nullptr);
        }
    return E_INVALIDARG;
}
