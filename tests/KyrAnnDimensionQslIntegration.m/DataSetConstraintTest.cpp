// A dimensional data set as a constraint: its type from the owning dimension's kind, its elements and geometry
// from its items, its value parameter, the fixed answers of its dimensional slots, and the mode switch that
// hands it to the solver and follows its value. Expected values are computed here from the figures made.
#include <cmath>

#include "DataSetFixture.h"
#include "IDMCurve2D.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnApplicativeConnectorStandIn.h"
#include "KyrDrwView.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrCstModes.h"
#include "KyrI2DHybConstraint.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrICst.h"
#include "KyrICstInternal.h"
#include "KyrIDimCst.h"
#include "KyrIParmAsStored.h"
#include "KyrIPnxMagnitude.h"
#include "KyrParmDictionary.h"
#include "KyrPnxParm.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
const char* const kQslSource = "Velmora\\KyrAnnDimensionQslIntegration.m\\src\\KyrEDimDataSetCstforQsl";

double StoredValue(const KyrIPnxParm_var& parameter) {
    KyrIParmAsStored_var stored(parameter.get());
    return stored ? stored->GetStoredValue() : NAN;
}

using DataSetConstraint = DataSetFixture;

TEST_F(DataSetConstraint, TheKindGivesTheHybridAndTheConstraintType) {
    const struct {
        int kinds, hybrid, type;
    } cases[] = {
        {KyrAnnDimFactory::Angle, 2, 7},
        {KyrAnnDimFactory::Length, 10, 6},
        {KyrAnnDimFactory::Diameter, 4, 2},
        {KyrAnnDimFactory::Radius, 4, 2},
        {0, 1, 2},
        // An angle test wins over a length test.
        {KyrAnnDimFactory::Angle | KyrAnnDimFactory::Length, 2, 7},
    };
    // The solver's side answers while the dimension is constrained.
    Dimension()->SetConstrained(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kinds);
        KyrAnnDimFactory::SetKinds(dimension.get(), c.kinds);
        KyrI2DHybConstraint_var hybrid(dataSet.get());
        ASSERT_TRUE(hybrid);
        int type = -1;
        EXPECT_EQ(S_OK, hybrid->GetHybridType(&type));
        EXPECT_EQ(c.hybrid, type);
        EXPECT_EQ(c.type, KyrICst_var(dataSet.get())->GetCstType());
    }
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(E_UNEXPECTED, KyrI2DHybConstraint_var(dataSet.get())->GetHybridType(nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kQslSource}}), Checks());
}

TEST_F(DataSetConstraint, TheDataSetAnswersAsAConstraintOnlyWithItsDimension) {
    // Measured: a constraint of the constraint modeler, not of the solver.
    EXPECT_TRUE(KyrICst_var(dataSet.get()));
    EXPECT_TRUE(KyrIDimCst_var(dataSet.get()));
    EXPECT_FALSE(KyrI2DHybConstraint_var(dataSet.get()));
    EXPECT_FALSE(KyrICstInternal_var(dataSet.get()));
    Dimension()->SetConstrained(true);
    KyrI2DHybConstraint_var hybrid(dataSet.get());
    ASSERT_TRUE(hybrid);
    EXPECT_TRUE(KyrI2DHybConstraintExtends_var(dataSet.get()));
    EXPECT_TRUE(KyrICstInternal_var(dataSet.get()));
    // Taken from under its dimension, it has none: no type, and it answers nothing more.
    holder->LeaveFather();
    int type = -1;
    EXPECT_EQ(E_UNEXPECTED, hybrid->GetHybridType(&type));
    EXPECT_EQ(-1, type);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kQslSource}}), Checks());
    EXPECT_FALSE(KyrICst_var(dataSet.get()));
    EXPECT_FALSE(KyrI2DHybConstraint_var(dataSet.get()));
}

