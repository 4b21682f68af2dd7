// A drafting element whose update the drawing update follows: it answers whether it is up to date and keeps the
// listeners its update impacts. The host's observable bases (KyrCompLeafDrwUpdateAdapter,
// KyrCompDrwUpdateAdapter) implement every operation; an object answering only the interface is an element that
// takes part in updates without state of its own: it is up to date and keeps no listener.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwUpdateObservable;

class KyrIDrwUpdateListener;

class KyrIDrwUpdateObservable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1 when the element is up to date for the drawing update, 0 when it is not.
    virtual unsigned char IsDrwUpToDate() { return 1; }
    // The listener follows this element's update (it is told when its status changes): S_OK; S_FALSE when it
    // already does; E_INVALIDARG for null. Without state of its own the element keeps none: S_FALSE.
    virtual HRESULT AddUpdateImpact(KyrIDrwUpdateListener* listener) { return listener ? S_FALSE : E_INVALIDARG; }
    // The listener no longer follows it: S_OK; S_FALSE when it did not; E_INVALIDARG for null.
    virtual HRESULT RemoveUpdateImpact(KyrIDrwUpdateListener* listener) { return listener ? S_FALSE : E_INVALIDARG; }
    // An applicative listener (any object the host's applications register), kept and removed alike.
    virtual HRESULT AddApplicativeUpdateListener(KyrBaseUnknown* listener) { return listener ? S_FALSE : E_INVALIDARG; }
    virtual HRESULT RemoveApplicativeUpdateListener(KyrBaseUnknown* listener) {
        return listener ? S_FALSE : E_INVALIDARG;
    }
};
typedef KyrSmartPtr<KyrIDrwUpdateObservable> KyrIDrwUpdateObservable_var;
