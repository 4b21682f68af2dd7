#include "KyrAnnObserverUpdateStrategy.h"

#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrAnnObserverUpdateStrategy");

// A plain connector: the observer's feature is only marked, its update comes with the drawing's.
class KyrAnnObserverConnectorStrategy : public KyrAnnObserverUpdateStrategy {
public:
    HRESULT Apply(KyrBaseUnknown* object) override {
        if (!KyrCheckPointer(object, "")) return E_INVALIDARG;
        KyrISpecObject_var feature(object);
        if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        feature->SetUpToDate(0);
        if (UpdatesAtOnce()) feature->Update(nullptr);
        return S_OK;
    }

protected:
    virtual bool UpdatesAtOnce() const { return false; }
};

// A reference reached through a link: the observer's feature is marked and updated at once.
class KyrAnnObserverLinkStrategy : public KyrAnnObserverConnectorStrategy {
protected:
    bool UpdatesAtOnce() const override { return true; }
};
}  // namespace

KyrAnnObserverUpdateStrategy::~KyrAnnObserverUpdateStrategy() = default;

KyrAnnObserverUpdateStrategy* KyrAnnObserverUpdateStrategy::GetLinkStrategy() {
    static KyrAnnObserverUpdateStrategy* const strategy = new KyrAnnObserverLinkStrategy;
    return strategy;
}

KyrAnnObserverUpdateStrategy* KyrAnnObserverUpdateStrategy::GetConnectorStrategy() {
    static KyrAnnObserverUpdateStrategy* const strategy = new KyrAnnObserverConnectorStrategy;
    return strategy;
}
