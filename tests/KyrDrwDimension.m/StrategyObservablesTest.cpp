// The observers of an object grouped by update strategy: one entry per strategy, removed with its last observer.
#include <gtest/gtest.h>

#include "KyrDbiObservable.h"
#include "KyrMapStrategyDbiObservable.h"
#include "VelmoraTest.h"

namespace {
// Carries no behaviour of its own: the tests compare an observer's COM identity and read its
// reference count, nothing more.
class Observer : public KyrBaseUnknown {};

// Strategies are keys compared by identity, never read: addresses of plain objects stand for them.
KyrAnnObserverUpdateStrategy* StrategyAt(char& slot) {
    return reinterpret_cast<KyrAnnObserverUpdateStrategy*>(&slot);
}

// Each test gets its own empty map and two keys. The map hands out entries by pointer through
// Find, so a pointer obtained that way belongs to the map and is not deleted by a test.
class StrategyObservablesTest : public VelmoraTest {
protected:
    // The new object goes straight into the smart pointer, so a test never deletes an observer
    // itself.
    KyrBaseUnknown_var NewObserver() { return KyrAdopt(static_cast<KyrBaseUnknown*>(new Observer)); }

    // Returns the keys as a plain vector, in the map's order, so one comparison covers both
    // content and order. It expects S_OK, so a test of a broken list calls GetStrategies directly
    // instead.
    std::vector<void*> Strategies() {
        KyrRawCollPV listed;
        // The list starts with a stale null on purpose: if the map appended without emptying it
        // first, that null would turn up at the front of the result and break the comparison.
        listed.Append(nullptr);  // emptied by the map
        EXPECT_EQ(S_OK, map.GetStrategies(listed));
        return {listed.begin(), listed.end()};
    }

