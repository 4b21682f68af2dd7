// What a dimension ("DrwDimension") observes as its neighbours expect: told of a change of its begin-point
// reference (KyrIAnnObserver), it applies the strategy it gets to its own feature and records the notification;
// it observes its view's plane and operators (markers). Interfaces the library implements are left to it.
#pragma once
#include <string>
#include <vector>

#include "KyrIAnnObserver.h"
#include "KyrIViewOperatorsObserver.h"
#include "KyrIViewPlaneObserver.h"

class TestDimensionObservers : public KyrIAnnObserver, public KyrIViewPlaneObserver, public KyrIViewOperatorsObserver {
public:
    HRESULT Notify(KyrAnnObserverUpdateStrategy* strategy) override;

    static void Attach();
    // The notifications of the session: the strategy each dimension got, in order.
    struct Notification {
        KyrBaseUnknown* dimension;
        KyrAnnObserverUpdateStrategy* strategy;
    };
    static std::vector<Notification>& Notifications();
};