TEST_F(DataSetConstraint, TwoReferencesFillTwoListsAndOnlyThreeOfFourAreUsed) {
    Dimension()->SetConstrained(true);
    KyrSmartPtr<KyrDMLine2D> lines[4] = {
        KyrAdopt(new KyrDMLine2D({0, 0}, {1, 0})), KyrAdopt(new KyrDMLine2D({0, 1}, {1, 1})),
        KyrAdopt(new KyrDMLine2D({0, 2}, {1, 2})), KyrAdopt(new KyrDMLine2D({0, 3}, {1, 3}))};
    KyrI2DHybConstraint_var hybrid(dataSet.get());
    KyrListValKyrBaseUnknown_var g1, g2, g3;
    // No item at all.
    EXPECT_EQ(E_UNEXPECTED, hybrid->GetHybridGeometries(g1, g2, g3));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kQslSource}}), Checks());
    ClearChecks();
    Reference(lines[0].get());
    Reference(lines[1].get());
    g3.Append(U(lines[3].get()));
    EXPECT_EQ(S_OK, hybrid->GetHybridGeometries(g1, g2, g3));
    ASSERT_EQ(1, g1.Size());
    ASSERT_EQ(1, g2.Size());
    EXPECT_EQ(0, g3.Size());
    EXPECT_TRUE(g1[1]->IsEqual(U(lines[0].get())));
    EXPECT_TRUE(g2[1]->IsEqual(U(lines[1].get())));
    Reference(lines[2].get());
    Reference(lines[3].get());
    EXPECT_EQ(S_OK, hybrid->GetHybridGeometries(g1, g2, g3));
    ASSERT_EQ(1, g3.Size());
    EXPECT_TRUE(g3[1]->IsEqual(U(lines[2].get())));
    EXPECT_TRUE(Checks().empty());
}

// An applicative connector in the view takes part as the edge it ties, projected into the view as a curve; one
// in no view, or whose edge projects to no curve, is taken as it is or adds nothing.
TEST_F(DataSetConstraint, AnApplicativeConnectorTakesPartAsItsEdgeProjectedIntoTheView) {
    Dimension()->SetConstrained(true);
    // A front view: its plane holds the model's x and z axes.
    const KyrMathPlane front(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1));
    dynamic_cast<KyrDrwView*>(KyrSpecObject::FromComponent(drawing.view.get()))->SetViewPlane(front);
    KyrIAnn2DPresentationContext_var context(drawing.view.get());
    ASSERT_TRUE(context);
    // The data set's item refers to an applicative connector (of the view, or of none) that ties the edge.
    struct Tied {
        KyrBaseUnknown_var edge;
        KyrSmartPtr<KyrAnnApplicativeConnectorStandIn> connector, item;
    };
    auto tie = [&](const KyrAnn3DGeometry& geometry, bool inView) {
        Tied tied{KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrSpecObject("Edge", "Edge"))), nullptr, nullptr};
        KyrAnnAnnotable::ScriptGeometry(tied.edge.get(), KyrAnn2DGeometry(), geometry);
        tied.connector = KyrAdopt(new KyrAnnApplicativeConnectorStandIn(tied.edge.get()));
        if (inView) tied.connector->SetView(context.get());
        tied.item = KyrAdopt(
            new KyrAnnApplicativeConnectorStandIn(static_cast<KyrIAnnApplicativeConnector*>(tied.connector.get())));
        KyrIAnnDimensionalDataSet_var(dataSet.get())
            ->AddComponent(static_cast<KyrIAnnApplicativeConnector*>(tied.item.get()));
        return tied;
    };
    const KyrMathPoint a(0, 7, 0), b(30, 7, 40);
    const Tied edge = tie(KyrAnn3DGeometry(2, {a, b}), true);
    const Tied elsewhere = tie(KyrAnn3DGeometry(2, {a, b}), false);
    const Tied point = tie(KyrAnn3DGeometry(1, {a}), true);

    KyrListValKyrBaseUnknown_var g1, g2, g3;
    ASSERT_EQ(S_OK, KyrI2DHybConstraint_var(dataSet.get())->GetHybridGeometries(g1, g2, g3));
    // The edge as a curve of the view, from one end to the other as the plane sees them.
    ASSERT_EQ(1, g1.Size());
    ASSERT_TRUE(g1[1]->IsAKindOf("KyrCurve"));
    KyrMathPoint2D start, end;
    ASSERT_EQ(S_OK, IDMCurve2D_var(g1[1].get())->GetEndPoints(start, end));
    double u = 0, v = 0;
    front.GetParams(a, u, v);
    EXPECT_NEAR(0.0, start.DistanceTo(KyrMathPoint2D(u, v)), 1e-9);
    front.GetParams(b, u, v);
    EXPECT_NEAR(0.0, end.DistanceTo(KyrMathPoint2D(u, v)), 1e-9);
    // A connector in no view is taken as it is.
    ASSERT_EQ(1, g2.Size());
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(static_cast<KyrIAnnApplicativeConnector*>(elsewhere.connector.get())),
              g2[1]->GetImpl());
    // A point projects to no curve: nothing.
    EXPECT_EQ(0, g3.Size());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DataSetConstraint, AnElementPlacedInNoContextStopsTheGeometry) {
    Dimension()->SetConstrained(true);
    auto line = KyrAdopt(new KyrDMLine2D({0, 0}, {1, 0}));
    auto point = KyrAdopt(new KyrDMPoint2D({0, 0}));
    Reference(line.get());
    // A point of no view.
    Reference(point.get(), false);
    KyrListValKyrBaseUnknown_var g1, g2, g3;
    EXPECT_EQ(E_UNEXPECTED, KyrI2DHybConstraint_var(dataSet.get())->GetHybridGeometries(g1, g2, g3));
    // What the first element added stays.
    EXPECT_EQ(1, g1.Size());
    EXPECT_EQ(0, g2.Size());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kQslSource}}), Checks());
}

