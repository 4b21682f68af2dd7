// A constrained annotation dimension's data set is an equation of the solver: a sketch line and a fixed edge held at
// 90 degrees follow the dimension's "valAsAngle" once it is stored as 60; measured again, the line no longer
// follows. A 3D edge tied by an applicative connector of the view holds the line as its projection. Expected
// directions are computed here from the angles given.
#include <cmath>

#include "DataSetFixture.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnApplicativeConnectorStandIn.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrCstModes.h"
#include "KyrDictionary.h"
#include "KyrI2DHybConstraint.h"
#include "KyrICst.h"
#include "KyrIDimCst.h"
#include "KyrIParmAsStored.h"
#include "KyrRegistration.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// The angle of the line's direction, in degrees.
double AngleOf(KyrDMLine2D* line) {
    KyrMathPoint2D a, b;
    line->GetEndPoints(a, b);
    return std::atan2(b.GetY() - a.GetY(), b.GetX() - a.GetX()) * 180.0 / kPi;
}

class DataSetSolve : public DataSetFixture {
protected:
    void SetUp() override {
        DataSetFixture::SetUp();
        edge->SetFixed(true);
        Reference(edge.get());
        Reference(line.get());
        KyrAnnDimFactory::SetKinds(dimension.get(), KyrAnnDimFactory::Angle);
        KyrAnnDimFactory::SetMeasuredValue(dimension.get(), kPi / 2);
    }
    KyrIParmAsStored_var ValueParameter() {
        return KyrIParmAsStored_var(KyrIDimCst_var(dataSet.get())->GetValueParameter().get());
    }

    KyrSmartPtr<KyrDMLine2D> edge = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0}));
    KyrSmartPtr<KyrDMLine2D> line = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
};

TEST_F(DataSetSolve, TheLineFollowsTheStoredAngleWhileConstrained) {
    KyrICst_var cst(dataSet.get());
    cst->SetCstMode(KyrCstVal_Mode_Constrained);
    ASSERT_TRUE(Dimension()->IsConstrained());
    KyrIParmAsStored_var angle = ValueParameter();
    ASSERT_TRUE(angle);
    EXPECT_DOUBLE_EQ(90.0, angle->GetStoredValue());
    angle->ValuateStored(60.0);
    EXPECT_NEAR(60.0, AngleOf(line.get()), 1e-6);
    // The projected edge is fixed.
    EXPECT_NEAR(0.0, AngleOf(edge.get()), 1e-12);
    KyrRawCollint diagnoses;
    EXPECT_EQ(S_OK, KyrI2DHybConstraint_var(dataSet.get())->Analyse(diagnoses));
    ASSERT_EQ(1, diagnoses.Size());
    EXPECT_EQ(1, diagnoses[1]);

    // Measured, the line stays where it is whatever the parameter holds.
    cst->SetCstMode(KyrCstVal_Mode_Measured);
    EXPECT_FALSE(Dimension()->IsConstrained());
    angle->ValuateStored(30.0);
    EXPECT_NEAR(60.0, AngleOf(line.get()), 1e-6);
}

// The edge as a 3D edge of the part, tied by an applicative connector of the view and projected into it.
class DataSetSolveOnAnEdge : public DataSetFixture {
protected:
    void SetUp() override {
        DataSetFixture::SetUp();
        // Seen in the view's plane (the model's x and y axes) along (1, 1).
        KyrAnnAnnotable::ScriptGeometry(edge.get(), KyrAnn2DGeometry(),
                                        KyrAnn3DGeometry(2, {KyrMathPoint(0, 0, 5), KyrMathPoint(10, 10, 5)}));
        connector->SetView(KyrIAnn2DPresentationContext_var(drawing.view.get()).get());
        item =
            KyrAdopt(new KyrAnnApplicativeConnectorStandIn(static_cast<KyrIAnnApplicativeConnector*>(connector.get())));
        KyrIAnnDimensionalDataSet_var(dataSet.get())
            ->AddComponent(static_cast<KyrIAnnApplicativeConnector*>(item.get()));
        Reference(line.get());
        KyrAnnDimFactory::SetKinds(dimension.get(), KyrAnnDimFactory::Angle);
        KyrAnnDimFactory::SetMeasuredValue(dimension.get(), kPi / 4);
    }

