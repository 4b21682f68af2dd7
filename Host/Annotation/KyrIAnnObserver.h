// An object observing an annotation reference: told of a change of the reference with the update strategy it was
// attached with, it applies that strategy to its own feature.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnnObserverUpdateStrategy;

extern const KyrIID IID_KyrIAnnObserver;

class KyrIAnnObserver : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Notify(KyrAnnObserverUpdateStrategy* strategy) = 0;
};
typedef KyrSmartPtr<KyrIAnnObserver> KyrIAnnObserver_var;
