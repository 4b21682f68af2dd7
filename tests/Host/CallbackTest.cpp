#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KyrEventSubscriber.h"
#include "KyrHostSession.h"
#include "VelmoraTest.h"

namespace {
// An interface-like base whose member is the callback, as subscribers register theirs.
class TestObserver : public virtual KyrBaseUnknown {
  public:
    virtual void OnNotification(KyrCallbackEvent event, void* source, KyrNotification* notification,
                                KyrSubscriberData data, KyrCallback id) = 0;
};

struct Call {
    std::string who;
    std::string event;
    void* source;
    KyrNotification* notification;
    KyrSubscriberData data;
    KyrCallback id;
};

class TestSubscriber : public KyrEventSubscriber, public TestObserver {
  public:
    TestSubscriber(const char* name, std::vector<Call>& calls) : _name(name), _calls(calls) {}
    void OnNotification(KyrCallbackEvent event, void* source, KyrNotification* notification, KyrSubscriberData data,
                        KyrCallback id) override {
        _calls.push_back({_name, event, source, notification, data, id});
        if (onCall) onCall(id);
    }
    std::function<void(KyrCallback)> onCall;

  private:
    std::string _name;
    std::vector<Call>& _calls;
};

class CallbackTest : public VelmoraTest {
  protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        publisher = new KyrBaseUnknown;
        other = new KyrBaseUnknown;
        notification = new KyrNotification;
        a = new TestSubscriber("a", calls);
        b = new TestSubscriber("b", calls);
        c = new TestSubscriber("c", calls);
    }
    void TearDown() override {
        for (KyrBaseUnknown* object : std::vector<KyrBaseUnknown*>{a, b, c, notification, other, publisher})
            if (object) object->Release();
        VelmoraTest::TearDown();
    }
    KyrCallback Add(TestSubscriber* who, KyrBaseUnknown* on, const char* event, void* data = nullptr) {
        return AddCallback(who, on, event, &TestObserver::OnNotification, data);
    }
    std::vector<std::string> Who() const {
        std::vector<std::string> who;
        for (const Call& call : calls) who.push_back(call.who);
        return who;
    }

