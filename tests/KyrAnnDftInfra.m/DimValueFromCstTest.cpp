// The value of a constraint-driven dimension read into a description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DimensionBuilder.h"
#include "IDMLine2D.h"
#include "KyrAnnDescription.h"
#include "KyrDrwDimServices.h"
#include "KyrIDrwDimValue.h"
#include "KyrError.h"
#include "KyrI2DWFGeometry.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "contracts/TestDimensionFixture.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"
#include "contracts/TestModelEvents.h"
#include "KyrDictionary.h"
#include "KyrDMGeometry2D.h"
#include "KyrIDrwSubscriber.h"
#include "contracts/TestDimensionObjects.h"
#include "contracts/TestGeometryConnection.h"

namespace {
using Journal = std::vector<std::string>;
const KyrDrwDimBuildOrigin kFullUpdate = KyrDrwDimBuildOrigin(10);

class DimValueFromCst : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        // The double stays: the tests count the constraint's builds and give it two value parameters.
        constraint = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
        TestConnectionData& data = TestGeometryConnection::Of(constraint.get());
        data.constraintType = 2;
        data.geometries = {Line(), Line()};
        // The build records whether the early object's subscriber was subscribed while it ran.
        data.onBuild = [this] { journal.push_back(EarlySubscribed() ? "Build subscribed" : "Build"); };
        ASSERT_NO_FATAL_FAILURE(SetHolder(constraint.get()));
        // A chamfer, whose values are its constraint's.
        SetDimType(14);
        TestGeometryConnection::SetValueParameters(constraint.get(), {12.5, 3.0});
    }
    void Subscribed(bool subscribed) {
        if (subscribed) {
            ASSERT_NE(0, TestModelEvents::SubscribeEarly(dimension.dimensionEarly.get()));
        } else {
            KyrIDrwSubscriber_var(dimension.dimensionEarly.get())->Unsubscribe();
        }
    }
    bool EarlySubscribed() {
        KyrIDrwSubscriber_var subscriber(dimension.dimensionEarly.get());
        return subscriber && subscriber->IsSubscribed() != 0;
    }
    // A 2D line, which the early object's subscriber watches.
    static KyrBaseUnknown_var Line() {
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {0, 5}))));
    }
    std::pair<double, double> Values() const {
        std::pair<double, double> values;
        description.GetValue(values.first, values.second);
        return values;
    }

    KyrISpecObject_var constraint;
    KyrAnnDescription description;
    Journal journal;
};

TEST_F(DimValueFromCst, AFullUpdateBuildsTheConstraintWithTheSubscriberSuspended) {
    Subscribed(true);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(Journal({"Build"}), journal);
    EXPECT_TRUE(EarlySubscribed());
    EXPECT_EQ(std::make_pair(12.5, 3.0), Values());
}

TEST_F(DimValueFromCst, AnUnsubscribedDimensionStaysSoAndARaisingBuildStillResubscribes) {
    Subscribed(false);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(Journal({"Build"}), journal);
    EXPECT_FALSE(EarlySubscribed());

    journal.clear();
    Subscribed(true);
    TestGeometryConnection::Of(constraint.get()).onBuild = [] {
        KyrError::ThrowSmartPtr(new KyrError("the constraint cannot be solved"));
    };
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(EarlySubscribed());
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
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(0, TestGeometryConnection::Of(constraint.get()).builds);
    EXPECT_EQ(std::make_pair(12.5, 3.0), Values());
}

TEST_F(DimValueFromCst, WithoutSubscriberTheBuildIsRefused) {
    // The early object answers no subscriber in this session.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "KyrDrwDimensionEarly", IID_KyrIDrwSubscriber, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    EXPECT_EQ(E_FAIL, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(0, TestGeometryConnection::Of(constraint.get()).builds);
    EXPECT_EQ(std::make_pair(0.0, 0.0), Values());
}

TEST_F(DimValueFromCst, MissingValuesAreZero) {
    TestGeometryConnection::SetValueParameters(constraint.get(), {4.0});
    description.SetValue(7.0, 8.0);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(20)));
    EXPECT_EQ(std::make_pair(4.0, 0.0), Values());
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimServices::GetValueFromCst(nullptr, description, kFullUpdate));
    EXPECT_TRUE(Checks().empty());
}

// A dimension that answers no local model reads nothing: a failed check, the description as it was.
TEST_F(DimValueFromCst, WithoutLocalModelNothingIsRead) {
    TestDimensionObjects::WithoutLocalModel();
    description.SetValue(4.0, 0.0);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(20)));
    EXPECT_EQ(std::make_pair(4.0, 0.0), Values());
    EXPECT_EQ(1u, Checks().size());
}

// A dimension other than a chamfer gives its value object's value; a chamfer whose constraint has a parameter of
// value 0.0 falls back to it too.
TEST_F(DimValueFromCst, WithoutConstraintValuesTheValueObjectGivesTheValue) {
    asDimension->GetValue()->SetValue(42.0);
    SetDimType(0);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(20)));
    EXPECT_EQ(std::make_pair(42.0, 0.0), Values());
    SetDimType(14);
    TestGeometryConnection::SetValueParameters(constraint.get(), {0.0, 3.0});
    asDimension->GetValue()->SetValue(43.0);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(20)));
    EXPECT_EQ(std::make_pair(43.0, 0.0), Values());
}
}  // namespace