TEST_F(DataSetConstraint, TheElementsAreTheReferencedElementsOfTheItems) {
    auto a = KyrAdopt(new KyrDMLine2D({0, 0}, {1, 0})), b = KyrAdopt(new KyrDMLine2D({0, 1}, {1, 1}));
    Reference(a.get());
    Reference(b.get());
    KyrICst_var cst(dataSet.get());
    EXPECT_TRUE(cst->GetCstElement(1)->IsEqual(U(a.get())));
    EXPECT_TRUE(cst->GetCstElement(2)->IsEqual(U(b.get())));
    EXPECT_FALSE(cst->GetCstElement(3));
    auto kept = KyrAdopt(new KyrDMPoint2D({5, 5}));
    KyrBaseUnknown_var e1, e2, e3(U(kept.get()));
    cst->GetCstElements(e1, e2, e3);
    EXPECT_TRUE(e1->IsEqual(U(a.get())));
    EXPECT_TRUE(e2->IsEqual(U(b.get())));
    // Only as many outputs as items are written.
    EXPECT_TRUE(e3->IsEqual(U(kept.get())));
    EXPECT_EQ(E_NOTIMPL, cst->SetCstElement(1, U(kept.get())));
    EXPECT_EQ(0, cst->GetCstList().Size());
    EXPECT_EQ(0, cst->GetValues().Size());
    EXPECT_EQ(1, cst->GetCstLevel());
    cst->SetAngleSector(3);
    EXPECT_EQ(1, cst->GetAngleSector());
    // The mode text, whatever the attribute's name.
    for (const char* name : {"KyrCstAttr_Direction", "anything", ""})
        EXPECT_EQ(KyrCstVal_Mode_Measured, cst->GetCstAttribute(KyrUnicodeString(name)));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DataSetConstraint, TheElementListReportsAndIsEmpty) {
    Dimension()->SetConstrained(true);
    auto a = KyrAdopt(new KyrDMLine2D({0, 0}, {1, 0}));
    Reference(a.get());
    KyrICstInternal_var internal(dataSet.get());
    ASSERT_TRUE(internal);
    EXPECT_EQ(0, internal->ListElements().Size());
    EXPECT_EQ((std::vector<CheckReport>{{"", "Not Implemented", kQslSource}}), Checks());
}

