// The test doubles that keep records by object address forget a feature's records when it is removed, so that a
// long session does not keep them and an object made later at the same address starts afresh; a feature that is
// not removed keeps its records.
#include <gtest/gtest.h>

#include "KyrIDrwTextProperties.h"
#include "KyrISpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimSystem.h"
#include "contracts/TestDimTextProperties.h"
#include "contracts/TestDrivingDimension.h"

namespace {
class RecordsOfRemovedFeatures : public VelmoraTest {
protected:
    TestDrawing drawing;
};

TEST_F(RecordsOfRemovedFeatures, ARemovedFeaturesRecordsAreForgottenAndAKeptOnesStay) {
    KyrISpecObject_var removed = drawing.MakeFeature("TestPlainFeature", "removed", false);
    KyrISpecObject_var kept = drawing.MakeFeature("TestPlainFeature", "kept", false);
    for (KyrISpecObject* feature : {removed.get(), kept.get()}) {
        TestDrivingDimension::Of(feature).drivingValue = 7.0;
        TestDimSystem::Of(feature).lineUps.push_back(3);
        TestDimTextProperties::Of(feature).fontSize = 9.0;
    }
    removed->remove();
    EXPECT_EQ(0.0, TestDrivingDimension::Of(removed.get()).drivingValue);
    EXPECT_TRUE(TestDimSystem::Of(removed.get()).lineUps.empty());
    EXPECT_EQ(3.5, TestDimTextProperties::Of(removed.get()).fontSize);
    EXPECT_EQ(7.0, TestDrivingDimension::Of(kept.get()).drivingValue);
    EXPECT_EQ(std::vector<int>{3}, TestDimSystem::Of(kept.get()).lineUps);
    EXPECT_EQ(9.0, TestDimTextProperties::Of(kept.get()).fontSize);
}

// Feature after feature, each starts without records and its records go with its removal.
TEST_F(RecordsOfRemovedFeatures, ARecordMadeAgainIsForgottenWithItsOwnFeature) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        KyrISpecObject_var feature = drawing.MakeFeature("TestPlainFeature", nullptr, false);
        EXPECT_EQ(0.0, TestDrivingDimension::Of(feature.get()).drivingValue);
        TestDrivingDimension::Of(feature.get()).drivingValue = 1.0 + round;
        feature->remove();
        EXPECT_EQ(0.0, TestDrivingDimension::Of(feature.get()).drivingValue);
    }
}

// A dimension withheld from the text-properties double is no longer once removed; one kept stays withheld.
TEST_F(RecordsOfRemovedFeatures, AWithheldDimensionIsForgottenWithItsRemoval) {
    TestDimTextProperties::Attach();
    KyrISpecObject_var dimension = drawing.MakeFeature("DrwDimension", nullptr, false);
    ASSERT_TRUE(KyrIDrwTextProperties_var(dimension.get()));
    TestDimTextProperties::Withhold(dimension.get());
    EXPECT_FALSE(KyrIDrwTextProperties_var(dimension.get()));
    KyrISpecObject_var other = drawing.MakeFeature("DrwDimension", nullptr, false);
    TestDimTextProperties::Withhold(other.get());
    dimension->remove();
    EXPECT_TRUE(KyrIDrwTextProperties_var(dimension.get()));
    // The kept one stays withheld.
    EXPECT_FALSE(KyrIDrwTextProperties_var(other.get()));
}
}  // namespace
