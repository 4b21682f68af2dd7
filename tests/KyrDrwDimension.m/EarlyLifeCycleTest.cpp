// The removal of a dimension early object: its subscriptions end first; detached from its dimension, it takes
// the geometry connection it is bound to with it.
#include "KyrDelete.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwSubscriber.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecObject.h"
#include "LifeCycleObject.h"
#include "contracts/TestDimensionFixture.h"
#include "contracts/TestModelEvents.h"
#include "KyrDMGeometry2D.h"
#include "CCPTestDoubles.h"
#include "IDMPoint2D.h"
#include "KyrI2DPoint.h"
#include "SketchConstraint.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimensionEarlyLifeCycleObject";
constexpr const char* kPoint = "TestRemovedPoint";
class Point2D : public IDMPoint2D {};
class Point : public KyrI2DPoint {};

// The removed state is asked of the implementation class, so the object behind the interface is
// cast to it. The cast gives null for any other implementation.
KyrSpecObject* Impl(KyrBaseUnknown* object) {
    return dynamic_cast<KyrSpecObject*>(object->GetImpl());
}
// Sends a deletion from the element and returns what the sending gives back. The last test reads 0
// as nobody having received it.
int SendDelete(KyrBaseUnknown* element) {
    KyrSmartPtr<KyrDelete> deleted = KyrAdopt(new KyrDelete);
    return TestModelEvents::Send(element, deleted.get());
}
}  // namespace

// Starts each test with a dimension bound to a sketch constraint on one line. Whether the early
// object is then detached, and which flag remove gets, decides what happens to that constraint.
class EarlyLifeCycleTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        // The interfaces are attached to the type by name, before any point of that type is made.
        ASSERT_EQ(S_OK, TestModelEvents::Attach(kPoint));
        ASSERT_EQ(S_OK, (ccp::Attach<IDMPoint2D, Point2D>(kPoint)));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrI2DPoint, Point>(kPoint)));
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        // The view's 2D sketch constraint on a line, the dimension's geometry connection.
        connection = MakeSketchConstraint(
            drawing, 0,
            {KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {0, 5}))))});
        ASSERT_TRUE(connection);
        SetHolder(connection.get());
        lifeCycle = LifeCycleObject_var(dimension.dimensionEarly.get());
        ASSERT_TRUE(lifeCycle != nullptr);
    }
    // The test's own handles are released before the base takes down the objects they refer to.
    void TearDown() override {
        lifeCycle = nullptr;
        connection = nullptr;
        TestDimensionFixture::TearDown();
    }
    // Takes the early object out of its dimension.
    void Detach() {
        // The attribute is unset on the dimension's side, then the early object is asked for its
        // father to confirm it. A failed assertion leaves only this function, which is why the
        // callers wrap the call.
        ASSERT_EQ(S_OK, access->UnsetAttributeValue(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly()));
        KyrISpecObject_var early(dimension.dimensionEarly.get());
        ASSERT_TRUE(KyrAdopt(early->GetFather()) == nullptr);
    }
    bool EarlyRemoved() { return Impl(dimension.dimensionEarly.get())->IsRemoved(); }
    int Subscribed() { return KyrIDrwSubscriber_var(dimension.dimensionEarly.get())->IsSubscribed(); }

    KyrISpecObject_var connection;
    LifeCycleObject_var lifeCycle;
};

TEST_F(EarlyLifeCycleTest, ARemovalWithAFlagEndsTheSubscriptionsAndLeavesTheConnection) {
    // Subscribed beforehand, since the later check for 0 would prove nothing on an object that
    // never was.
    ASSERT_NE(0, TestModelEvents::SubscribeEarly(dimension.dimensionEarly.get()));
    ASSERT_NO_FATAL_FAILURE(Detach());
    lifeCycle->remove(1);
    EXPECT_EQ(0, Subscribed());
    EXPECT_TRUE(EarlyRemoved());
    EXPECT_FALSE(Impl(connection.get())->IsRemoved());
    // The connection is not just alive but untouched: it still counts its one component, and
    // element 1 is still the line.
    EXPECT_EQ(1, KyrIAnnGeometryConnection_var(connection.get())->GetComponentCount());
    EXPECT_TRUE(KyrICst_var(connection.get())->GetCstElement(1));
    EXPECT_TRUE(Checks().empty());
}

