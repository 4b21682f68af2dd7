// The value of a constraint-driven dimension read into a description.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ChamferConstraint.h"
#include "DimensionBuilder.h"
#include "KyrHostSession.h"
#include "KyrIBuild.h"
#include "KyrRegistration.h"
#include "KyrICst.h"
#include "KyrSpecObject.h"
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

namespace {
using Journal = std::vector<std::string>;
const KyrDrwDimBuildOrigin kFullUpdate = KyrDrwDimBuildOrigin(10);

struct BuildState : KyrSessionState {
    std::function<void()> onBuild;
};
// No real constraint's build shows whether the dimension's subscriber was suspended while it ran, nor raises on
// demand: this build extension of the view's sketch constraints, declared here, runs what the test sets.
class ObservedBuild : public KyrIBuild {
public:
    HRESULT Build() override {
        if (auto& run = KyrHostSession::State<BuildState>().onBuild) run();
        return S_OK;
    }
};

class DimValueFromCst : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        ASSERT_EQ(S_OK,
                  KyrDictionary::AttachFake(
                      "ConstraintDRW", IID_KyrIBuild, [] { return static_cast<KyrBaseUnknown*>(new ObservedBuild); },
                      &KyrCastTo<KyrIBuild, ObservedBuild>));
        // The view's driving chamfer constraint on two lines, with a length and an angle (a chamfer's values are
        // its constraint's).
        constraint = MakeChamferConstraint(drawing, true, lines);
        ASSERT_TRUE(constraint);
        ASSERT_NO_FATAL_FAILURE(SetChamferParameters(constraint.get(), {kLength, kAngle}));
        // The build records whether the early object's subscriber was subscribed while it ran.
        OnBuild([this] { journal.push_back(EarlySubscribed() ? "Build subscribed" : "Build"); });
        ASSERT_NO_FATAL_FAILURE(SetHolder(constraint.get()));
        SetDimType(14);
        builtBefore = KyrSpecObject::FromComponent(constraint.get())->BuildCount();
    }
    void TearDown() override {
        OnBuild(nullptr);
        TestDimensionFixture::TearDown();
    }
    static void OnBuild(std::function<void()> run) { KyrHostSession::State<BuildState>().onBuild = std::move(run); }
    // The constraint's builds since the set-up.
    int Builds() const { return KyrSpecObject::FromComponent(constraint.get())->BuildCount() - builtBefore; }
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
    std::pair<double, double> Values() const {
        std::pair<double, double> values;
        description.GetValue(values.first, values.second);
        return values;
    }

    static constexpr double kLength = 0.0125, kAngle = 0.3;
    std::vector<KyrBaseUnknown_var> lines;
    KyrISpecObject_var constraint;
    int builtBefore = 0;
    KyrAnnDescription description;
    Journal journal;
};

TEST_F(DimValueFromCst, AFullUpdateBuildsTheConstraintWithTheSubscriberSuspended) {
    Subscribed(true);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(Journal({"Build"}), journal);
    EXPECT_EQ(1, Builds());
    EXPECT_TRUE(EarlySubscribed());
    EXPECT_EQ(std::make_pair(kLength, kAngle), Values());
}

TEST_F(DimValueFromCst, AnUnsubscribedDimensionStaysSoAndARaisingBuildStillResubscribes) {
    Subscribed(false);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(Journal({"Build"}), journal);
    EXPECT_FALSE(EarlySubscribed());

    journal.clear();
    Subscribed(true);
    OnBuild([] { KyrError::ThrowSmartPtr(new KyrError("the constraint cannot be solved")); });
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(EarlySubscribed());
    EXPECT_EQ(std::make_pair(kLength, kAngle), Values());
}

TEST_F(DimValueFromCst, TheConstraintIsBuiltOnlyInAFullUpdateOnTwoLinesOutsideTheImpossibleUpdateState) {
    Subscribed(true);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(22)));
    // Its edge replaced by 2D geometry that is no line.
    KyrICst_var cst(constraint.get());
    ASSERT_EQ(S_OK, cst->SetCstElement(2, MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry).get()));
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    ASSERT_EQ(S_OK, cst->SetCstElement(2, lines[1].get()));
    KyrAdopt(dimension.feature->AddAttribute("UpdateKO", KyrSpecKindInteger));
    KyrISpecAttrAccess_var access(dimension.feature.get());
    access->SetInteger(access->GetAttrKey("UpdateKO"), 1);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(0, Builds());
    EXPECT_EQ(std::make_pair(kLength, kAngle), Values());
}

TEST_F(DimValueFromCst, WithoutSubscriberTheBuildIsRefused) {
    // The early object answers no subscriber in this session.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "KyrDrwDimensionEarly", IID_KyrIDrwSubscriber, [] { return static_cast<KyrBaseUnknown*>(nullptr); },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    EXPECT_EQ(E_FAIL, KyrDrwDimServices::GetValueFromCst(asDimension, description, kFullUpdate));
    EXPECT_EQ(0, Builds());
    EXPECT_EQ(std::make_pair(0.0, 0.0), Values());
}

TEST_F(DimValueFromCst, MissingValuesAreZero) {
    ASSERT_NO_FATAL_FAILURE(SetChamferParameters(constraint.get(), {0.004}));
    description.SetValue(7.0, 8.0);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(20)));
    EXPECT_EQ(std::make_pair(0.004, 0.0), Values());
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
    ASSERT_NO_FATAL_FAILURE(SetChamferParameters(constraint.get(), {0.0, kAngle}));
    asDimension->GetValue()->SetValue(43.0);
    EXPECT_EQ(S_OK, KyrDrwDimServices::GetValueFromCst(asDimension, description, KyrDrwDimBuildOrigin(20)));
    EXPECT_EQ(std::make_pair(43.0, 0.0), Values());
}
}  // namespace
