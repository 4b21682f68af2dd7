// A drafting dimension seen as its constraint: every slot passed on to the constraint it is tied to (changes
// only within its own container), the defaults without one, the switch of a 2D constraint's mode inside the
// sketch edition, and the angle sector of a new angular constraint.
#include <cmath>

#include "DimConstraintFixture.h"
#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrDrwCstForDim.h"
#include "KyrDrwView.h"
#include "KyrICst.h"
#include "KyrICstInternal.h"
#include "KyrIDrwSubscriber.h"
#include "KyrISketch.h"
#include "KyrSpecDocument.h"
#include "contracts/TestViewSketch.h"

namespace {
class DimensionAsConstraint : public DimConstraintFixture {
protected:
    // Asks the dimension's feature for the interface, so calls made on the result go through the
    // dimension. The tests ask the constraint object directly when they want to see what reached
    // it.
    KyrICst_var AsCst() { return KyrICst_var(dimension.feature.get()); }
    // The view's sketch, whose edit mode is the edition its sketch editor opens and closes.
    KyrISketch_var ViewSketch() { return KyrISketch_var(drawing.view.get()); }
    KyrICstInternal_var AsInternal() { return KyrICstInternal_var(dimension.feature.get()); }
};

TEST_F(DimensionAsConstraint, WithoutConstraintEverySlotAnswersItsDefault) {
    KyrICst_var cst = AsCst();
    KyrICstInternal_var internal = AsInternal();
    ASSERT_TRUE(cst && internal);
    EXPECT_EQ(0, cst->GetCstType());
    EXPECT_EQ(CstMode_ERROR, cst->GetCstMode());
    EXPECT_EQ(-1.0, cst->ReadCstValue());
    EXPECT_EQ(-1.0, cst->GetCstValue(1));
    EXPECT_FALSE(cst->GetCstElement(1));
    EXPECT_EQ(E_FAIL, cst->SetCstElement(1, first.get()));
    EXPECT_EQ(0, cst->GetAngleSector());
    // The outputs start filled, so finding them still set shows that GetCstElements leaves them
    // alone when there is no constraint.
    KyrBaseUnknown_var e1(first.get()), e2(second.get()), e3(first.get());
    cst->GetCstElements(e1, e2, e3);
    EXPECT_TRUE(e1 && e2 && e3);
    EXPECT_EQ(-1.0, internal->ReadDistance(1));
    EXPECT_FALSE(internal->GetValue(1));
    EXPECT_EQ(0, internal->ListElements().Size());
    cst->SetCstMode(KyrCstVal_Mode_Constrained);
    EXPECT_EQ(CstMode_ERROR, cst->GetCstMode());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionAsConstraint, QueriesAndChangesReachTheConstraintOfItsOwnContainer) {
    auto constraint = Add(new ConstraintDRW("Distance.1", 2));
    constraint->SetCstElement(1, first.get());
    constraint->SetCstElement(2, second.get());
    constraint->SetCstValue(1, 5.0);
    Tie(constraint.get());
    KyrICst_var cst = AsCst();
    EXPECT_EQ(2, cst->GetCstType());
    EXPECT_EQ(KyrCstVal_Mode_Measured, cst->GetCstMode());
    EXPECT_DOUBLE_EQ(5.0, cst->GetCstValue(1));
    EXPECT_DOUBLE_EQ(5.0, cst->ReadCstValue());
    KyrBaseUnknown_var e1, e2, e3;
    cst->GetCstElements(e1, e2, e3);
    EXPECT_TRUE(e1 && e2 && !e3);
    EXPECT_EQ(2, AsInternal()->ListElements().Size());
    // The value passed through the dimension is in millimetres: 12.5 / 1000 = 0.0125 in the
    // constraint's store.
    cst->SetCstValue(1, 12.5);
    // The 2D constraint keeps metres.
    EXPECT_DOUBLE_EQ(0.0125, constraint->StoredValue());
    cst->SetAngleSector(2);
    EXPECT_EQ(2, constraint->GetAngleSector());
    cst->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Side), KyrUnicodeString(KyrCstVal_Side_Positive), 0);
    EXPECT_EQ(KyrUnicodeString(KyrCstVal_Side_Positive),
              constraint->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Side)));
    cst->SetCstRealAttribute(KyrUnicodeString(KyrCstAttr_Crv1Param), 2.0, 0);
    double parameter = 0.0;
    EXPECT_TRUE(constraint->ReadRealAttribute(KyrUnicodeString(KyrCstAttr_Crv1Param), parameter));
    EXPECT_DOUBLE_EQ(2.0, parameter);
    EXPECT_EQ(S_OK, cst->SetCstElement(3, first.get()));
    EXPECT_TRUE(constraint->GetCstElement(3));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionAsConstraint, AConstraintOfAnotherContainerIsReadButNeverChanged) {
    auto part = KyrSpecDocument::New("Part1");
    KyrSpecContainer* other = part->CreateContainer("KyrPrtCont", "Part");
    auto constraint = KyrAdopt(new ConstraintDYS("Length.1", 6));
    other->AddFeature(constraint.get());
    // These values are set on the constraint itself, before any call through the dimension, and
    // are the state that the checks at the end expect to find unchanged.
    constraint->SetCstElement(1, first.get());
    constraint->SetCstValue(1, 30.0);
    constraint->SetAngleSector(1);
    Tie(constraint.get());
    KyrICst_var cst = AsCst();
    KyrICstInternal_var internal = AsInternal();
    EXPECT_EQ(6, cst->GetCstType());
    // Measured, it reads the length of the first line, (0, 0)-(10, 0).
    EXPECT_DOUBLE_EQ(10.0, cst->GetCstValue(1));
    cst->SetCstValue(1, 40.0);
    cst->SetAngleSector(3);
    cst->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Side), KyrUnicodeString(KyrCstVal_Side_Positive), 0);
    cst->SetCstRealAttribute(KyrUnicodeString(KyrCstAttr_Crv1Param), 2.0, 0);
    internal->SetValue(1, nullptr);
    cst->SetCstParameter(nullptr);
    EXPECT_EQ(E_FAIL, cst->SetCstElement(2, second.get()));
    cst->SetCstMode(KyrCstVal_Mode_Constrained);
    // The store is checked instead of GetCstValue, since this measured constraint reads its
    // geometry and gave 10 above although 30 was stored. Finding 30 here means that the 40 did not
    // arrive.
    EXPECT_DOUBLE_EQ(30.0, constraint->StoredValueInUnits());
    EXPECT_EQ(1, constraint->GetAngleSector());
    EXPECT_EQ(KyrUnicodeString(), constraint->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Side)));
    double parameter = 0.0;
    EXPECT_FALSE(constraint->ReadRealAttribute(KyrUnicodeString(KyrCstAttr_Crv1Param), parameter));
    EXPECT_FALSE(constraint->GetCstElement(2));
    EXPECT_EQ(KyrCstVal_Mode_Measured, constraint->GetCstMode());
    EXPECT_TRUE(TestViewSketch::Data().calls.empty());
}