    KyrBaseUnknown_var edge = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrSpecObject("Edge", "Edge")));
    KyrSmartPtr<KyrAnnApplicativeConnectorStandIn> connector =
        KyrAdopt(new KyrAnnApplicativeConnectorStandIn(edge.get()));
    KyrSmartPtr<KyrAnnApplicativeConnectorStandIn> item;
    KyrSmartPtr<KyrDMLine2D> line = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
};

TEST_F(DataSetSolveOnAnEdge, TheLineFollowsTheAngleToTheProjectedEdge) {
    KyrICst_var cst(dataSet.get());
    cst->SetCstMode(KyrCstVal_Mode_Constrained);
    ASSERT_TRUE(Dimension()->IsConstrained());
    KyrIParmAsStored_var angle(KyrIDimCst_var(dataSet.get())->GetValueParameter().get());
    ASSERT_TRUE(angle);
    angle->ValuateStored(60.0);
    // 60 degrees from the projected edge's direction (45 degrees).
    EXPECT_NEAR(105.0, AngleOf(line.get()), 1e-6);
    KyrRawCollint diagnoses;
    EXPECT_EQ(S_OK, KyrI2DHybConstraint_var(dataSet.get())->Analyse(diagnoses));
    ASSERT_EQ(1, diagnoses.Size());
    EXPECT_EQ(1, diagnoses[1]);
    // The data set itself reports nothing (the dimension's build, run by the switch, reports its own).
    for (const CheckReport& check : Checks())
        EXPECT_EQ(std::string::npos, check.source.find("KyrAnnDimensionQslIntegration.m")) << check.source;
}

TEST_F(DataSetSolve, SwitchingToConstrainedTwiceFollowsTheValueOnce) {
    KyrICst_var cst(dataSet.get());
    // Measured with nothing followed: nothing to remove.
    cst->SetCstMode(KyrCstVal_Mode_Measured);
    cst->SetCstMode(KyrCstVal_Mode_Constrained);
    cst->SetCstMode(KyrCstVal_Mode_Constrained);
    KyrIParmAsStored_var angle = ValueParameter();
    angle->ValuateStored(45.0);
    EXPECT_NEAR(45.0, AngleOf(line.get()), 1e-6);
    // One switch to measured leaves no callback behind.
    cst->SetCstMode(KyrCstVal_Mode_Measured);
    angle->ValuateStored(20.0);
    EXPECT_NEAR(45.0, AngleOf(line.get()), 1e-6);
}

TEST_F(DataSetSolve, WithoutTheSolversSideTheDimensionStaysMeasured) {
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "AnnDimensionalDataSet", IID_KyrI2DHybConstraint,
                        [] { return static_cast<KyrBaseUnknown*>(new KyrI2DHybConstraint); },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    KyrICst_var cst(dataSet.get());
    cst->SetCstMode(KyrCstVal_Mode_Constrained);
    EXPECT_FALSE(Dimension()->IsConstrained());
    EXPECT_EQ(KyrCstVal_Mode_Measured, cst->GetCstMode());
    const std::vector<CheckReport> expected{
        {"ON POINTER ", "", "Velmora\\KyrAnnDimensionQslIntegration.m\\src\\KyrEDimDataSetICst"}};
    EXPECT_EQ(expected, Checks());
    // Nothing was written into the dimension's parameter.
    KyrAnnDimFactory::SetMeasuredValue(dimension.get(), 0.0);
    Dimension()->SetConstrained(true);
    EXPECT_NE(90.0, ValueParameter()->GetStoredValue());
}

TEST_F(DataSetSolve, AConstrainedAnnotationDimensionSwitchesAsItsDataSet) {
    KyrICst_var(dataSet.get())->SetCstMode(KyrCstVal_Mode_Constrained);
    ASSERT_TRUE(Dimension()->IsConstrained());
    KyrICst_var asDimension(dimension.get());
    ASSERT_TRUE(asDimension);
    EXPECT_EQ(7, asDimension->GetCstType());
    EXPECT_EQ(KyrCstVal_Mode_Constrained, asDimension->GetCstMode());
    EXPECT_DOUBLE_EQ(90.0, asDimension->GetCstValue(1));
    asDimension->SetCstMode(KyrCstVal_Mode_Measured);
    EXPECT_FALSE(Dimension()->IsConstrained());
    // No longer a constraint of the solver.
    EXPECT_FALSE(KyrI2DHybConstraint_var(dataSet.get()));
    EXPECT_NEAR(90.0, AngleOf(line.get()), 1e-9);
}
}  // namespace
