// The host's dimension as an observer: on "DrwDimension" it answers the annotation observer and the view
// observers; told of a change it applies the strategy it gets to its own feature and records the notification.
#include "KyrAnnObserverUpdateStrategy.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// A strategy that records the objects it is applied to and answers the status it is given.
class RecordingStrategy : public KyrAnnObserverUpdateStrategy {
public:
    explicit RecordingStrategy(HRESULT status) : _status(status) {}
    HRESULT Apply(KyrBaseUnknown* object) override {
        applied.push_back(object);
        return _status;
    }
    std::vector<KyrBaseUnknown*> applied;

private:
    HRESULT _status;
};

class DimensionObserverStandInTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        ASSERT_EQ(S_OK, KyrDrwDimensionObserverStandIn::Attach());
        dimension = drawing.MakeFeature("DrwDimension");
        ASSERT_TRUE(dimension);
    }
    TestDrawing drawing;
    KyrISpecObject_var dimension;
};

TEST_F(DimensionObserverStandInTest, ADimensionAnswersTheObserversAndAnotherTypeDoesNot) {
    EXPECT_TRUE(KyrIAnnObserver_var(dimension.get()));
    EXPECT_TRUE(KyrIViewPlaneObserver_var(dimension.get()));
    EXPECT_TRUE(KyrIViewOperatorsObserver_var(dimension.get()));
    KyrISpecObject_var other = drawing.MakeFeature("TestFeature");
    EXPECT_FALSE(KyrIAnnObserver_var(other.get()));
    EXPECT_FALSE(KyrIViewPlaneObserver_var(other.get()));
    // Attaching again leaves what is attached.
    EXPECT_EQ(S_OK, KyrDrwDimensionObserverStandIn::Attach());
    EXPECT_TRUE(KyrIAnnObserver_var(dimension.get()));
}

TEST_F(DimensionObserverStandInTest, ANotificationAppliesItsStrategyToTheDimensionAndIsRecorded) {
    struct Case {
        HRESULT status;
    };
    for (const Case& c : {Case{S_OK}, Case{E_FAIL}}) {
        SCOPED_TRACE(c.status);
        KyrDrwDimensionNotifications().clear();
        RecordingStrategy strategy(c.status);
        KyrIAnnObserver_var observer(dimension.get());
        ASSERT_TRUE(observer);
        EXPECT_EQ(c.status, observer->Notify(&strategy));
        EXPECT_EQ(std::vector<KyrBaseUnknown*>{dimension->GetImpl()}, strategy.applied);
        ASSERT_EQ(1u, KyrDrwDimensionNotifications().size());
        EXPECT_EQ(dimension->GetImpl(), KyrDrwDimensionNotifications()[0].dimension);
        EXPECT_EQ(&strategy, KyrDrwDimensionNotifications()[0].strategy);
    }
}

TEST_F(DimensionObserverStandInTest, ANotificationWithoutStrategyIsRefusedAndRecorded) {
    KyrDrwDimensionNotifications().clear();
    KyrIAnnObserver_var observer(dimension.get());
    ASSERT_TRUE(observer);
    EXPECT_EQ(E_INVALIDARG, observer->Notify(nullptr));
    ASSERT_EQ(1u, KyrDrwDimensionNotifications().size());
    EXPECT_EQ(nullptr, KyrDrwDimensionNotifications()[0].strategy);
}
}  // namespace
