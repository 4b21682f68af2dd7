/*
 * Keeps observers grouped by update strategy and tells them when something has changed. Attaching
 * to an empty map starts the observation and detaching the last entry stops it. NotifyObservers
 * walks the strategies, wraps each in a KyrAnnObserverOperation and runs it on the observers filed
 * under that strategy.
 */
#include "KyrAnnObservableAdapter.h"

#include <new>

#include "KyrAnnObserverOperation.h"
#include "KyrDbiObservable.h"
#include "KyrInternalCheck.h"
#include "KyrMapStrategyDbiObservable.h"
#include "KyrMetaClass.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrAnnObservableAdapter");
}  // namespace

KyrImplementClass(KyrAnnObservableAdapter, Implementation, KyrIAnnObservableAbstract, KyrNull);

// The allocation may yield null instead of throwing, which is why the methods check the map before
// using it.
KyrAnnObservableAdapter::KyrAnnObservableAdapter() : _strategies(new (std::nothrow) KyrMapStrategyDbiObservable) {}

KyrAnnObservableAdapter::~KyrAnnObservableAdapter() {
    delete _strategies;
    _strategies = nullptr;
}

HRESULT KyrAnnObservableAdapter::AttachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy) {
    if (!KyrCheckPointer(observer, "") || !KyrCheckPointer(strategy, "")) return E_INVALIDARG;
    if (!KyrCheckPointer(_strategies, "")) return E_UNEXPECTED;
    // Read before the observer is added, since an empty list is what marks the first one.
    KyrRawCollPV listed;
    if (!KyrCheckBool(SUCCEEDED(_strategies->GetStrategies(listed)), "")) return E_UNEXPECTED;
    // The first observer starts the observation; without it nobody would be told.
    if (listed.Size() == 0 && !KyrCheckBool(SUCCEEDED(StartObserving()), "")) return E_UNEXPECTED;
    return _strategies->AddObserver(strategy, observer);
}

HRESULT KyrAnnObservableAdapter::DetachObserver(KyrBaseUnknown* observer, KyrAnnObserverUpdateStrategy* strategy) {
    if (!KyrCheckPointer(observer, "") || !KyrCheckPointer(strategy, "")) return E_INVALIDARG;
    if (!KyrCheckPointer(_strategies, "")) return E_UNEXPECTED;
    // The removal may release the last other reference on the observer.
    KyrBaseUnknown_var held(observer);
    // Here the list is read after the removal, so that an empty one means nobody is left. The
    // result of the removal is kept and returned once the observation has been dealt with.
    const HRESULT removed = _strategies->Remove(strategy, observer);
    KyrRawCollPV listed;
    if (!KyrCheckBool(SUCCEEDED(_strategies->GetStrategies(listed)), "")) return E_UNEXPECTED;
    if (listed.Size() == 0 && !KyrCheckBool(SUCCEEDED(StopObserving()), "")) return E_UNEXPECTED;
    return removed;
}

HRESULT KyrAnnObservableAdapter::SetChanged() {
    _changed = 1;
    return S_OK;
}

HRESULT KyrAnnObservableAdapter::ClearChanged() {
    _changed = 0;
    return S_OK;
}

HRESULT KyrAnnObservableAdapter::NotifyObservers() {
    if (!KyrCheckPointer(_strategies, "")) return E_UNEXPECTED;
    KyrRawCollPV listed;
    if (!KyrCheckBool(SUCCEEDED(_strategies->GetStrategies(listed)), "")) return E_UNEXPECTED;
    // S_FALSE tells the caller that nobody was listening; the changed flag is then left as it is.
    if (listed.Size() == 0) return S_FALSE;
    // One strategy or observer that fails does not keep the others from being told.
    for (int position = 1; position <= listed.Size(); ++position) {
        auto* strategy = static_cast<KyrAnnObserverUpdateStrategy*>(listed[position]);
        if (!KyrCheckPointer(strategy, "")) continue;
        KyrAnnObserverOperation operation(strategy);
        KyrDbiObservable* observers = nullptr;
        if (!KyrCheckBool(_strategies->Find(strategy, observers) == S_OK && observers, "")) continue;
        KyrCheckBool(SUCCEEDED(observers->Invoke(&operation)), "");
    }
    ClearChanged();
    return S_OK;
}
