// The modification observable of an annotation reference: observers attached with an update strategy hear of every
// modification of the reference through that strategy.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnnObserverUpdateStrategy;

extern const KyrIID IID_KyrIAnnModificationObservable;

class KyrIAnnModificationObservable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT AttachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy) = 0;
    virtual HRESULT DetachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy) = 0;
    virtual HRESULT SetChanged() = 0;
    virtual HRESULT ClearChanged() = 0;
    virtual HRESULT NotifyObservers() = 0;
};
typedef KyrSmartPtr<KyrIAnnModificationObservable> KyrIAnnModificationObservable_var;
