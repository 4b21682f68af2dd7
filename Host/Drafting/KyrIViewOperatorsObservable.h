// The operators of a view as an observable: observers attached are told of its changes until detached.
#pragma once
#include "KyrIViewOperatorsObserver.h"

extern const KyrIID IID_KyrIViewOperatorsObservable;

class KyrIViewOperatorsObservable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT AttachObserver(KyrIViewOperatorsObserver* observer) = 0;
    virtual HRESULT DetachObserver(KyrIViewOperatorsObserver* observer) = 0;
};
typedef KyrSmartPtr<KyrIViewOperatorsObservable> KyrIViewOperatorsObservable_var;