TEST_F(DimensionAsConstraint, AskingForTheModeItHasOpensNoEdition) {
    TestViewSketch::Attach();
    TestViewSketch::Data().sketch = true;
    auto constraint = Add(new ConstraintDRW("Distance.1", 2));
    Tie(constraint.get());
    // A new ConstraintDRW is measured from the start, so this asks for nothing new, and the call
    // must return before an edition is begun or a solve is run.
    AsCst()->SetCstMode(KyrCstVal_Mode_Measured);
    EXPECT_TRUE(TestViewSketch::Data().calls.empty());
    EXPECT_EQ(0, TestViewSketch::Data().solves);
}

TEST_F(DimensionAsConstraint, ADrivenTwoDConstraintSwitchesInPlaceInsideTheEdition) {
    TestViewSketch::Attach();
    TestViewSketch::Data().sketch = true;
    auto constraint = Add(new ConstraintDRW("Distance.1", 2));
    constraint->SetCstValue(1, 30.0);
    Tie(constraint.get());
    KyrIDrwSubscriber_var early(dimension.dimensionEarly.get());
    ASSERT_TRUE(early);
    early->Subscribe();
    const int subscribed = early->IsSubscribed();
    for (int opened : {0, 1}) {
        SCOPED_TRACE(opened);
        // The record belongs to TestViewSketch as a whole and not to one round. Without this reset
        // the second round would still hold the calls and the solve of the first.
        TestViewSketch::Data().calls.clear();
        TestViewSketch::Data().solves = 0;
        if (opened) ViewSketch()->OpenEdition(0);
        // The first round leaves the constraint constrained, and a request for the mode it already
        // has would do nothing. Setting it back directly on the constraint makes the request below
        // a real change in both rounds.
        constraint->SetCstMode(KyrCstVal_Mode_Measured);
        AsCst()->SetCstMode(KyrCstVal_Mode_Constrained);
        EXPECT_EQ(KyrCstVal_Mode_Constrained, constraint->GetCstMode());
        EXPECT_DOUBLE_EQ(30.0, constraint->GetCstValue(1));
        // The edition the switch opened is closed again; one already open stays open.
        const std::vector<std::string> expected =
            opened ? std::vector<std::string>{} : std::vector<std::string>{"BeginEdition", "EndEdition"};
        EXPECT_EQ(expected, TestViewSketch::Data().calls);
        // The edit mode after the switch equals the one before it: 0 when the switch opened the
        // edition itself, 1 when the test had opened it.
        EXPECT_EQ(opened, ViewSketch()->IsInEditMode());
        EXPECT_EQ(1, TestViewSketch::Data().solves);
        EXPECT_EQ(subscribed, early->IsSubscribed());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionAsConstraint, AMeasuredConversionMakesTheNewConstraintBeforeDeletingTheOld) {
    TestViewSketch::Attach();
    TestViewSketch::Data().sketch = true;
    auto p1 = KyrAdopt(new KyrDMPoint2D({0, 0}));
    // The points lie 30 apart along the first axis, 40 across it and 50 in a straight line, as 30
    // * 30 + 40 * 40 = 50 * 50. The 30 measured at the end is thus the distance along the axis,
    // not the direct one.
    auto p2 = KyrAdopt(new KyrDMPoint2D({30, 40}));
    KyrISpecObject_var axis = drawing.MakeFeature("2DAxis_HDirection", nullptr, false);
    auto old = Add(new ConstraintDYS("Distance.1", 2));
    old->SetHybrid(true);
    old->SetCstElement(1, p1.get());
    old->SetCstElement(2, p2.get());
    old->SetCstElement(3, axis.get());
    old->SetCstValue(1, 30.0);
    old->SetCstMode(KyrCstVal_Mode_Constrained);
    // This constraint is replaced, not switched in place like the ConstraintDRW in the test above,
    // so its sector and side survive only if they are carried over. Both are set here so that the
    // checks below can see it.
    old->SetAngleSector(2);
    old->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Side), KyrUnicodeString(KyrCstVal_Side_Positive), 0);
    Tie(old.get());
    KyrIDrwSubscriber_var early(dimension.dimensionEarly.get());
    const int subscribed = early->IsSubscribed();

    AsCst()->SetCstMode(KyrCstVal_Mode_Measured);

    // The dimension is tied to a new measured constraint of two elements along the first axis, made at 0.0.
    KyrICst_var now = AsCst();
    EXPECT_EQ(KyrCstVal_Mode_Measured, now->GetCstMode());
    EXPECT_EQ(2, now->GetCstType());
    // The axis was the third element of the old constraint. In the new one it is expressed as this
    // direction attribute, which is why only two elements are listed.
    EXPECT_EQ(KyrUnicodeString(KyrCstVal_Direction_1), now->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction)));
    EXPECT_EQ(KyrUnicodeString(KyrCstVal_Side_Positive), now->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Side)));
    EXPECT_EQ(2, AsInternal()->ListElements().Size());
    // It reads the points' distance along the first axis: 30 - 0.
    EXPECT_DOUBLE_EQ(30.0, now->GetCstValue(1));
    EXPECT_EQ(2, now->GetAngleSector());
    KyrBaseUnknown_var e1 = now->GetCstElement(1), e2 = now->GetCstElement(2);
    EXPECT_TRUE(e1 && e1->IsEqual(static_cast<KyrI2DWFGeometry*>(p1.get())));
    EXPECT_TRUE(e2 && e2->IsEqual(static_cast<KyrI2DWFGeometry*>(p2.get())));
    KyrBaseUnknown* holder = nullptr;
    asDimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var tied = KyrAdopt(holder);
    EXPECT_FALSE(tied->IsEqual(static_cast<KyrSpecObject*>(old.get())));
    EXPECT_TRUE(old->IsRemoved());
    // Made at 0.0.
    auto* made = dynamic_cast<KyrMfCst*>(tied.get());
    ASSERT_TRUE(made);
    // The store holds 0.0 while GetCstValue gave 30.0 for the same constraint: a measured value is
    // worked out from the elements, not taken from the store.
    EXPECT_EQ(0.0, made->StoredValueInUnits());
    EXPECT_EQ(0, ViewSketch()->IsInEditMode());
    EXPECT_EQ(subscribed, early->IsSubscribed());
}

