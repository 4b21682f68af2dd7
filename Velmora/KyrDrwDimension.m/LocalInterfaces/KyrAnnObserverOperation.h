// The operation an observer list runs on each observer of one update strategy: it tells the observer, as a
// KyrIAnnObserver, to apply that strategy.
#pragma once
#include "KyrDbiInvokeOperation.h"

class KyrAnnObserverUpdateStrategy;

class KyrAnnObserverOperation : public KyrDbiInvokeOperation {
public:
    explicit KyrAnnObserverOperation(KyrAnnObserverUpdateStrategy* strategy) : _strategy(strategy) {}
    ~KyrAnnObserverOperation() override;

    HRESULT Invoke(KyrBaseUnknown* item) override;

private:
    KyrAnnObserverUpdateStrategy* _strategy;
};
