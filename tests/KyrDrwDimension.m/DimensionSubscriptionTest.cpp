// The subscription of a dimension feature: its connectors, its activity, its view's plane and operators and the
// begin-point reference of its foreshortened dimension line; a change of its activity rebuilds it while subscribed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnObserverUpdateStrategy.h"
#include "KyrAnnReferenceObservable.h"
#include "KyrAnnModelToolbox.h"
#include "KyrAnnServices.h"
#include "KyrDictionary.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwActivitySubscription.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimSubscription.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "ForeshortenFixture.h"
#include "KyrDrwForshortenServices.h"
#include "KyrI2DLine.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnDeletionObservable.h"
#include "KyrIAnnModificationObservable.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIViewOperatorsObservable.h"
#include "KyrIViewPlaneObservable.h"
#include "KyrModify.h"
#include "KyrParmNotification.h"
#include "KyrPnxParm.h"
#include "KyrRegistration.h"
#include "KyrSpecNewEvents.h"
#include "KyrSpecObject.h"
#include "TestElements.h"
#include "contracts/TestDimensionFixture.h"
#include "ConstraintDRW.h"
#include "contracts/TestModelEvents.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimSubscription";

// The list lives in the session's state, so connectors and the observables made by a factory reach
// the same one without being handed it. Tests compare the whole list without clearing it first, so
// it has to be empty when a test begins.
std::vector<std::string>& Journal() {
    struct State : KyrSessionState {
        std::vector<std::string> journal;
    };
    return KyrHostSession::State<State>().journal;
}

// Compares by address with the one connector strategy; any other pointer, null included, reads as
// "link".
std::string StrategyName(KyrAnnObserverUpdateStrategy* strategy) {
    return strategy == KyrAnnObserverUpdateStrategy::GetConnectorStrategy() ? "connector" : "link";
}

// A connector with a subscription of its own: it records its calls and answers the status it is given.
class SubscribingConnector : public KyrDrwConnector, public KyrIDrwSubscriber {
public:
    explicit SubscribingConnector(std::string name) : KyrDrwConnector(1), _name(std::move(name)) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        // The cast picks the subscriber part of the object. With two bases its address can differ
        // from that of the connector part, and a void pointer keeps no type to correct it later.
        if (iid == IID_KyrIDrwSubscriber) return static_cast<KyrIDrwSubscriber*>(this);
        return KyrDrwConnector::QueryOwnInterface(iid);
    }
    // The call is recorded before the status is looked at, so a refused call still shows in the
    // journal, while the flag changes on success alone. With E_FAIL, "first Subscribe" is recorded
    // and subscribed stays 0.
    HRESULT Subscribe() override {
        Journal().push_back(_name + " Subscribe");
        if (SUCCEEDED(status)) subscribed = 1;
        return status;
    }
    HRESULT Unsubscribe() override {
        Journal().push_back(_name + " Unsubscribe");
        if (SUCCEEDED(status)) subscribed = 0;
        return status;
    }
    int IsSubscribed() override { return subscribed; }

    // Answered by both Subscribe and Unsubscribe; a test sets it beforehand to make the connector
    // refuse.
    HRESULT status = S_OK;
    int subscribed = 0;

private:
    std::string _name;
};

// The observables of a view's legacy services: each attach and detach recorded.
class RecordingObservables : public KyrIViewPlaneObservable, public KyrIViewOperatorsObservable {
public:
    // The overloads differ in the observer's type, which lets one class serve both interfaces. The
    // observer is not kept, so these observables never call back.
    HRESULT AttachObserver(KyrIViewPlaneObserver*) override { return RecordView("plane attach"); }
    HRESULT DetachObserver(KyrIViewPlaneObserver*) override { return RecordView("plane detach"); }
    HRESULT AttachObserver(KyrIViewOperatorsObserver*) override { return RecordView("operators attach"); }
    HRESULT DetachObserver(KyrIViewOperatorsObserver*) override { return RecordView("operators detach"); }

private:
    HRESULT RecordView(const char* what) {
        Journal().push_back(what);
        return S_OK;
    }
};

template <class I>
void AttachObservable(const char* lateType) {
    // The factory captures nothing and makes a new object at each call. Which instance is used
    // does not matter, because their calls all end in the shared journal.
    KyrDictionary::AttachFake(
        lateType, I::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new RecordingObservables); },
        &KyrCastTo<I, RecordingObservables>);
}

