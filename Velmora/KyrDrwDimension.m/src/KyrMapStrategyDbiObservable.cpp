#include "KyrMapStrategyDbiObservable.h"

#include <new>

#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrMapStrategyDbiObservable");

using Entry = KyrMapStrategyDbiObservable::Entry;
}  // namespace

KyrMapStrategyDbiObservable::Entry::~Entry() {
    _strategy = nullptr;
}

KyrMapStrategyDbiObservable::KyrMapStrategyDbiObservable() : KyrRawCollPV(0) {}

KyrMapStrategyDbiObservable::KyrMapStrategyDbiObservable(int initialCapacity) : KyrRawCollPV(initialCapacity) {}

KyrMapStrategyDbiObservable::~KyrMapStrategyDbiObservable() {
    RemoveAll();
}

void KyrMapStrategyDbiObservable::RemoveAll() {
    for (int position = Size(); position >= 1; --position) {
        delete static_cast<Entry*>((*this)[position]);
        (*this)[position] = nullptr;
    }
    KyrRawCollPV::RemoveAll();
}

HRESULT KyrMapStrategyDbiObservable::GetStrategies(KyrRawCollPV& strategies) const {
    strategies.RemoveAll();
    for (int position = 1; position <= Size(); ++position) {
        const auto* entry = static_cast<const Entry*>((*this)[position]);
        if (!KyrCheckPointer(entry, "")) return E_UNEXPECTED;
        strategies.Append(entry->_strategy);
    }
    return S_OK;
}

HRESULT KyrMapStrategyDbiObservable::Find(KyrAnnObserverUpdateStrategy* strategy, KyrDbiObservable*& observable) const {
    int position = 0;
    const HRESULT found = FindPosition(strategy, position);
    if (found == S_OK) observable = &static_cast<Entry*>((*this)[position])->_observable;
    return found;
}

HRESULT KyrMapStrategyDbiObservable::FindPosition(KyrAnnObserverUpdateStrategy* strategy, int& position) const {
    if (!KyrCheckPointer(strategy, "")) return E_INVALIDARG;
    for (position = 1; position <= Size(); ++position) {
        const auto* entry = static_cast<const Entry*>((*this)[position]);
        if (!KyrCheckPointer(entry, "")) return E_UNEXPECTED;
        if (entry->_strategy == strategy) return S_OK;
    }
    position = 0;
    return S_FALSE;
}

HRESULT KyrMapStrategyDbiObservable::AddObserver(KyrAnnObserverUpdateStrategy* strategy, KyrBaseUnknown* observer) {
    if (!KyrCheckPointer(strategy, "") || !KyrCheckPointer(observer, "")) return E_INVALIDARG;
    KyrDbiObservable* observable = nullptr;
    const HRESULT found = Find(strategy, observable);
    if (!KyrCheckBool(SUCCEEDED(found), "")) return E_UNEXPECTED;
    Entry* created = nullptr;
    if (found != S_OK) {
        created = new (std::nothrow) Entry(strategy);
        if (!KyrCheckPointer(created, "")) return E_UNEXPECTED;
        Append(created);
        observable = &created->_observable;
    }
    KyrBaseUnknown_var held(observer);
    const HRESULT added = observable->AddObserver(held.get());
    // A new entry whose observable took no observer would break the rule that every entry has one: it goes.
    if (created && FAILED(added)) {
        RemoveValue(created);
        delete created;
    }
    return added;
}

HRESULT KyrMapStrategyDbiObservable::Remove(KyrAnnObserverUpdateStrategy* strategy, KyrBaseUnknown* observer) {
    if (!KyrCheckPointer(strategy, "") || !KyrCheckPointer(observer, "")) return E_INVALIDARG;
    int position = 0;
    const HRESULT found = FindPosition(strategy, position);
    if (!KyrCheckBool(SUCCEEDED(found), "")) return E_UNEXPECTED;
    if (found != S_OK) return S_FALSE;
    auto* entry = static_cast<Entry*>((*this)[position]);
    const HRESULT removed = entry->_observable.RemoveObserver(observer);
    if (removed != S_OK) return removed;
    if (entry->_observable.HasObservers()) return S_OK;
    RemovePosition(position);
    delete entry;
    return S_OK;
}