TEST_F(DimensionAsConstraint, ARefusingFactoryLeavesTheConstraintEditionAndSubscriptionsAsTheyWere) {
    TestViewSketch::Attach();
    TestViewSketch::Data().sketch = true;
    KyrDrwView* view = dynamic_cast<KyrDrwView*>(KyrSpecObject::FromComponent(drawing.view.get()));
    ASSERT_NE(nullptr, view);
    // With the view refusing, no new constraint can take the place of the old one, so the
    // conversion has to give up while the old one is still tied and whole.
    view->SetRefusingConstraints(true);
    auto p1 = KyrAdopt(new KyrDMPoint2D({0, 0}));
    auto old = Add(new ConstraintDYS("Length.1", 6));
    old->SetCstElement(1, p1.get());
    old->SetCstValue(1, 30.0);
    old->SetCstMode(KyrCstVal_Mode_Constrained);
    Tie(old.get());
    KyrIDrwSubscriber_var early(dimension.dimensionEarly.get());
    const int subscribed = early->IsSubscribed();
    AsCst()->SetCstMode(KyrCstVal_Mode_Measured);
    KyrBaseUnknown* holder = nullptr;
    asDimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var tied = KyrAdopt(holder);
    EXPECT_TRUE(tied && tied->IsEqual(static_cast<KyrSpecObject*>(old.get())));
    EXPECT_FALSE(old->IsRemoved());
    EXPECT_EQ(KyrCstVal_Mode_Constrained, old->GetCstMode());
    EXPECT_DOUBLE_EQ(30.0, old->GetCstValue(1));
    EXPECT_EQ(0, ViewSketch()->IsInEditMode());
    // The failed attempt does begin an edition, and it must end it too, or the sketch would stay
    // in edit mode.
    EXPECT_EQ((std::vector<std::string>{"BeginEdition", "EndEdition"}), TestViewSketch::Data().calls);
    EXPECT_EQ(subscribed, early->IsSubscribed());
}

