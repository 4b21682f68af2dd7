// The knowledge parameter a drafting dimension selects (its driving constraint's, only while it drives) and its
// binding to a dimensional constraint (the link recorded, the constraint's value taken as the measure).
#include "DimConstraintFixture.h"
#include "KyrCstModes.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDimWDimension.h"
#include "KyrIParmSelector.h"
#include "KyrInternalCheck.h"

namespace {
// Expected as the last field of a report. The tests compare the full list of reports, so a check
// raised from another source path, or one report too many, fails them.
const char* const kSelectorSource = "Velmora\\KyrDftDimension.m\\src\\KyrDrwDimParmSelector";
const char* const kBindingSource = "Velmora\\KyrDftDimension.m\\src\\KyrEDrwDimWDimension";

class ParameterSelectorBinding : public DimConstraintFixture {
protected:
    KyrIPnxParm_var Select() { return KyrIParmSelector_var(dimension.feature.get())->SelectParameter(); }
    double Measure() { return asDimension->GetValue()->GetValue(); }
    // The pointer starts null, so a dimension that gives no constraint yields an empty result,
    // which the tests read as false.
    KyrISpecObject_var Linked() {
        KyrISpecObject* linked = nullptr;
        KyrIAnnDimensionModel_var(dimension.feature.get())->GetConstraint(linked);
        return KyrAdopt(linked);
    }
};

// One constraint is asked twice and just its mode changes in between, so the parameter can appear
// for no other reason. The first refusal is silent: a constraint that does not drive is an
// ordinary case.
TEST_F(ParameterSelectorBinding, OnlyADrivingConstraintGivesItsParameter) {
    auto constraint = Add(new ConstraintDRW("Distance.1", 2));
    constraint->SetCstValue(1, 25.0);
    Tie(constraint.get());
    EXPECT_FALSE(Select());
    EXPECT_TRUE(Checks().empty());
    constraint->SetCstMode(KyrCstVal_Mode_Constrained);
    KyrIPnxParm_var selected = Select();
    ASSERT_TRUE(selected);
    EXPECT_TRUE(selected->IsEqual(constraint->GetValueParameter().get()));
}

// Nothing is tied to the dimension here. Unlike the constraint that merely does not drive, this
// missing object is reported, once.
TEST_F(ParameterSelectorBinding, ADimensionWithoutDrivingObjectSelectsNothingAfterACheck) {
    EXPECT_FALSE(Select());
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_BOOL_IS_FALSE, "", kSelectorSource}}), Checks());
}

TEST_F(ParameterSelectorBinding, BindingRecordsTheConstraintAndTakesItsValueInTheDimensionsUnits) {
    const struct {
        const char* name;
        bool twoD;
        int type;
        double value;  // given through the constraint (millimetres or degrees)
        double measure;
    } cases[] = {
        // A 2D constraint holds 0.025 m: 25 mm.
        {"2D distance", true, 2, 25.0, 25.0},
        // A 2D angle holds radians, taken unchanged.
        {"2D angle", true, 7, 180.0 / 3.14159265358979323846 * 0.5, 0.5},
        // Any other constraint gives its stored value unchanged (millimetres).
        {"part length", false, 6, 42.0, 42.0},
    };
    // The dimension is shared by the three cases, so each binding has to replace the link left by
    // the one before. The expected measures 25, 0.5 and 42 all differ, so a measure left over from
    // the previous case cannot pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KyrSmartPtr<KyrMfCst> constraint;
        if (c.twoD)
            constraint = Add<KyrMfCst>(new ConstraintDRW("Cst", c.type));
        else
            constraint = Add<KyrMfCst>(new ConstraintDYS("Cst", c.type));
        constraint->SetCstValue(1, c.value);
        KyrIDimWDimension_var(dimension.feature.get())
            ->SetDimensionalConstraint(KyrBaseUnknown_var(static_cast<KyrSpecObject*>(constraint.get())));
        EXPECT_NEAR(c.measure, Measure(), 1e-12);
        KyrISpecObject_var linked = Linked();
        EXPECT_TRUE(linked && linked->IsEqual(static_cast<KyrSpecObject*>(constraint.get())));
    }
    EXPECT_TRUE(Checks().empty());
}

// The first constraint never gets a value: its link is recorded all the same, while the measure
// stays at the 17 set by hand.
TEST_F(ParameterSelectorBinding, AConstraintWithoutValueKeepsTheMeasureAndANullOneChangesNothing) {
    asDimension->GetValue()->SetValue(17.0);
    auto empty = Add(new ConstraintDRW("Distance.1", 2));
    KyrIDimWDimension_var binding(dimension.feature.get());
    binding->SetDimensionalConstraint(KyrBaseUnknown_var(static_cast<KyrSpecObject*>(empty.get())));
    EXPECT_DOUBLE_EQ(17.0, Measure());
    EXPECT_TRUE(Linked());
    // Empties the holder filled by the first binding, so that the last look at the link shows
    // whether the null call put something there.
    SetDimensionHolder(dimension.feature.get(), nullptr);
    binding->SetDimensionalConstraint(nullptr);
    EXPECT_DOUBLE_EQ(17.0, Measure());
    EXPECT_FALSE(Linked());
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kBindingSource}}), Checks());
}
}  // namespace
