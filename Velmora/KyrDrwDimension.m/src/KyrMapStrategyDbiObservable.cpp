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

HRESULT KyrMapStrategyDbiObservable::Find(KyrAnnObserverUpdateStrategy* strategy,
                                          KyrDbiObservable*& observable) const {
    if (!KyrCheckPointer(strategy, "")) return E_INVALIDARG;
    for (int position = 1; position <= Size(); ++position) {
        auto* entry = static_cast<Entry*>((*this)[position]);
        if (!KyrCheckPointer(entry, "")) return E_UNEXPECTED;
        if (entry->_strategy == strategy) {
            observable = &entry->_observable;
            return S_OK;
        }
    }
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
    KyrDbiObservable* observable = nullptr;
    const HRESULT found = Find(strategy, observable);
    if (!KyrCheckBool(SUCCEEDED(found), "")) return E_UNEXPECTED;
    if (found != S_OK) return S_FALSE;
    const HRESULT removed = observable->RemoveObserver(observer);
    if (removed != S_OK) return removed;
    if (observable->HasObservers()) return S_OK;
    for (int position = 1; position <= Size(); ++position) {
        auto* entry = static_cast<Entry*>((*this)[position]);
        if (entry && &entry->_observable == observable) {
            RemovePosition(position);
            delete entry;
            break;
        }
    }
    return S_OK;
}