class DimensionSubscription : public TestDimensionFixture {
protected:
    // The base comes first because the dimension and the model used here are its own. The checks
    // are cleared last, so that reports raised while setting up do not count in a test that
    // compares the whole list.
    void SetUp() override {
        TestDimensionFixture::SetUp();
        // A 2D constraint whose elements are the connectors added.
        cst = KyrAdopt(new ConstraintDRW("Constraint.1", 2));
        constraint = KyrISpecObject_var(static_cast<KyrSpecObject*>(cst.get()));
        SetHolder(constraint.get());
        // A type for which connectors are subscribed, unlike 0 and 6.
        model->SetCreationType(1);
        subscriber = KyrIDrwSubscriber_var(dimension.feature.get());
        ASSERT_TRUE(subscriber);
        ClearChecks();
    }
    // The handles are let go before the base tears down what they were made with.
    void TearDown() override {
        points.clear();
        subscriber = nullptr;
        constraint = nullptr;
        cst = nullptr;
        TestDimensionFixture::TearDown();
    }

    KyrSmartPtr<SubscribingConnector> AddConnector(const std::string& name) {
        auto connector = KyrAdopt(new SubscribingConnector(name));
        // Tested before the increment: with two elements set a third passes, and a fourth is
        // reported. A fatal assertion cannot be used here, since the method returns a value.
        EXPECT_LT(elements, 3) << "a constraint holds three elements";
        // Elements are numbered from 1, and the count is shared with OnTwoPoints, so connectors
        // and points never take the same place.
        cst->SetCstElement(++elements, static_cast<KyrIDrwConnector*>(connector.get()));
        return connector;
    }
    // The constraint on two points of the view: the dimension can then be fully built, and each build dispatches
    // the same (a sketch constraint is the dimension's geometry connection, so without elements the dimension is
    // unavailable and only its first build marks it so).
    void OnTwoPoints() {
        for (const KyrMathPoint2D& at : {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(40.0, 0.0)}) {
            auto point = KyrAdopt(new KyrDMPoint2D(at));
            // The handle is kept in the fixture because the local pointer ends with each round.
            points.emplace_back(static_cast<KyrI2DWFGeometry*>(point.get()));
            // A fatal assertion leaves just this method, which is why callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(S_OK, cst->SetCstElement(++elements, points.back().get()));
        }
    }
    // A parameter of the dimension by that name, changed.
    int ChangeParameter(const char* name) {
        // The parameter is made for this call alone. The result is read by the tests as the number
        // of subscriptions reached: 1 while the activity is connected, 0 after an unsubscription.
        auto parameter = KyrAdopt(new KyrPnxParm("TestParameter", name, 1.0));
        return KyrDrwActivitySubscription::NotifyParameterChange(dimension.feature.get(),
                                                                 static_cast<KyrIPnxParm*>(parameter.get()));
    }
    // The modifications the dimension dispatched in the session: each build of its model dispatches them.
    size_t Modifications() const {
        // The count grows over the whole session, so a single value says little; tests compare two
        // of them.
        size_t count = 0;
        for (KyrBaseUnknown* object : KyrAnnModelToolbox::DispatchedFor("Modify"))
            if (object == dimension.feature.get()) ++count;
        return count;
    }
    // What one full build of the dimension's model dispatches.
    size_t OneBuild() const {
        // This builds for real and so raises the count itself: 3 before and 5 after gives 2. Take
        // any baseline after this call, not before it.
        const size_t before = Modifications();
        model->Build(10);
        return Modifications() - before;
    }

    KyrISpecObject_var constraint;
    KyrSmartPtr<ConstraintDRW> cst;
    int elements = 0;  // the constraint's elements set
    std::vector<KyrBaseUnknown_var> points;
    KyrIDrwSubscriber_var subscriber;
};

TEST_F(DimensionSubscription, ConnectorsAreSubscribedOnceAndTheActivityConnectedOnce) {
    auto first = AddConnector("first"), second = AddConnector("second");
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    EXPECT_EQ(1, subscriber->IsSubscribed());
    // Subscribing again succeeds and adds nothing to the journal.
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    EXPECT_EQ((std::vector<std::string>{"first Subscribe", "second Subscribe"}), Journal());
    // One connection: a change reaches the subscription once.
    EXPECT_EQ(1, ChangeParameter("Activity"));
    EXPECT_TRUE(Checks().empty());

    Journal().clear();
    ASSERT_EQ(S_OK, subscriber->Unsubscribe());
    EXPECT_EQ(0, subscriber->IsSubscribed());
    EXPECT_EQ((std::vector<std::string>{"first Unsubscribe", "second Unsubscribe"}), Journal());
    EXPECT_EQ(0, ChangeParameter("Activity"));
}

