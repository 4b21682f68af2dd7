// What the assembly update asks of an object: its dependencies, whether it is up to date and how to update it.
// Dependency lists are new iterators the caller owns.
#pragma once
#include "KyrEPLMUpdDepIterListCBU.h"
#include "KyrUnicodeString.h"

// This only declares the identifier; exactly one source file of the program must define it, or the
// link fails.
extern const KyrIID IID_KyrIAssemblyUpdateActor;

// Every method is pure virtual, so a concrete actor must define or inherit all of them, and a
// method added here reaches every implementer. The virtual base lets a class that also implements
// other interfaces hold a single KyrBaseUnknown.
class KyrIAssemblyUpdateActor : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetInDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) = 0;
    virtual HRESULT GetOutDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) = 0;
    virtual HRESULT GetOtherRelatedActors(KyrEPLMUpdDepIterListCBU_var& iterator) = 0;
    virtual HRESULT GetOtherLoadDependencies(KyrEPLMUpdDepIterListCBU_var& iterator) = 0;
    // The answer travels in status, while the HRESULT tells whether the call worked.
    // KyrHvqElement, for instance, returns S_OK with status 0 until its unitStatus is set.
    virtual HRESULT GetUnitStatus(int& status) = 0;
    virtual HRESULT IsActive(int& active) = 0;
    virtual HRESULT GetBuildType(int& type) = 0;
    virtual HRESULT GetVisibility(unsigned int& visibility) = 0;
    virtual HRESULT GetIdentificator(KyrUnicodeString& identificator) = 0;
    virtual HRESULT GetPLMComponentsPotentiallyModifiedByUpdate(KyrEPLMUpdDepIterListCBU_var& iterator) = 0;
    virtual HRESULT UnitPLMUpdate(KyrEPLMUpdDepIterListCBU_var& errors) = 0;
    virtual HRESULT GetPLMStaticErrors(KyrEPLMUpdDepIterListCBU_var& errors) = 0;
    virtual HRESULT GetUpdateCache(KyrBaseUnknown_var& cache) = 0;
    virtual HRESULT CacheInitActions() = 0;
    virtual HRESULT GetRepairAction(KyrBaseUnknown_var& action) = 0;
    virtual HRESULT GetActorSpecificBehavior(int& behavior) = 0;
    virtual HRESULT BeforeUpdateActions() = 0;
};
typedef KyrSmartPtr<KyrIAssemblyUpdateActor> KyrIAssemblyUpdateActor_var;
