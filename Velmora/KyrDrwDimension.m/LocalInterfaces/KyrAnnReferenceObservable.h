// The common form of the observables of a begin-point reference: the observable base answering one host
// observable interface (its five operations are the base's), the identifier of the one host callback a started
// observable holds (0 while not subscribed), and callbacks that go with the observable.
#pragma once
#include "KyrAnnObservableAdapter.h"
#include "KyrEventSubscriber.h"

template <class Observable>
class KyrAnnReferenceObservable : public KyrAnnObservableAdapter, public Observable, public KyrEventSubscriber {
public:
    KyrMetaClass* GetMetaObject() const override = 0;

    HRESULT AttachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy) override {
        return KyrAnnObservableAdapter::AttachObserver(observer, strategy);
    }
    HRESULT DetachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy) override {
        return KyrAnnObservableAdapter::DetachObserver(observer, strategy);
    }
    HRESULT SetChanged() override { return KyrAnnObservableAdapter::SetChanged(); }
    HRESULT ClearChanged() override { return KyrAnnObservableAdapter::ClearChanged(); }
    HRESULT NotifyObservers() override { return KyrAnnObservableAdapter::NotifyObservers(); }

    // The identifier of the callback held; 0 while not subscribed.
    KyrCallback GetCallback() const { return _callback; }

protected:
    KyrCallback _callback = 0;
};
