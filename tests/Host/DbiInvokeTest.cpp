// An observer list of the drafting model runs an operation once for each observer.
#include <gtest/gtest.h>

#include <vector>

#include "KyrDbiInvokeOperation.h"
#include "KyrDbiObservable.h"
#include "VelmoraTest.h"

namespace {
class Item : public KyrBaseUnknown {};

// Records the items it is run on; answers the status set for an item, S_OK for the others; may remove an item
// from the list while running.
class RecordingOperation : public KyrDbiInvokeOperation {
public:
    HRESULT Invoke(KyrBaseUnknown* item) override {
        items.push_back(item);
        if (removeFrom) removeFrom->RemoveObserver(removed);
        removeFrom = nullptr;
        return item == failing ? failure : S_OK;
    }
    std::vector<KyrBaseUnknown*> items;
    KyrBaseUnknown* failing = nullptr;
    HRESULT failure = S_OK;
    KyrDbiObservable* removeFrom = nullptr;
    KyrBaseUnknown* removed = nullptr;
};

class DbiInvokeTest : public VelmoraTest {
protected:
    DbiInvokeTest() {
        for (auto& item : items) {
            item = KyrAdopt(static_cast<KyrBaseUnknown*>(new Item));
            observable.AddObserver(item.get());
        }
    }
    KyrBaseUnknown_var items[3];
    KyrDbiObservable observable;
    RecordingOperation operation;
};

TEST_F(DbiInvokeTest, EveryObserverIsRunInOrderAndTheFirstFailureIsAnswered) {
    operation.failing = items[1].get();
    operation.failure = E_NOINTERFACE;
    EXPECT_EQ(E_NOINTERFACE, observable.Invoke(&operation));
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{items[0].get(), items[1].get(), items[2].get()}), operation.items);
}

TEST_F(DbiInvokeTest, AnObserverRemovedDuringTheRunIsStillRunOnce) {
    operation.removeFrom = &observable;
    operation.removed = items[2].get();
    EXPECT_EQ(S_OK, observable.Invoke(&operation));
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{items[0].get(), items[1].get(), items[2].get()}), operation.items);
    EXPECT_EQ(2, observable.GetObserverCount());
}

TEST_F(DbiInvokeTest, ANullOperationIsRefused) {
    EXPECT_EQ(E_INVALIDARG, observable.Invoke(nullptr));
}
}  // namespace