TEST_F(DimensionSubscription, CreationTypesZeroAndSixHaveNoConnectors) {
    // The connector is really set on the constraint, so an empty journal comes from the creation
    // type and not from a lack of elements.
    auto connector = AddConnector("connector");
    for (int creationType : {0, 6}) {
        SCOPED_TRACE(creationType);
        model->SetCreationType(creationType);
        EXPECT_EQ(S_OK, subscriber->Subscribe());
        EXPECT_EQ(S_OK, subscriber->Unsubscribe());
        EXPECT_TRUE(Journal().empty());
    }
}

TEST_F(DimensionSubscription, ARefusingConnectorStopsTheLoopAndFailsTheSubscription) {
    auto first = AddConnector("first"), second = AddConnector("second");
    first->status = E_FAIL;
    // The connector's own E_FAIL is not passed on; the caller sees E_UNEXPECTED.
    EXPECT_EQ(E_UNEXPECTED, subscriber->Subscribe());
    EXPECT_EQ(0, subscriber->IsSubscribed());
    EXPECT_EQ((std::vector<std::string>{"first Subscribe"}), Journal());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}, {"BOOL IS FALSE", "", kSource}}), Checks());
    // What was made is kept: the activity is connected, though the dimension does not count as subscribed.
    const size_t before = Modifications();
    EXPECT_EQ(1, ChangeParameter("Activity"));
    EXPECT_EQ(before, Modifications());
}

TEST_F(DimensionSubscription, OnlyAnActivityParameterRebuildsASubscribedDimension) {
    struct Case {
        const char* name;
        bool rebuilds;
    };
    ASSERT_NO_FATAL_FAILURE(OnTwoPoints());
    const size_t build = OneBuild();
    ASSERT_LT(0u, build);
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    // The name after the last backslash must match in full, so "ActivityX" fails with or without a
    // path. A backslash with nothing before it is not taken as a path, so "\Activity" does not
    // match either.
    for (const Case& c : {Case{"a\\b\\Activity", true}, Case{"InactivationFlag", true}, Case{"Activity", true},
                          Case{"ActivityX", false}, Case{"a\\ActivityX", false}, Case{"\\Activity", false},
                          Case{"Other", false}}) {
        SCOPED_TRACE(c.name);
        const size_t before = Modifications();
        ChangeParameter(c.name);
        // A match must add exactly one build's worth, which also catches a change that rebuilds
        // twice.
        EXPECT_EQ(before + (c.rebuilds ? build : 0), Modifications());
    }
}

TEST_F(DimensionSubscription, NotificationsBeforeSubscribingOrOfAnotherKindRebuildNothing) {
    ASSERT_NO_FATAL_FAILURE(OnTwoPoints());
    // A null notification has to be tolerated as well.
    subscriber->OnNotification("event", nullptr, nullptr, nullptr, 0);
    auto parameter = KyrAdopt(new KyrPnxParm("TestParameter", "Activity", 1.0));
    auto change = KyrAdopt(new KyrParmNotification(static_cast<KyrIPnxParm*>(parameter.get())));
    const size_t build = OneBuild();
    ASSERT_LT(0u, build);
    const size_t before = Modifications();
    // The same notification rebuilds further down, so here it is the missing subscription that
    // holds it back.
    subscriber->OnNotification("event", nullptr, change.get(), nullptr, 0);
    EXPECT_EQ(before, Modifications());

    ASSERT_EQ(S_OK, subscriber->Subscribe());
    auto other = KyrAdopt(new KyrNotification);
    subscriber->OnNotification("event", nullptr, other.get(), nullptr, 0);
    // The baseline dates from before Subscribe, so this also shows that subscribing does not
    // itself rebuild.
    EXPECT_EQ(before, Modifications());
    subscriber->OnNotification("event", nullptr, change.get(), nullptr, 0);
    EXPECT_EQ(before + build, Modifications());
    // After an unsubscription nothing again.
    ASSERT_EQ(S_OK, subscriber->Unsubscribe());
    subscriber->OnNotification("event", nullptr, change.get(), nullptr, 0);
    EXPECT_EQ(before + build, Modifications());
}

TEST_F(DimensionSubscription, TheViewsPlaneAndOperatorsAreObservedThroughItsLegacyServices) {
    AttachObservable<KyrIViewPlaneObservable>("View");
    AttachObservable<KyrIViewOperatorsObservable>("View");
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    ASSERT_EQ(S_OK, subscriber->Unsubscribe());
    // Plane comes before operators in both directions; detaching does not reverse the order. The
    // constraint has no elements here, so no connector entries mix in.
    EXPECT_EQ((std::vector<std::string>{"plane attach", "operators attach", "plane detach", "operators detach"}),
              Journal());
}

