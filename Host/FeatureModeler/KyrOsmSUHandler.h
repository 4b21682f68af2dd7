// A handler of one startup of a feature catalogue: instantiates features of the startup's late type, with its
// attributes and the plain values and links the startup object holds, in a container. The startup object itself
// is made per session.
#pragma once
#include <string>

#include "KyrISpecObject.h"
#include "KyrUnicodeString.h"

struct KyrStartupDefinition;

class KyrOsmSUHandler {
  public:
    KyrOsmSUHandler(const char* startupName, const char* clientId, const char* catalogueName);
    // True when the catalogue holds the startup.
    int IsValid() const;
    // The startup feature of this session. E_FAIL when the handler is not valid.
    HRESULT RetrieveSU(KyrISpecObject_var& startup);
    // A new feature of the startup in the container (a feature container), named (the startup's name when null
    // or empty); its reference is the startup. E_FAIL when the handler is not valid, E_INVALIDARG for a container
    // that holds no features.
    HRESULT Instanciate(KyrISpecObject_var& made, KyrBaseUnknown* container, const char* name);
    // Test hook, for the session: the next instantiations of the startup (that many, every one when negative; 0
    // none again) make no feature and answer the status given (S_OK: a success that yields none).
    static void SetInstanciateAnswer(const char* startupName, HRESULT answer, int calls = -1);

  private:
    std::string _startup, _client, _catalogue;
    const KyrStartupDefinition* _definition = nullptr;
};

// True when the object is a startup of a catalogue.
int KyrSpecIsAStartUp(KyrBaseUnknown* object);

// A copy of the feature for its new owner: a feature of the source's class holding its values, named (the source's
// name when empty), in the container (the source's when null), answered as the interface named, which must be
// "KyrISpecObject". The caller's reference; null for a source that is no feature, a class that is not copied so,
// another interface or a container that holds no features. The last argument is not read.
KyrBaseUnknown* InstanciateForCopy(KyrBaseUnknown* source, const KyrUnicodeString& name, KyrBaseUnknown* container,
                                   const char* interfaceName, void* options);

// A new feature of the startup (a startup feature of this session) in the container, as a handler of it
// would make: S_OK; E_INVALIDARG for what is no startup or a container that holds no features.
HRESULT KyrOsmInstanciateStartup(KyrISpecObject* startup, KyrBaseUnknown* container, KyrISpecObject_var& made);
