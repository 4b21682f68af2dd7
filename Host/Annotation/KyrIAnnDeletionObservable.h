// The deletion observable of an annotation reference: observers attached with an update strategy hear of every
// deletion of the reference through that strategy.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnnObserverUpdateStrategy;

extern const KyrIID IID_KyrIAnnDeletionObservable;

class KyrIAnnDeletionObservable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT AttachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy) = 0;
    virtual HRESULT DetachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy) = 0;
    virtual HRESULT SetChanged() = 0;
    virtual HRESULT ClearChanged() = 0;
    virtual HRESULT NotifyObservers() = 0;
};
typedef KyrSmartPtr<KyrIAnnDeletionObservable> KyrIAnnDeletionObservable_var;
