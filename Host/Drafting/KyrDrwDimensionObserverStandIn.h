// What the host's dimension ("DrwDimension") answers as an observer, attached per session: told of a change of a
// reference it observes (KyrIAnnObserver), it applies the update strategy it gets to its own feature; it observes
// its view's plane and operators (markers). Each notification is recorded, in order, for the session.
#pragma once
#include <vector>

#include "KyrIAnnObserver.h"
#include "KyrIViewOperatorsObserver.h"
#include "KyrIViewPlaneObserver.h"

struct KyrDrwDimensionNotified {
    KyrBaseUnknown* dimension;
    KyrAnnObserverUpdateStrategy* strategy;
};

class KyrDrwDimensionObserverStandIn : public KyrIAnnObserver,
                                       public KyrIViewPlaneObserver,
                                       public KyrIViewOperatorsObserver {
    KyrDeclareClass;

public:
    // Attaches the three interfaces to "DrwDimension" (those already answered there are left as they are).
    static HRESULT Attach();

    HRESULT Notify(KyrAnnObserverUpdateStrategy* strategy) override;
};

// The notifications of the session: the dimension told and the strategy it got, in order.
std::vector<KyrDrwDimensionNotified>& KyrDrwDimensionNotifications();
