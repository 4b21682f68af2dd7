// The host's bases of a composite observable of the drawing update: an extension of a feature that lists the
// observables it depends on (GetListDependencies, to implement) and listens to them. It is up to date when every
// dependency that answers KyrIDrwUpdateObservable is; the status is cached while IsCachePossible answers 1,
// until InitDrwUpdateObservable or a change or cache invalidation heard from a dependency. Listeners are kept
// as the leaf base keeps them (not held). Virtual operations in this slot order after the component base.
// The listener's three operations are the listener interface's, declared here in their place.
// KyrAnnDrwUpdateAdapter adds a last hook that filters the dependencies before they are used.
#pragma once
#include <vector>

#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwUpdateObservable.h"
#include "KyrISpecObject.h"
#include "KyrLists.h"

typedef KyrListVal<KyrISpecObject_var> KyrListValKyrISpecObject_var;

class KyrCompDrwUpdateAdapter : public KyrIDrwUpdateObservable, public KyrIDrwUpdateListener {
    KyrDeclareClass;

public:
    unsigned char IsDrwUpToDate() override;
    HRESULT AddUpdateImpact(KyrIDrwUpdateListener* listener) override;
    HRESULT RemoveUpdateImpact(KyrIDrwUpdateListener* listener) override;
    HRESULT AddApplicativeUpdateListener(KyrBaseUnknown* listener) override;
    HRESULT RemoveApplicativeUpdateListener(KyrBaseUnknown* listener) override;
    // The observables the feature depends on.
    virtual KyrListValKyrISpecObject_var GetListDependencies() = 0;
    // Forgets the cached status: S_OK.
    virtual HRESULT InitDrwUpdateObservable();
    // Brings a feature of an older version to the current rules: nothing to bring here, S_OK.
    virtual HRESULT Upgrade() { return S_OK; }
    // Records, for the session, that this listener depends on each of its dependencies: S_OK.
    HRESULT AddUpdateDependencies() override;
    // A dependency's status changed: the cache goes and the impacted listeners hear it. S_OK; E_INVALIDARG null.
    HRESULT OnUpdateStatusChanged(KyrIDrwUpdateObservable* observable) override;
    HRESULT OnCacheInvalid(KyrIDrwUpdateObservable* observable) override;
    virtual unsigned char IsCachePossible() { return 1; }
    // The feature's protocol (KyrDrwUpdateDependenciesServices::GetDrwProtocol): its status.
    virtual HRESULT _GetProtocol(int& protocol);

    const std::vector<KyrBaseUnknown*>& GetUpdateImpacts() const { return _impacts; }
    const std::vector<KyrBaseUnknown*>& GetApplicativeListeners() const { return _applicative; }

protected:
    // The listed dependencies, the status they give (cached as above) and their recording.
    KyrListValKyrBaseUnknown_var ListedDependencies();
    unsigned char StatusOf(const KyrListValKyrBaseUnknown_var& dependencies);
    void Record(const KyrListValKyrBaseUnknown_var& dependencies);
    bool HasCachedStatus() { return IsCachePossible() == 1 && _cached; }
    unsigned char CachedStatus() const { return _status; }

private:
    std::vector<KyrBaseUnknown*> _impacts, _applicative;
    bool _cached = false;
    unsigned char _status = 1;
};

class KyrAnnDrwUpdateAdapter : public KyrCompDrwUpdateAdapter {
    KyrDeclareClass;

public:
    // The last hook: filters the dependencies in place. S_OK keeps the list as it is left; a failure makes the
    // feature depend on nothing.
    virtual HRESULT FilterDependencies(KyrListValKyrBaseUnknown_var& dependencies) = 0;

    // The status and the recorded dependencies over the filtered list.
    unsigned char IsDrwUpToDate() override;
    HRESULT AddUpdateDependencies() override;

private:
    KyrListValKyrBaseUnknown_var FilteredDependencies();
};