TEST_F(DataSetConstraint, TheDimensionalSlotsGiveTheirFixedAnswers) {
    KyrIDimCst_var dim(dataSet.get());
    ASSERT_TRUE(dim);
    EXPECT_EQ(2, dim->GetDimCstDimension());
    EXPECT_EQ(CstMode_Signed, dim->GetSignMode());
    EXPECT_EQ(KyrUnicodeString("KyrCstVal_Orient_Same"), dim->GetOrientation());
    EXPECT_EQ(S_FALSE, dim->IsReference());
    EXPECT_EQ(S_FALSE, dim->IsDimCstDriving());
    EXPECT_FALSE(dim->GetDimCstBoolean());
    EXPECT_EQ(0, dim->GetDimCstSide());
    EXPECT_EQ(0, dim->GetDimCstPosition());
    EXPECT_EQ(0, dim->GetDimCstInteger(0x4000));
    EXPECT_EQ(0, dim->GetDimCstAngleSector());
    dim->SetDimCstInteger(3);
    EXPECT_EQ(0, dim->GetDimCstAngleSector());
    EXPECT_EQ(0, dim->GetDimCstLevel());
    EXPECT_FALSE(dim->GetDimensionStyle());
    EXPECT_EQ(E_FAIL, dim->UpdateDimCst());
    EXPECT_EQ(E_FAIL, dim->SetDimCstItem(dataSet.get(), 1));
    EXPECT_EQ(E_FAIL, dim->ResetDimCst());
    // The out-pointer slots empty what their outputs held.
    KyrBaseUnknown_var support(dataSet.get()), context(dataSet.get()), e1(dataSet.get()), e2(dataSet.get()),
        e3(dataSet.get());
    dim->GetDimSupport(support);
    dim->GetDimContext(context);
    EXPECT_EQ(S_OK, dim->GetDimCstElements(e1, e2, e3, nullptr));
    EXPECT_FALSE(support || context || e1 || e2 || e3);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DataSetConstraint, AMeasuredDimensionsValueIsAVolatileParameterOfItsMeasure) {
    // A length of 25 mm is 0.025 m.
    KyrAnnDimFactory::SetKinds(dimension.get(), KyrAnnDimFactory::Length);
    KyrAnnDimFactory::SetMeasuredValue(dimension.get(), 25.0);
    KyrIDimCst_var dim(dataSet.get());
    KyrIPnxParm_var length = dim->GetValueParameter();
    ASSERT_TRUE(length);
    EXPECT_EQ("DimensionValue", KyrPnxParm::FromComponent(length.get())->Name());
    EXPECT_DOUBLE_EQ(0.025, StoredValue(length));
    EXPECT_EQ(KyrString("mm"), KyrIPnxMagnitude_var(length->GetMagnitude().get())->GetUnitSymbol());
    EXPECT_DOUBLE_EQ(0.025, KyrICst_var(dataSet.get())->GetCstValue(1));
    // A measured angle is an angle parameter holding the measure, not a thousandth of it as a length.
    KyrAnnDimFactory::SetKinds(dimension.get(), KyrAnnDimFactory::Angle);
    KyrAnnDimFactory::SetMeasuredValue(dimension.get(), kPi / 3);
    KyrIPnxParm_var angle = dim->GetValueParameter();
    ASSERT_TRUE(angle);
    EXPECT_DOUBLE_EQ(kPi / 3, StoredValue(angle));
    EXPECT_EQ(KyrString("deg"), KyrIPnxMagnitude_var(angle->GetMagnitude().get())->GetUnitSymbol());
    // A list of one.
    int count = -1;
    KyrBaseUnknown_var* listed = dim->ListValueParameters(count);
    ASSERT_TRUE(listed);
    EXPECT_EQ(1, count);
    EXPECT_DOUBLE_EQ(kPi / 3, StoredValue(KyrIPnxParm_var(listed[0].get())));
    delete[] listed;
    // Without the volatile factory: no parameter, an empty list.
    KyrParmDictionary::SetVolatileFactoryAvailable(false);
    EXPECT_FALSE(dim->GetValueParameter());
    count = -1;
    EXPECT_EQ(nullptr, dim->ListValueParameters(count));
    EXPECT_EQ(0, count);
    EXPECT_EQ(0.0, KyrICst_var(dataSet.get())->GetCstValue(1));
    EXPECT_FALSE(Checks().empty());
    KyrParmDictionary::SetVolatileFactoryAvailable(true);
}

TEST_F(DataSetConstraint, SwitchingToConstrainedWritesTheMeasureIntoTheDimensionsParameter) {
    const struct {
        int kind;
        double measured, written;
        const char* attribute;
    } cases[] = {
        // A diameter is written as its radius, an angle in degrees.
        {KyrAnnDimFactory::Diameter, 30.0, 15.0, "valAsLength"},
        {KyrAnnDimFactory::Angle, kPi / 2, 90.0, "valAsAngle"},
        {KyrAnnDimFactory::Length, 25.0, 25.0, "valAsLength"},
    };
    auto line = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0}));
    auto other = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
    Reference(line.get());
    Reference(other.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        KyrAnnDimFactory::SetKinds(dimension.get(), c.kind);
        KyrAnnDimFactory::SetMeasuredValue(dimension.get(), c.measured);
        KyrICst_var cst(dataSet.get());
        cst->SetCstMode(KyrCstVal_Mode_Constrained);
        EXPECT_TRUE(Dimension()->IsConstrained());
        EXPECT_EQ(KyrCstVal_Mode_Constrained, cst->GetCstMode());
        KyrIPnxParm_var parameter = KyrIDimCst_var(dataSet.get())->GetValueParameter();
        ASSERT_TRUE(parameter);
        EXPECT_EQ(c.attribute, KyrPnxParm::FromComponent(parameter.get())->Name());
        EXPECT_DOUBLE_EQ(c.written, StoredValue(parameter));
        EXPECT_DOUBLE_EQ(c.written, cst->GetCstValue(1));
        EXPECT_DOUBLE_EQ(c.written, cst->ReadCstValue());
        // A non-finite value is refused.
        cst->SetCstValue(1, NAN);
        EXPECT_DOUBLE_EQ(c.written, cst->GetCstValue(1));
        cst->SetCstMode(KyrCstVal_Mode_Measured);
        EXPECT_FALSE(Dimension()->IsConstrained());
    }
}
}  // namespace