    // Both hold 0; what makes them two strategies is that they are separate objects with separate
    // addresses.
    char a = 0, b = 0;
    KyrMapStrategyDbiObservable map;
};

TEST_F(StrategyObservablesTest, TwoObserversOfOneStrategyShareItsEntry) {
    KyrBaseUnknown_var first = NewObserver(), second = NewObserver();
    EXPECT_EQ(S_OK, map.AddObserver(StrategyAt(a), first.get()));
    EXPECT_EQ(S_OK, map.AddObserver(StrategyAt(a), second.get()));
    ASSERT_EQ(1, map.Size());
    KyrDbiObservable* observable = nullptr;
    ASSERT_EQ(S_OK, map.Find(StrategyAt(a), observable));
    ASSERT_EQ(2, observable->GetObserverCount());
    // Positions in these collections start at 1 and follow the order of adding, so the first
    // observer is at 1 and the second at 2.
    EXPECT_TRUE(KyrOmxAreCOMEqual(observable->GetObservers()[1].get(), first.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(observable->GetObservers()[2].get(), second.get()));
    EXPECT_EQ((std::vector<void*>{&a}), Strategies());
}

// Adding b before a rules out a list sorted by address, since a is declared first and lies lower
// in memory. The same observer may stand under two strategies at once.
TEST_F(StrategyObservablesTest, StrategiesAreListedInEntryOrder) {
    KyrBaseUnknown_var observer = NewObserver();
    map.AddObserver(StrategyAt(b), observer.get());
    map.AddObserver(StrategyAt(a), observer.get());
    EXPECT_EQ((std::vector<void*>{&b, &a}), Strategies());
}

TEST_F(StrategyObservablesTest, TheLastRemovalDeletesTheEntry) {
    KyrBaseUnknown_var first = NewObserver(), second = NewObserver();
    map.AddObserver(StrategyAt(a), first.get());
    map.AddObserver(StrategyAt(a), second.get());
    // The first observer is also held under b, so the removals from a below must leave that entry
    // alone.
    map.AddObserver(StrategyAt(b), first.get());

    EXPECT_EQ(S_OK, map.Remove(StrategyAt(a), first.get()));
    KyrDbiObservable* observable = nullptr;
    ASSERT_EQ(S_OK, map.Find(StrategyAt(a), observable));
    ASSERT_EQ(1, observable->GetObserverCount());
    // The remaining observer moves up from position 2 to position 1; no gap is left behind.
    EXPECT_TRUE(KyrOmxAreCOMEqual(observable->GetObservers()[1].get(), second.get()));

    EXPECT_EQ(S_OK, map.Remove(StrategyAt(a), second.get()));
    // The earlier pointer refers to the entry just removed. Clearing it first lets the null check
    // below show that a failed Find hands nothing out.
    observable = nullptr;
    EXPECT_EQ(S_FALSE, map.Find(StrategyAt(a), observable));
    EXPECT_EQ(nullptr, observable);
    EXPECT_EQ((std::vector<void*>{&b}), Strategies());
}

// Removing what is not there answers S_FALSE, which still counts as success in COM, and leaves no
// check report. Callers that test with SUCCEEDED will not notice the difference.
TEST_F(StrategyObservablesTest, ARemovalWithoutEntryOrObserverChangesNothing) {
    KyrBaseUnknown_var observer = NewObserver(), stranger = NewObserver();
    map.AddObserver(StrategyAt(a), observer.get());
    EXPECT_EQ(S_FALSE, map.Remove(StrategyAt(b), observer.get()));
    // The observable's own answer for an observer it does not hold is passed on, and the entry stays.
    EXPECT_EQ(S_FALSE, map.Remove(StrategyAt(a), stranger.get()));
    KyrDbiObservable* observable = nullptr;
    ASSERT_EQ(S_OK, map.Find(StrategyAt(a), observable));
    EXPECT_EQ(1, observable->GetObserverCount());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(StrategyObservablesTest, AnEmptyMapFindsNothingAndListsNothing) {
    KyrDbiObservable* observable = nullptr;
    EXPECT_EQ(S_FALSE, map.Find(StrategyAt(a), observable));
    EXPECT_EQ(nullptr, observable);
    EXPECT_TRUE(Strategies().empty());
}

// Five calls with a null argument give five E_INVALIDARG answers and five check reports, one each.
// The first call names a valid strategy, so a size of 0 also shows that the observer is tested
// before an entry is made.
TEST_F(StrategyObservablesTest, NullArgumentsAreRefusedAndMakeNoEntry) {
    KyrBaseUnknown_var observer = NewObserver();
    KyrDbiObservable* observable = nullptr;
    EXPECT_EQ(E_INVALIDARG, map.AddObserver(StrategyAt(a), nullptr));
    EXPECT_EQ(E_INVALIDARG, map.AddObserver(nullptr, observer.get()));
    EXPECT_EQ(E_INVALIDARG, map.Remove(nullptr, observer.get()));
    EXPECT_EQ(E_INVALIDARG, map.Remove(StrategyAt(a), nullptr));
    EXPECT_EQ(E_INVALIDARG, map.Find(nullptr, observable));
    EXPECT_EQ(0, map.Size());
    EXPECT_EQ(5u, Checks().size());
}

TEST_F(StrategyObservablesTest, AFailedAddIntoANewEntryLeavesNoEntry) {
    KyrBaseUnknown_var observer = NewObserver(), later = NewObserver();
    map.AddObserver(StrategyAt(a), observer.get());
    // The forced status is static and so applies to all observables. It has to be set back to S_OK
    // below, or adds in later tests would fail too.
    KyrDbiObservable::SetAddStatus(E_OUTOFMEMORY);
    // Strategy b has no entry yet, so the map must take back the one it needs for this add when
    // the add fails.
    EXPECT_EQ(E_OUTOFMEMORY, map.AddObserver(StrategyAt(b), observer.get()));
    // An existing entry keeps what it held.
    EXPECT_EQ(E_OUTOFMEMORY, map.AddObserver(StrategyAt(a), later.get()));
    KyrDbiObservable::SetAddStatus(S_OK);
    EXPECT_EQ((std::vector<void*>{&a}), Strategies());
    KyrDbiObservable* observable = nullptr;
    ASSERT_EQ(S_OK, map.Find(StrategyAt(a), observable));
    EXPECT_EQ(1, observable->GetObserverCount());
}

TEST_F(StrategyObservablesTest, AnEmptyPositionIsABrokenList) {
    KyrBaseUnknown_var observer = NewObserver();
    map.AddObserver(StrategyAt(a), observer.get());
    // Appending through the collection bypasses AddObserver and gives the list an entry for a
    // followed by a null.
    map.Append(nullptr);
    KyrDbiObservable* observable = nullptr;
    // The search is for b because a stands at position 1: looking for b has to go past it and meet
    // the null.
    EXPECT_EQ(E_UNEXPECTED, map.Find(StrategyAt(b), observable));
    KyrRawCollPV listed;
    EXPECT_EQ(E_UNEXPECTED, map.GetStrategies(listed));
    // The keys met before the empty position stay in the list even though the call fails, so a
    // caller must look at the status before trusting the result as complete.
    EXPECT_EQ((std::vector<void*>(listed.begin(), listed.end())), (std::vector<void*>{&a}));
    EXPECT_EQ(E_UNEXPECTED, map.AddObserver(StrategyAt(b), observer.get()));
    // Three failing calls leave four reports, so here reports and calls do not match one to one.
    EXPECT_EQ(4u, Checks().size());
}

TEST_F(StrategyObservablesTest, DestroyingTheMapReleasesItsObservers) {
    KyrBaseUnknown_var observer = NewObserver();
    auto* owned = new KyrMapStrategyDbiObservable(4);
    owned->AddObserver(StrategyAt(a), observer.get());
    owned->AddObserver(StrategyAt(b), observer.get());
    // AddRef returns the raised count, so subtracting 1 gives the count before the call, and the
    // Release after it restores that count.
    const unsigned long held = observer->AddRef() - 1;
    observer->Release();
    delete owned;
    // Two entries held the same observer, so deleting the map gives back two references. The
    // test's own reference keeps the object alive to be counted.
    EXPECT_EQ(held - 2, observer->AddRef() - 1);
    observer->Release();
}
}  // namespace