class DimensionAngleSector : public VelmoraTest {};

TEST_F(DimensionAngleSector, TheSectorFollowsTheDrivingValueAroundTheAngleBetweenTheLines) {
    auto horizontal = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0}));
    // std::cos and std::sin take radians: 30 degrees is about 0.5236, which puts the end of the
    // line near (8.66, 5).
    const double a30 = 30.0 * 3.14159265358979323846 / 180.0;
    auto at30 = KyrAdopt(new KyrDMLine2D({0, 0}, {10 * std::cos(a30), 10 * std::sin(a30)}));
    auto vertical = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
    // Against the line at 30 degrees, the values 30, 180 + 30 = 210, 180 - 30 = 150 and 360 - 30 =
    // 330 give sectors 1, 2, 3 and 4, while 45 gives 0, still with S_OK.
    const struct {
        KyrBaseUnknown* second;
        double value;
        int dimensionSector;
        int expected;
    } cases[] = {
        {at30.get(), 30, -1, 1},     {at30.get(), 210, -1, 2},    {at30.get(), 150, -1, 3},
        {at30.get(), 330, -1, 4},    {at30.get(), 45, -1, 0},     {vertical.get(), 90, 1, 3},
        {vertical.get(), 90, 3, 3},  {vertical.get(), 90, 4, 3},  {vertical.get(), 90, 6, 3},
        {vertical.get(), 90, 0, 1},  {vertical.get(), 90, 2, 1},  {vertical.get(), 90, 5, 1},
        {vertical.get(), 90, 7, 1},  {vertical.get(), 90, -1, 1}, {vertical.get(), 270, 1, 4},
        {vertical.get(), 270, 0, 2}, {at30.get(), 490, -1, 3},
    };
    for (const auto& c : cases) {
        // Starts at 0 for each row because the call also looks at the incoming value: a sector of
        // 5 is refused further down.
        int sector = 0;
        EXPECT_EQ(S_OK,
                  KyrDrwCstForDim::ComputeAngleSector(sector, c.value, horizontal.get(), c.second, c.dimensionSector));
        EXPECT_EQ(c.expected, sector) << c.value << " S=" << c.dimensionSector;
    }
    // Lines and value are those of the first row; only the starting sector differs, so it alone
    // causes the refusal, and the caller's 5 is kept.
    int sector = 5;
    EXPECT_EQ(E_INVALIDARG, KyrDrwCstForDim::ComputeAngleSector(sector, 30, horizontal.get(), at30.get(), -1));
    EXPECT_EQ(5, sector);
    // Back to the accepted start, so that the null second line is the only reason left for the
    // refusal.
    sector = 0;
    EXPECT_EQ(E_INVALIDARG, KyrDrwCstForDim::ComputeAngleSector(sector, 30, horizontal.get(), nullptr, -1));
    EXPECT_EQ(0, sector);
}
}  // namespace