// The observables of the reference, started while the dimension is subscribed: a 2D line's two, a connector's
// modification observable alone; a modification then reaches the dimension with the strategy of its kind.
TEST_F(DimensionSubscription, TheBeginPointReferenceIsObservedByKind) {
    struct Case {
        const char* lateType;
        bool technoLink;
        bool deletion;
        const char* strategy;
    };
    TestModelEvents::Attach("2DLine");
    TestModelEvents::Attach("DrwConnector");
    AttachBeginPointReferenceElements();
    for (const Case& c : {Case{"2DLine", false, true, "link"}, Case{"DrwConnector", false, false, "connector"},
                          Case{"DrwConnector", true, false, "link"}}) {
        SCOPED_TRACE(std::string(c.lateType) + (c.technoLink ? " link" : ""));
        KyrDrwDimensionNotifications().clear();
        KyrISpecObject_var reference = drawing.MakeFeature(c.lateType);
        if (c.technoLink) KyrAnnServices::SetTechnoLinkCntr(reference.get(), 1);
        // The reference is stored before subscribing, since Subscribe is what starts its
        // observables.
        ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), reference.get()));
        ASSERT_EQ(S_OK, subscriber->Subscribe());
        auto* modification = dynamic_cast<KyrAnnReferenceObservable<KyrIAnnModificationObservable>*>(
            KyrIAnnModificationObservable_var(reference.get()).get());
        ASSERT_NE(nullptr, modification);
        // A callback other than zero means the observable is started; it must be back at zero
        // after Unsubscribe.
        EXPECT_NE(0, modification->GetCallback());
        auto* deletion = dynamic_cast<KyrAnnReferenceObservable<KyrIAnnDeletionObservable>*>(
            KyrIAnnDeletionObservable_var(reference.get()).get());
        // The cast of a null pointer gives null, so a reference without a deletion observable
        // lands here as "none" and still subscribes.
        EXPECT_EQ(c.deletion, deletion != nullptr);
        if (deletion) {
            EXPECT_NE(0, deletion->GetCallback());
        }

        // A plain connector is modified through its updates, the others through their model events.
        auto modify = KyrAdopt(new KyrModify(IID_KyrISpecObject));
        // True for the second case alone: the 2D line has deletion set and the third case has
        // technoLink set.
        if (!c.technoLink && !c.deletion) {
            KyrDispatchCallbacks(static_cast<KyrBaseUnknown*>(reference.get()), KyrSpecNewEvents::UpdateEvent(),
                                 modify.get());
        } else {
            TestModelEvents::Send(reference.get(), modify.get());
        }
        // Fatal because the next line reads the first entry. The list was cleared at the start of
        // the round, so one entry means one notification for this change.
        ASSERT_EQ(1u, KyrDrwDimensionNotifications().size());
        EXPECT_EQ(c.strategy, StrategyName(KyrDrwDimensionNotifications()[0].strategy));

        // Ends the round unsubscribed, so that the next Subscribe starts on the new reference
        // instead of being taken as a repeat.
        ASSERT_EQ(S_OK, subscriber->Unsubscribe());
        EXPECT_EQ(0, modification->GetCallback());
        if (deletion) {
            EXPECT_EQ(0, deletion->GetCallback());
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionSubscription, AReferenceWithoutModificationObservableFailsTheSubscription) {
    AttachBeginPointReferenceElements();
    KyrISpecObject_var reference = drawing.MakeFeature("TestConnectorFeature");
    ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), reference.get()));
    // A missing deletion observable is accepted in the test above, but a missing modification
    // observable fails the whole subscription.
    EXPECT_EQ(E_UNEXPECTED, subscriber->Subscribe());
    EXPECT_EQ(0, subscriber->IsSubscribed());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}, {"BOOL IS FALSE", "", kSource}}),
              Checks());
}

TEST_F(DimensionSubscription, AttachingWithoutDimensionIsRefused) {
    // Both calls are static and need no subscription. Each refuses null with one report, whose
    // text is empty, unlike the "NULL handler" of a missing observable.
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimSubscription::ObserveBeginingPointReference(nullptr));
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimSubscription::StopObservingBeginingPointReference(nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}, {"ON POINTER ", "", kSource}}), Checks());
}
}  // namespace
