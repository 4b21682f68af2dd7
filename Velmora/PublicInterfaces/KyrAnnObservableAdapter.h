// The base of the observables of a foreshortened dimension's begin-point reference. Observers are kept per update
// strategy, the strategies in the order they got their first observer; the first observer starts the observation
// of the extended object, the removal of the last one stops it. A notification reaches every observer through the
// strategy it was attached with.
#pragma once
#include "KyrIAnnObservableAbstract.h"

class KyrAnnObserverUpdateStrategy;
class KyrMapStrategyDbiObservable;

class KyrAnnObservableAdapter : public KyrIAnnObservableAbstract {
    KyrDeclareClass;

  public:
    KyrAnnObservableAdapter();
    ~KyrAnnObservableAdapter() override;
    KyrAnnObservableAdapter(const KyrAnnObservableAdapter&) = delete;
    KyrAnnObservableAdapter& operator=(const KyrAnnObservableAdapter&) = delete;

    virtual HRESULT AttachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy);
    virtual HRESULT DetachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy);
    virtual HRESULT SetChanged();
    virtual HRESULT ClearChanged();
    virtual HRESULT NotifyObservers();

  protected:
    // The derived observable follows (and stops following) the events of the object it extends.
    virtual HRESULT StartObserving() = 0;
    virtual HRESULT StopObserving() = 0;

    int _changed = 0;
    KyrMapStrategyDbiObservable* _strategies = nullptr;
};
