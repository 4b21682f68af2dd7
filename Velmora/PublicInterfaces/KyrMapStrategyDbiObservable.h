// The observers of an object grouped by update strategy: one entry per strategy (compared by identity, never
// dereferenced, not owned), each with its own observable holding the observers notified with that strategy. The
// map owns its entries; positions are counted from 1.
#pragma once
#include "KyrDbiObservable.h"
#include "KyrLists.h"

class KyrAnnObserverUpdateStrategy;

class KyrMapStrategyDbiObservable : public KyrRawCollPV {
public:
    class Entry {
    public:
        explicit Entry(KyrAnnObserverUpdateStrategy* strategy) : _strategy(strategy) {}
        virtual ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        KyrAnnObserverUpdateStrategy* _strategy;
        KyrDbiObservable _observable;
    };

    KyrMapStrategyDbiObservable();
    explicit KyrMapStrategyDbiObservable(int initialCapacity);
    ~KyrMapStrategyDbiObservable();
    KyrMapStrategyDbiObservable(const KyrMapStrategyDbiObservable&) = delete;
    KyrMapStrategyDbiObservable& operator=(const KyrMapStrategyDbiObservable&) = delete;

    // Deletes every entry, from the last to the first.
    void RemoveAll();
    // Empties the list, then appends the strategies in entry order; E_UNEXPECTED at an empty position.
    HRESULT GetStrategies(KyrRawCollPV& strategies) const;
    // S_OK with the strategy's observable, S_FALSE (output untouched) when it has no entry; E_INVALIDARG for a
    // null strategy, E_UNEXPECTED at an empty position.
    HRESULT Find(KyrAnnObserverUpdateStrategy* strategy, KyrDbiObservable*& observable) const;
    // Adds the observer to the strategy's observable, making its entry when there is none: the status of the add.
    // A failed add into a new entry deletes that entry.
    HRESULT AddObserver(KyrAnnObserverUpdateStrategy* strategy, KyrBaseUnknown* observer);
    // Removes the observer from the strategy's observable; the entry goes with the last observer. S_FALSE when the
    // strategy has no entry; the observable's own non-zero status unchanged.
    HRESULT Remove(KyrAnnObserverUpdateStrategy* strategy, KyrBaseUnknown* observer);

private:
    // The position of the strategy's entry: S_OK, S_FALSE (position 0) without one; E_INVALIDARG for a null
    // strategy, E_UNEXPECTED at an empty position, both after a failed check.
    HRESULT FindPosition(KyrAnnObserverUpdateStrategy* strategy, int& position) const;
};
