// The plane of a view as an observable: observers attached are told of its changes until detached.
#pragma once
#include "KyrIViewPlaneObserver.h"

extern const KyrIID IID_KyrIViewPlaneObservable;

class KyrIViewPlaneObservable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT AttachObserver(KyrIViewPlaneObserver* observer) = 0;
    virtual HRESULT DetachObserver(KyrIViewPlaneObserver* observer) = 0;
};
typedef KyrSmartPtr<KyrIViewPlaneObservable> KyrIViewPlaneObservable_var;