// The same detached object as in the test before, but with flag 0 and no subscription: now the
// connection goes too.
TEST_F(EarlyLifeCycleTest, ADetachedEarlyObjectDeletesItsEmptiedConnectionFirst) {
    ASSERT_NO_FATAL_FAILURE(Detach());
    lifeCycle->remove(0);
    EXPECT_TRUE(Impl(connection.get())->IsRemoved());
    // Emptied: the constraint holds no element any more.
    KyrICst_var emptied(connection.get());
    // The handle still reaches the removed constraint, so its elements can be checked. Element 1
    // held the line before the removal.
    for (int index = 1; index <= 3; ++index) EXPECT_FALSE(emptied->GetCstElement(index)) << index;
    EXPECT_TRUE(EarlyRemoved());
    EXPECT_TRUE(Checks().empty());
}

// Without the detachment the wrong order is reported, but the early object is removed all the
// same. Its connection is left alone.
TEST_F(EarlyLifeCycleTest, AnEarlyObjectStillInItsDimensionIsAnInvalidSequenceButGoes) {
    lifeCycle->remove(0);
    EXPECT_TRUE(EarlyRemoved());
    EXPECT_FALSE(Impl(connection.get())->IsRemoved());
    const std::vector<CheckReport> expected{{"", "Invalid Remove sequence", kSource}};
    EXPECT_EQ(expected, Checks());
}

// Here the removal is given up: the linked object has no geometry connection interface, so neither
// it nor the early object is removed.
TEST_F(EarlyLifeCycleTest, ALinkThatIsNoGeometryConnectionKeepsTheEarlyObject) {
    KyrISpecObject_var other = drawing.MakeFeature("TestPlainFeature", nullptr, false);
    ASSERT_NO_FATAL_FAILURE(SetHolder(other.get()));
    ASSERT_NO_FATAL_FAILURE(Detach());
    lifeCycle->remove(0);
    EXPECT_FALSE(EarlyRemoved());
    EXPECT_FALSE(Impl(other.get())->IsRemoved());
    const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}};
    EXPECT_EQ(expected, Checks());
}

// A generated dimension's first unsubscription gives up only its external input: the removal unsubscribes it
// again, so that no deletion of its limiting points reaches it afterwards.
TEST_F(EarlyLifeCycleTest, ARemovedGeneratedDimensionHearsNothingMore) {
    SetDimType(2);
    // The constraint link set up by the fixture is emptied, so that the dimension depends on its
    // generating element and its limiting point only.
    SetHolder(nullptr);
    auto info = KyrAdopt(new KyrDftGenDimInfoStandIn);
    KyrISpecObject_var generating = drawing.MakeFeature("TestPlainFeature", nullptr, false);
    info->firstElement = generating.get();
    ASSERT_EQ(S_OK, drwModel->SetGenDimInfo(info.get()));
    KyrISpecObject_var point = drawing.MakeFeature(kPoint, nullptr, false);
    KyrListValKyrBaseUnknown_var limits;
    limits.Append(KyrBaseUnknown_var(point.get()));
    ASSERT_EQ(S_OK, model->SetLimitingElements(limits, 1));
    // Subscribing comes after the generating element and the limits are set, as these are what the
    // dimension is to listen to.
    ASSERT_EQ(S_OK, KyrIDrwSubscriber_var(dimension.dimensionEarly.get())->Subscribe());
    ASSERT_EQ(1, Subscribed());

    lifeCycle->remove(1);
    EXPECT_EQ(0, Subscribed());
    // The deletion is sent after the removal. A subscription to the point left over from the first
    // unsubscription would show up here as a result other than 0.
    EXPECT_EQ(0, SendDelete(point.get()));
}