    std::vector<Call> calls;
    KyrBaseUnknown* publisher = nullptr;
    KyrBaseUnknown* other = nullptr;
    KyrNotification* notification = nullptr;
    TestSubscriber *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(CallbackTest, DispatchReachesTheCallbacksOfThePublisherAndEventInOrder) {
    int data = 0;
    KyrCallback idA = Add(a, publisher, "Modified", &data);
    KyrCallback idB = Add(b, publisher, "Modified");
    Add(c, publisher, "Deleted");
    Add(c, other, "Modified");
    KyrCallback idA2 = Add(a, publisher, "Modified");
    EXPECT_NE(idA, 0);
    EXPECT_NE(idA, idB);
    EXPECT_NE(idA, idA2);

    EXPECT_EQ(KyrDispatchCallbacks(publisher, "Modified", notification), 3);
    ASSERT_EQ(Who(), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(calls[0].event, "Modified");
    EXPECT_EQ(calls[0].source, static_cast<void*>(publisher));
    EXPECT_EQ(calls[0].notification, notification);
    EXPECT_EQ(calls[0].data, &data);
    EXPECT_EQ(calls[0].id, idA);
    EXPECT_EQ(calls[1].id, idB);
    EXPECT_EQ(calls[2].id, idA2);
}

TEST_F(CallbackTest, MissingArgumentsGiveNoIdentifier) {
    KyrCallbackFunction none;
    EXPECT_EQ(AddCallback(a, publisher, "Modified", none, nullptr), 0);
    EXPECT_EQ(Add(a, static_cast<KyrBaseUnknown*>(nullptr), "Modified"), 0);
    EXPECT_EQ(Add(nullptr, publisher, "Modified"), 0);
    EXPECT_EQ(Add(a, publisher, nullptr), 0);
    EXPECT_EQ(KyrDispatchCallbacks(publisher, "Modified", notification), 0);
    EXPECT_EQ(KyrDispatchCallbacks(static_cast<KyrBaseUnknown*>(nullptr), "Modified", notification), 0);
}

TEST_F(CallbackTest, ACallbackThatUnsubscribesDuringDispatchIsSafe) {
    KyrCallback idA = Add(a, publisher, "Deleted");
    KyrCallback idB = Add(b, publisher, "Deleted");
    KyrCallback idC = Add(c, publisher, "Deleted");
    // a removes itself and b, which has not been called yet; c comes next.
    a->onCall = [&](KyrCallback) {
        EXPECT_EQ(RemoveCallback(a, publisher, idA), S_OK);
        EXPECT_EQ(RemoveCallback(b, publisher, idB), S_OK);
    };
    EXPECT_EQ(KyrDispatchCallbacks(publisher, "Deleted", notification), 2);
    EXPECT_EQ(Who(), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(KyrSysIsCallbackRegistered(idA));
    EXPECT_FALSE(KyrSysIsCallbackRegistered(idB));
    EXPECT_TRUE(KyrSysIsCallbackRegistered(idC));

    calls.clear();
    EXPECT_EQ(KyrDispatchCallbacks(publisher, "Deleted", notification), 1);
    EXPECT_EQ(Who(), (std::vector<std::string>{"c"}));
}

TEST_F(CallbackTest, ASubscriberReleasedDuringDispatchIsNotCalledAfterwards) {
    Add(a, publisher, "Deleted");
    Add(b, publisher, "Deleted");
    a->onCall = [&](KyrCallback) {
        b->Release();  // its callbacks go with it
        b = nullptr;
    };
    EXPECT_EQ(KyrDispatchCallbacks(publisher, "Deleted", notification), 1);
    EXPECT_EQ(Who(), (std::vector<std::string>{"a"}));
}

TEST_F(CallbackTest, ACallbackAddedDuringDispatchWaitsForTheNextOne) {
    Add(a, publisher, "Modified");
    a->onCall = [&](KyrCallback) {
        if (calls.size() == 1) Add(b, publisher, "Modified");
    };
    EXPECT_EQ(KyrDispatchCallbacks(publisher, "Modified", notification), 1);
    calls.clear();
    EXPECT_EQ(KyrDispatchCallbacks(publisher, "Modified", notification), 2);
    EXPECT_EQ(Who(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(CallbackTest, RemovalNeedsTheSubscriberThatHoldsTheCallback) {
    KyrCallback id = Add(a, publisher, "Modified");
    EXPECT_EQ(RemoveCallback(b, publisher, id), S_FALSE);
    EXPECT_EQ(RemoveCallback(a, other, id), S_FALSE);
    EXPECT_EQ(RemoveCallback(a, publisher, 0), S_FALSE);
    EXPECT_TRUE(KyrSysIsCallbackRegistered(id));
    EXPECT_EQ(RemoveCallback(a, id), S_OK);
    EXPECT_EQ(RemoveCallback(a, id), S_FALSE);
}

TEST_F(CallbackTest, RemoveAllRemainingTakesOnlyTheSubscribersCallbacks) {
    Add(a, publisher, "Modified");
    Add(a, other, "Modified");
    Add(a, publisher, "Deleted");
    KyrCallback kept = Add(b, publisher, "Modified");
    EXPECT_EQ(KyrSysRemoveAllRemainingCallbacks(a, other), 1);
    EXPECT_EQ(KyrSysRemoveAllRemainingCallbacks(a), 2);
    EXPECT_EQ(KyrSysRemoveAllRemainingCallbacks(a), 0);
    EXPECT_TRUE(KyrSysIsCallbackRegistered(kept));
    EXPECT_EQ(KyrDispatchCallbacks(publisher, "Modified", notification), 1);
}

// A publisher reached through an extension is the object it extends.
class ExtendedPublisher : public KyrBaseUnknown {
    KyrDeclareClass;
};
KyrImplementClass(ExtendedPublisher, Implementation, KyrBaseUnknown, KyrNull);
class PublisherExtension : public KyrBaseUnknown {
    KyrDeclareClass;
};
KyrImplementClass(PublisherExtension, DataExtension, KyrBaseUnknown, KyrNull);

TEST_F(CallbackTest, AnExtensionPublishesForTheObjectItExtends) {
    ExtendedPublisher* object = new ExtendedPublisher;
    KyrBaseUnknown* extension =
        object->GetOrCreateExtension(PublisherExtension::MetaObject(), [] { return new PublisherExtension; });
    ASSERT_NE(extension, nullptr);
    ASSERT_EQ(extension->GetImpl(), object);
    Add(a, extension, "Deleted");
    EXPECT_EQ(KyrDispatchCallbacks(static_cast<KyrBaseUnknown*>(object), "Deleted", notification), 1);
    object->Release();
}

TEST_F(CallbackTest, APublisherThatGoesTakesEveryCallbackOnItWithIt) {
    KyrCallback onPublisher = Add(a, publisher, "Deleted");
    Add(b, publisher, "Modified");
    KyrCallback onOther = Add(c, other, "Deleted");
    EXPECT_EQ(KyrSysRemovePublisherCallbacks(publisher), 2);
    EXPECT_FALSE(KyrSysIsCallbackRegistered(onPublisher));
    EXPECT_TRUE(KyrSysIsCallbackRegistered(onOther));
    EXPECT_EQ(RemoveCallback(a, nullptr, onPublisher), S_FALSE);
    EXPECT_EQ(RemoveCallback(c, nullptr, onOther), S_OK);
}

TEST_F(CallbackTest, CallbacksBelongToTheSession) {
    KyrCallback id = Add(a, publisher, "Modified");
    {
        KyrHostSession fresh;
        EXPECT_FALSE(KyrSysIsCallbackRegistered(id));
        EXPECT_EQ(KyrDispatchCallbacks(publisher, "Modified", notification), 0);
    }
    EXPECT_TRUE(KyrSysIsCallbackRegistered(id));
}
}  // namespace
