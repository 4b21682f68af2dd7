// What the host's dimension ("DrwDimension") answers as an observer, attached per session: told of a change of a
// reference it observes (KyrIAnnObserver), it applies the update strategy it gets to its own feature; it observes
// its view's plane and operators (markers); attached for it, it takes part in drafting updates as a listener
// without state (KyrIDrwUpdateListener). Each notification is recorded, in order, for the session.
#pragma once
#include <vector>

#include "KyrIAnnObserver.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIViewOperatorsObserver.h"
#include "KyrIViewPlaneObserver.h"

struct KyrDrwDimensionNotified {
    KyrBaseUnknown* dimension;
    KyrAnnObserverUpdateStrategy* strategy;
};

class KyrDrwDimensionObserverStandIn : public KyrIAnnObserver,
                                       public KyrIViewPlaneObserver,
                                       public KyrIViewOperatorsObserver,
                                       public KyrIDrwUpdateListener {
    KyrDeclareClass;

public:
    // Attaches the three observer interfaces to "DrwDimension" (those already answered there are left as they are).
    static HRESULT Attach();
    // Attaches KyrIDrwUpdateListener to "DrwDimension" (left as it is when something answers it there).
    static HRESULT AttachUpdateListener();

    HRESULT Notify(KyrAnnObserverUpdateStrategy* strategy) override;
};

// The notifications of the session: the dimension told and the strategy it got, in order.
std::vector<KyrDrwDimensionNotified>& KyrDrwDimensionNotifications();
