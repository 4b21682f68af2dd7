// A drafting element that listens to the drafting updates of the objects it depends on. The host's composite
// observable base (KyrCompDrwUpdateAdapter) implements every operation; an object answering only the interface
// is a listener without state: it hears and records nothing.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwUpdateListener;

class KyrIDrwUpdateObservable;

class KyrIDrwUpdateListener : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The update status of an observable it follows changed: S_OK; E_INVALIDARG for null.
    virtual HRESULT OnUpdateStatusChanged(KyrIDrwUpdateObservable* observable) {
        return observable ? S_OK : E_INVALIDARG;
    }
    // Records the listener's dependencies on the observables it depends on (KyrDrwUpdateToolbox::AddDependency):
    // S_OK. Without state: nothing recorded, S_FALSE.
    virtual HRESULT AddUpdateDependencies() { return S_FALSE; }
    // What an observable it follows cached is no longer valid: S_OK; E_INVALIDARG for null.
    virtual HRESULT OnCacheInvalid(KyrIDrwUpdateObservable* observable) { return observable ? S_OK : E_INVALIDARG; }
};
typedef KyrSmartPtr<KyrIDrwUpdateListener> KyrIDrwUpdateListener_var;
