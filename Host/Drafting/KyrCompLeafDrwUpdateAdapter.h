// The host's base of a leaf observable of the drawing update: an extension of a feature that answers its own
// update status (GetDrwUpdateStatus, to implement). The base keeps the listeners its update impacts and the
// applicative listeners (not held: a listener removes itself before it goes), and caches the status while
// IsCachePossible answers 1, until InitDrwUpdateObservable. Virtual operations in this slot order after the
// component base.
#pragma once
#include <vector>

#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwUpdateObservable.h"

class KyrCompLeafDrwUpdateAdapter : public KyrIDrwUpdateObservable {
    KyrDeclareClass;

public:
    // The status: the cached one when caching is possible and there is one, else GetDrwUpdateStatus.
    unsigned char IsDrwUpToDate() override;
    HRESULT AddUpdateImpact(KyrIDrwUpdateListener* listener) override;
    HRESULT RemoveUpdateImpact(KyrIDrwUpdateListener* listener) override;
    HRESULT AddApplicativeUpdateListener(KyrBaseUnknown* listener) override;
    HRESULT RemoveApplicativeUpdateListener(KyrBaseUnknown* listener) override;
    // 1 up to date, 0 not.
    virtual unsigned char GetDrwUpdateStatus() = 0;
    // Whether the status may be cached: 1 unless a derived class says otherwise.
    virtual unsigned char IsCachePossible() { return 1; }
    // Forgets the cached status: S_OK.
    virtual HRESULT InitDrwUpdateObservable();

    // The listeners impacted and the applicative listeners, in the order they were added.
    const std::vector<KyrBaseUnknown*>& GetUpdateImpacts() const { return _impacts; }
    const std::vector<KyrBaseUnknown*>& GetApplicativeListeners() const { return _applicative; }

private:
    std::vector<KyrBaseUnknown*> _impacts, _applicative;
    bool _cached = false;
    unsigned char _status = 1;
};
