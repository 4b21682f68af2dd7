// What is done to an observing dimension when the reference it observes changes. Two strategies exist, each a
// process-wide singleton made on its first request: the link strategy marks the observer's feature not up to date
// and updates it; the connector strategy only marks it.
#pragma once
#include "KyrBaseUnknown.h"

class KyrAnnObserverUpdateStrategy {
public:
    virtual HRESULT Apply(KyrBaseUnknown* object) = 0;
    virtual ~KyrAnnObserverUpdateStrategy();

    static KyrAnnObserverUpdateStrategy* GetLinkStrategy();
    static KyrAnnObserverUpdateStrategy* GetConnectorStrategy();

protected:
    KyrAnnObserverUpdateStrategy() = default;
    KyrAnnObserverUpdateStrategy(const KyrAnnObserverUpdateStrategy&) = delete;
    KyrAnnObserverUpdateStrategy& operator=(const KyrAnnObserverUpdateStrategy&) = delete;
};
