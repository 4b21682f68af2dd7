#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrApplication.h"
#include "VelmoraTest.h"

namespace {
constexpr int Kind = 2;

class Worker : public KyrEventSubscriber {
  public:
    explicit Worker(std::vector<std::string>& log, const char* name) : _log(log), _name(name) {}
    void Run(void* data) {
        _log.push_back(_name + (data ? ":" + *static_cast<std::string*>(data) : std::string()));
        if (then) then();
    }
    std::function<void()> then;

  private:
    std::vector<std::string>& _log;
    std::string _name;
};

class DeferredWorkTest : public VelmoraTest {
  protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        a = new Worker(log, "a");
        b = new Worker(log, "b");
    }
    void TearDown() override {
        if (a) a->Release();
        if (b) b->Release();
        VelmoraTest::TearDown();
    }
    KyrApplication* App() { return KyrApplication::MainApplication(); }
    std::vector<std::string> log;
    Worker *a = nullptr, *b = nullptr;
};

TEST_F(DeferredWorkTest, PendingWorkRunsOnceInOrder) {
    ASSERT_NE(App(), nullptr);
    EXPECT_EQ(App(), KyrApplication::MainApplication());
    EXPECT_EQ(App()->Subscribe(Kind, b, &Worker::Run, nullptr), S_OK);
    EXPECT_EQ(App()->Subscribe(Kind, a, &Worker::Run, nullptr), S_OK);
    EXPECT_TRUE(App()->IsSubscribed(Kind, a));
    EXPECT_TRUE(log.empty()) << "nothing runs before the host comes back to its loop";
    EXPECT_EQ(KyrApplication::RunDeferred(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(App()->IsSubscribed(Kind, a));
    EXPECT_EQ(KyrApplication::RunDeferred(), 0);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DeferredWorkTest, SubscribingAgainReplacesThePendingWork) {
    std::string first = "first", second = "second";
    App()->Subscribe(Kind, a, &Worker::Run, &first);
    App()->Subscribe(Kind, a, &Worker::Run, &second);
    App()->Subscribe(Kind + 1, a, &Worker::Run, &first);  // another kind is another subscription
    EXPECT_EQ(App()->PendingCount(), 2);
    EXPECT_EQ(KyrApplication::RunDeferred(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:second", "a:first"}));
}

TEST_F(DeferredWorkTest, WithdrawnWorkDoesNotRun) {
    App()->Subscribe(Kind, a, &Worker::Run, nullptr);
    App()->Subscribe(Kind, b, &Worker::Run, nullptr);
    EXPECT_EQ(App()->RemoveSubscribe(Kind, a), S_OK);
    EXPECT_EQ(App()->RemoveSubscribe(Kind, a), S_FALSE);
    EXPECT_EQ(App()->RemoveSubscribe(Kind + 1, b), S_FALSE);
    EXPECT_EQ(KyrApplication::RunDeferred(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(DeferredWorkTest, WorkChangedWhileRunningWaitsOrIsSkipped) {
    App()->Subscribe(Kind, a, &Worker::Run, nullptr);
    App()->Subscribe(Kind, b, &Worker::Run, nullptr);
    // a withdraws b and subscribes itself again, as a subscriber that re-registers its update does.
    a->then = [&] {
        App()->RemoveSubscribe(Kind, b);
        App()->Subscribe(Kind, a, &Worker::Run, nullptr);
        a->then = nullptr;
    };
    EXPECT_EQ(KyrApplication::RunDeferred(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(KyrApplication::RunDeferred(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
}

TEST_F(DeferredWorkTest, AGoneSubscriberTakesItsWorkWithIt) {
    App()->Subscribe(Kind, a, &Worker::Run, nullptr);
    a->Release();
    a = nullptr;
    EXPECT_EQ(KyrApplication::RunDeferred(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(DeferredWorkTest, AnObjectIsTheSameThroughAnyOfItsPointers) {
    int runs = 0;
    EXPECT_EQ(App()->Subscribe(Kind, a, std::function<void(void*)>([&](void*) { ++runs; }), nullptr), S_OK);
    KyrBaseUnknown* asComponent = a;
    KyrEventSubscriber* asSubscriber = a;
    EXPECT_TRUE(App()->IsSubscribed(Kind, asComponent));
    EXPECT_EQ(App()->RemoveSubscribe(Kind, asSubscriber), S_OK);
    EXPECT_EQ(KyrApplication::RunDeferred(), 0);
    EXPECT_EQ(runs, 0);
}

void PlainCallback(void* object, void* data) {
    dynamic_cast<Worker*>(static_cast<KyrBaseUnknown*>(object))->Run(data);
}

TEST_F(DeferredWorkTest, PlainFunctionsAndBadArguments) {
    EXPECT_EQ(App()->Subscribe(Kind, a, &PlainCallback, nullptr), S_OK);
    EXPECT_EQ(KyrApplication::RunDeferred(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(App()->Subscribe(Kind, static_cast<Worker*>(nullptr), &PlainCallback, nullptr), E_INVALIDARG);
    EXPECT_EQ(App()->Subscribe(Kind, a, static_cast<KyrApplicationCallback>(nullptr), nullptr), E_INVALIDARG);
    EXPECT_EQ(App()->PendingCount(), 0);
}
}  // namespace
