// The value of a constraint-driven dimension read into a description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "IDMLine2D.h"
#include "KyrAnnDescription.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrI2DWFGeometry.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "contracts/TestDimensionFixture.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"
#include "contracts/TestDimSubscriber.h"
#include "contracts/TestDimensionObjects.h"
#include "contracts/TestGeometryConnection.h"

namespace {
using Journal = std::vector<std::string>;
const KyrDrwDimBuildOrigin kFullUpdate = KyrDrwDimBuildOrigin(10);

class DimValueFromCst : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        TestConnectionData& data = TestGeometryConnection::Of(constraint.get());
        data.constraintType = 2;
        data.geometries = {Line(), Line()};
        data.onBuild = [] { TestDimSubscriber::Journal().push_back("Build"); };
        ASSERT_NO_FATAL_FAILURE(SetHolder(constraint.get()));
        TestDimensionObjects::SetValues(dimension.feature.get(), {12.5, 3.0});
    }
    void Subscribed(bool subscribed) {
        TestDimSubscriber::Attach();
        TestDimSubscriber::SetSubscribed(dimension.dimensionEarly.get(), subscribed);
    }
    static KyrBaseUnknown_var Line() { return MarkedElement<IDMLine2D>(IID_IDMLine2D); }
    std::pair<double, double> Values() const {
        std::pair<double, double> values;
        description.GetValue(values.first, values.second);
        return values;
    }

    KyrISpecObject_var constraint;
    KyrAnnDescription description;
};

TEST_F(DimValueFromCst, AFullUpdateBuildsTheConstraintWithTheSubscriberSuspended) {
    Subscribed(true);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(Journal({"Unsubscribe", "Build", "Subscribe"}), TestDimSubscriber::Journal());
    EXPECT_EQ(std::make_pair(12.5, 3.0), Values());
}

TEST_F(DimValueFromCst, AnUnsubscribedDimensionStaysSoAndARaisingBuildStillResubscribes) {
    Subscribed(false);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(Journal({"Build"}), TestDimSubscriber::Journal());

    TestDimSubscriber::Journal().clear();
    TestDimSubscriber::SetSubscribed(dimension.dimensionEarly.get(), true);
    TestGeometryConnection::Of(constraint.get()).onBuild = [] {
        KyrError::ThrowSmartPtr(new KyrError("the constraint cannot be solved"));
    };
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(Journal({"Unsubscribe", "Subscribe"}), TestDimSubscriber::Journal());
    EXPECT_EQ(std::make_pair(12.5, 3.0), Values());
}

TEST_F(DimValueFromCst, TheConstraintIsBuiltOnlyInAFullUpdateOnTwoLinesOutsideTheImpossibleUpdateState) {
    Subscribed(true);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(22)));
    TestGeometryConnection::Of(constraint.get()).geometries = {Line(),
                                                               MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry)};
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    TestGeometryConnection::Of(constraint.get()).geometries = {Line(), Line()};
    KyrAdopt(dimension.feature->AddAttribute("UpdateKO", KyrSpecKindInteger));
    KyrISpecAttrAccess_var access(dimension.feature.get());
    access->SetInteger(access->GetAttrKey("UpdateKO"), 1);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_TRUE(TestDimSubscriber::Journal().empty());
    EXPECT_EQ(0, TestGeometryConnection::Of(constraint.get()).builds);
    EXPECT_EQ(std::make_pair(12.5, 3.0), Values());
}

TEST_F(DimValueFromCst, WithoutSubscriberTheBuildIsRefused) {
    EXPECT_EQ(E_FAIL, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(0, TestGeometryConnection::Of(constraint.get()).builds);
    EXPECT_EQ(std::make_pair(0.0, 0.0), Values());
}

TEST_F(DimValueFromCst, MissingValuesAreZeroAndAFailedReadLeavesTheDescription) {
    TestDimensionObjects::SetValues(dimension.feature.get(), {4.0});
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(20)));
    EXPECT_EQ(std::make_pair(4.0, 0.0), Values());
    TestDimensionObjects::SetValues(dimension.feature.get(), {7.0, 8.0}, E_FAIL);
    EXPECT_EQ(E_FAIL, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(20)));
    EXPECT_EQ(std::make_pair(4.0, 0.0), Values());
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimServices::GetValueFromCst(nullptr, description, kFullUpdate));
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
