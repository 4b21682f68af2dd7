// The direction a dimension line measures along, kept in the representation word, the constraint's direction
// attribute and parents, and "RefAngle" of "DimLine".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DimensionLineFixture.h"
#include "DimensionObjectFixture.h"
#include "DimensionSystemFixture.h"
#include "CCPTestDoubles.h"
#include "ConstraintDRW.h"
#include "KyrAnnAnnotable.h"
#include "KyrCstAttributes.h"
#include "KyrCstModes.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrICst.h"
#include "KyrISketch.h"
#include "KyrSpecContainer.h"
#include "contracts/TestViewSketch.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrMathConstants.h"
#include "KyrSpecObject.h"
#include "contracts/TestModelEvents.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrI2DConstraintAnalysisStandIn.h"
#include "KyrSkmRestrictedServices.h"
#include "SketchConstraint.h"

namespace {
// Tolerance for values that go through trigonometry or normalising; values merely stored and read
// back are compared exactly.
constexpr double Eps = 1.0e-9;

// Ties the fixture's dimension to a sketch constraint whose elements and direction attribute a
// test sets directly, so that it can choose the state before a call and examine it afterwards. The
// parents are empty when a test starts, and the direction attribute has not been set.
class DimensionLineDirection : public DimensionLineFixture {
protected:
    void SetUp() override {
        // A fatal assertion ends just the function it stands in, so without this wrapper the
        // set-up would go on with a half-built dimension.
        ASSERT_NO_FATAL_FAILURE(DimensionLineFixture::SetUp());
        // A measured distance of the view's sketch between two elements.
        constraint = MakeSketchConstraint(drawing, 2);
        ASSERT_TRUE(constraint);
        SetDimensionHolder(dimension.feature.get(), constraint.get());
        // The early object watches the constraint's 2D parents; the parents go again, the watch stays.
        SetParents({Line({0.0, 0.0}, {0.0, 5.0}), Line({4.0, 0.0}, {4.0, 5.0})});
        ASSERT_NE(0, TestModelEvents::SubscribeEarly(dimension.dimensionEarly.get()));
        SetParents({});
    }
    void TearDown() override {
        // Let go before the base fixture takes down the drawing that the constraint was made in.
        constraint = nullptr;
        DimensionLineFixture::TearDown();
    }

    KyrICst_var Cst() { return KyrICst_var(constraint.get()); }
    // The constraint's element at the position given (0 for its first), null when it has none there.
    KyrBaseUnknown_var Parent(int position) { return Cst()->GetCstElement(position + 1); }
    // The constraint's three elements, null ones included.
    std::vector<KyrBaseUnknown*> Parents() { return {Parent(0).get(), Parent(1).get(), Parent(2).get()}; }
    // Writes the attribute past the dimension line, leaving the representation word as it was.
    // Tests use this to make the two agree or disagree.
    void SetDirectionAttribute(const char* word) {
        Cst()->SetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction), KyrUnicodeString(word), 0);
    }
    // The constraint's direction attribute emptied (as a constraint that has none reads).
    void ClearDirectionAttribute() { SetDirectionAttribute(""); }
    // The dimension tied to a new driving 2D constraint of its container, a distance of two vertical lines of the
    // view 4 apart.
    void NewDrivingConstraint() {
        auto made = KyrAdopt<KyrMfCst>(new ConstraintDRW("Distance", 2));
        // Constraint elements count from 1, whereas Parent() counts from 0: element 1 here is
        // Parent(0).
        made->SetCstElement(1, Line({0.0, 0.0}, {0.0, 5.0}, drawing.view.get()).get());
        made->SetCstElement(2, Line({4.0, 0.0}, {4.0, 5.0}, drawing.view.get()).get());
        made->SetCstMode(KyrCstVal_Mode_Constrained);
        KyrISpecObject_var feature(dimension.feature.get());
        // The new constraint goes into the container that holds the dimension's own feature.
        KyrSpecContainer* container = KyrSpecContainer::FromComponent(KyrAdopt(feature->GetFeatContainer()).get());
        ASSERT_TRUE(container);
        container->AddFeature(made.get());
        // Replaces the fixture's measured constraint, so Cst(), Parent() and DirectionWord() read
        // the new one from here on.
        constraint = KyrISpecObject_var(static_cast<KyrSpecObject*>(made.get()));
        SetDimensionHolder(dimension.feature.get(), constraint.get());
        KyrIDrwSubscriber_var early(dimension.dimensionEarly.get());
        // The watch still stands on the elements of the earlier constraint; ending it and
        // subscribing again moves it to the new one.
        early->Unsubscribe();
        early->Subscribe();
    }
    // The constraint's attribute as text, not the number that StoredWord() reads. The line keeps
    // both, and several tests check that one changes while the other stays.
    std::string DirectionWord() {
        return Cst()->GetCstAttribute(KyrUnicodeString(KyrCstAttr_Direction)).ConvertToUTF8();
    }
    // The handle is made through IDMCurve2D, and tests compare the pointers it holds with what the
    // constraint returns. A null view leaves the line without one.
    static KyrBaseUnknown_var Line(KyrMathPoint2D start, KyrMathPoint2D end, KyrBaseUnknown* view = nullptr) {
        auto line = KyrAdopt(new KyrDMLine2D(start, end));
        if (view) line->SetView(view);
        return KyrBaseUnknown_var(static_cast<IDMCurve2D*>(line.get()));
    }
    // Replaces the whole list; an empty one removes the parents. A failed assertion ends this
    // helper but not the test that called it.
    void SetParents(const std::vector<KyrBaseUnknown_var>& parents) {
        ASSERT_TRUE(SetSketchConstraintElements(constraint.get(), parents));
    }
    // Read through the test access class, with the result code checked here, and returned as int
    // so that it compares with plain numbers.
    int Representation() {
        KyrDrwDimRepresentation representation{};
        EXPECT_EQ(S_OK, KyrDrwDimDimensionLineTestAccess::GetRepresentation(impl, representation));
        return representation;
    }
    // The cast lets numbers outside the enumeration through, which the range test depends on.
    HRESULT SetByVector(int representation, double x, double y) {
        double vector[2] = {x, y};
        return line->SetDirection(static_cast<KyrDrwDimRepresentation>(representation), vector);
    }
    KyrIEarlySpec* DimLine() { return Lines("DimLine"); }
    // Tells an attribute that was never written from one that holds 0.0; the value alone would not
    // show the difference.
    bool RefAngleValued() { return DimLine()->IsValuated(KyrSpecKindDouble, DimensionLineBlock.RefAngle().SlotIndex); }
    double RefAngle() { return DimLine()->GetDouble(DimensionLineBlock.RefAngle().SlotIndex); }
    int DimType() { return Dimension("DimInst")->GetInt(DimensionInstanceBlock.DimType().SlotIndex); }

    KyrISpecObject_var constraint;
};

TEST_F(DimensionLineDirection, AHorizontalDistanceBetweenVerticalLinesStoresTheFirstAxis) {
    SetParents({Line({0.0, 0.0}, {0.0, 5.0}), Line({4.0, 0.0}, {4.0, 5.0})});
    // Both lines run along (0, 1), at right angles to the measured axis (1, 0), so the distance
    // can be held by the axis attribute without altering the parents.
    EXPECT_EQ(S_OK, SetByVector(1, 1.0, 0.0));
    EXPECT_EQ(KyrCstVal_Direction_1, DirectionWord());
    EXPECT_EQ(1, Representation());

    KyrDrwDimRepresentation representation{};
    // Starts at values the answer cannot have, so an output left untouched would show.
    double vector[2] = {9.0, 9.0};
    EXPECT_EQ(S_OK, line->GetDirection(representation, vector));
    EXPECT_EQ(1, representation);
    EXPECT_EQ(1.0, vector[0]);
    EXPECT_EQ(0.0, vector[1]);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionLineDirection, ASlantedLineKeepsTheConstraintWhileTheWordShowsTheAxis) {
    KyrBaseUnknown_var vertical = Line({0.0, 0.0}, {0.0, 5.0}), slanted = Line({4.0, 0.0}, {6.0, 5.0});
    SetParents({vertical, slanted});
    SetDirectionAttribute(KyrCstVal_Direction_None);
    // The second line runs along (2, 5), not at right angles to (1, 0). The call still succeeds
    // and the representation becomes 1, but the attribute stays at none, both elements stay in
    // place and no third one is added.
    EXPECT_EQ(S_OK, SetByVector(1, 1.0, 0.0));
    EXPECT_EQ(KyrCstVal_Direction_None, DirectionWord());
    EXPECT_EQ(vertical.get(), Parent(0).get());
    EXPECT_EQ(slanted.get(), Parent(1).get());
    EXPECT_FALSE(Parent(2));
    EXPECT_EQ(1, Representation());
}

TEST_F(DimensionLineDirection, AnAxisWordWithoutItsAttributeReadsAsTheTrueValue) {
    // The word says first axis while the constraint's attribute is empty. The constraint decides:
    // the answer is representation 3, with angle 0, no element and a zero vector.
    StoreWord(111);
    KyrDrwDimRepresentation representation{};
    // The element and the angle start filled so that the test shows the call clearing them, not
    // just leaving them alone.
    KyrBaseUnknown_var element = Line({0.0, 0.0}, {1.0, 0.0});
    double angle = 7.0;
    EXPECT_EQ(S_OK, line->GetDirection(representation, element, angle));
    EXPECT_EQ(3, representation);
    EXPECT_EQ(0.0, angle);
    EXPECT_FALSE(element);
    double vector[2] = {9.0, 9.0};
    EXPECT_EQ(S_OK, line->GetDirection(representation, vector));
    EXPECT_EQ(0.0, vector[0]);
    EXPECT_EQ(0.0, vector[1]);
}

TEST_F(DimensionLineDirection, TheSecondAxisReadsNinetyDegrees) {
    // Word and attribute agree here, so measuring and mode both read 2 and the angle is that of
    // the second axis, in degrees, with no third parent needed.
    StoreWord(222);
    SetDirectionAttribute(KyrCstVal_Direction_2);
    KyrDrwDimMeasuringMode measuring{};
    KyrDrwDimRepresentationMode mode{};
    KyrBaseUnknown_var element;
    double angle = 0.0;
    EXPECT_EQ(S_OK, impl->GetDirection(measuring, mode, element, angle));
    EXPECT_EQ(2, measuring);
    EXPECT_EQ(2, mode);
    EXPECT_EQ(90.0, angle);
}

TEST_F(DimensionLineDirection, ADirectionGivenByAnElementReadsItsVector) {
    StoreWord(444);
    // The reference runs along (0, 1), which is 90 degrees. RefAngle adds 90 more, giving 180 and
    // so the vector (-1, 0). The reference is 3 long but the vector has length 1.
    KyrBaseUnknown_var reference = Line({0.0, 0.0}, {0.0, 3.0});
    SetParents({Line({0.0, 0.0}, {1.0, 0.0}), Line({0.0, 2.0}, {1.0, 2.0}), reference});
    DimLine()->SetDouble(90.0, DimensionLineBlock.RefAngle().SlotIndex);
    KyrDrwDimRepresentation representation{};
    KyrBaseUnknown_var element;
    double angle = 0.0;
    EXPECT_EQ(S_OK, line->GetDirection(representation, element, angle));
    EXPECT_EQ(4, representation);
    EXPECT_EQ(90.0, angle);
    // The element handed out is the constraint's third parent itself; the turn by RefAngle shows
    // in the angle and the vector alone.
    EXPECT_EQ(reference.get(), element.get());
    double vector[2] = {0.0, 0.0};
    EXPECT_EQ(S_OK, line->GetDirection(representation, vector));
    EXPECT_NEAR(-1.0, vector[0], Eps);  // the element's direction turned by RefAngle
    EXPECT_NEAR(0.0, vector[1], Eps);
}

TEST_F(DimensionLineDirection, AConnectorReferenceAnswersTheFirstItemGeneratedFromIt) {
    StoreWord(444);
    auto connector = KyrAdopt(new KyrDrwConnector(2));
    connector->AppendElement(Line({0.0, 0.0}, {2.0, 0.0}).get());
    auto item = KyrAdopt(new KyrDMPoint2D({1.0, 1.0}));
    KyrBaseUnknown_var asItem(static_cast<IDMPoint2D*>(item.get()));
    // The connector stands on a line along x and has a point as its generated item. The element
    // answered is that item, but a point gives no direction, so the vector (1, 0) has to come from
    // the connector's line.
    connector->SetGenItems({asItem});
    SetParents({Line({0.0, 0.0}, {0.0, 1.0}), Line({3.0, 0.0}, {3.0, 1.0}),
                KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(connector.get()))});
    KyrDrwDimRepresentation representation{};
    KyrBaseUnknown_var element;
    double angle = 0.0;
    EXPECT_EQ(S_OK, line->GetDirection(representation, element, angle));
    EXPECT_EQ(4, representation);
    EXPECT_EQ(asItem.get(), element.get());
    double vector[2] = {0.0, 0.0};
    EXPECT_EQ(S_OK, line->GetDirection(representation, vector));
    EXPECT_NEAR(1.0, vector[0], Eps);
}

TEST_F(DimensionLineDirection, AReferenceWithoutDirectionReadsTheLinesOwnPoints) {
    StoreWord(444);
    auto point = KyrAdopt(new KyrDMPoint2D({0.0, 0.0}));
    SetParents({Line({0.0, 0.0}, {1.0, 0.0}), Line({0.0, 2.0}, {1.0, 2.0}),
                KyrBaseUnknown_var(static_cast<IDMPoint2D*>(point.get()))});
    // With a point as reference the direction falls back to the line's own points: P2 - P1 = (1,
    // 4) - (1, 1) = (0, 3), which is 90 degrees.
    double p1[2] = {1.0, 1.0}, p2[2] = {1.0, 4.0}, p3[2] = {0.0, 0.0};
    impl->SetPoints(p1, p2, p3);
    KyrDrwDimRepresentation representation{};
    double vector[2] = {0.0, 0.0};
    // The outputs are filled even though the call fails, so a caller that skips them on E_FAIL
    // loses the fallback direction.
    EXPECT_EQ(E_FAIL, line->GetDirection(representation, vector));
    EXPECT_EQ(0.0, vector[0]);
    EXPECT_EQ(3.0, vector[1]);  // P2 - P1, not normalised
    KyrBaseUnknown_var element;
    double angle = 0.0;
    EXPECT_EQ(E_FAIL, line->GetDirection(representation, element, angle));
    EXPECT_NEAR(90.0, angle, Eps);
    EXPECT_FALSE(element);
}

TEST_F(DimensionLineDirection, ANullVectorChangesNothing) {
    StoreWord(111);
    // An arbitrary starting value; it must survive the refused call.
    KyrDrwDimRepresentation representation = static_cast<KyrDrwDimRepresentation>(6);
    EXPECT_EQ(E_INVALIDARG, line->GetDirection(representation, nullptr));
    EXPECT_EQ(6, representation);
    KyrDrwDimMeasuringMode measuring = static_cast<KyrDrwDimMeasuringMode>(5);
    KyrDrwDimRepresentationMode mode = static_cast<KyrDrwDimRepresentationMode>(5);
    // This overload refuses a null vector with E_UNEXPECTED, the one above with E_INVALIDARG, so
    // callers cannot test both for the same code.
    EXPECT_EQ(E_UNEXPECTED, impl->GetDirection(measuring, mode, static_cast<double*>(nullptr)));
    EXPECT_EQ(5, measuring);
    EXPECT_EQ(111, StoredWord());
}

TEST_F(DimensionLineDirection, AnElementAndANearZeroAngleNeverCreateRefAngle) {
    KyrBaseUnknown_var reference = Line({0.0, 0.0}, {2.0, 2.0});
    SetParents({Line({0.0, 0.0}, {0.0, 1.0}), Line({3.0, 0.0}, {3.0, 1.0})});
    // No RefAngle exists yet, and an angle of 0.0 does not create one; the reference itself is
    // still stored as the third parent.
    EXPECT_EQ(S_OK, line->SetDirection(static_cast<KyrDrwDimRepresentation>(4), reference, 0.0));
    EXPECT_FALSE(RefAngleValued());
    ASSERT_TRUE(Parent(2));
    EXPECT_EQ(reference.get(), Parent(2).get());
    EXPECT_EQ(4, Representation());

    DimLine()->SetDouble(30.0, DimensionLineBlock.RefAngle().SlotIndex);
    // Once the attribute exists, 0.0 does overwrite it: the 30.0 must not stay behind as a stale
    // turn of the new direction.
    EXPECT_EQ(S_OK, line->SetDirection(static_cast<KyrDrwDimRepresentation>(4), reference, 0.0));
    ASSERT_TRUE(RefAngleValued());
    EXPECT_EQ(0.0, RefAngle());

    EXPECT_EQ(S_OK, line->SetDirection(static_cast<KyrDrwDimRepresentation>(4), reference, 15.0));
    EXPECT_EQ(15.0, RefAngle());
}

TEST_F(DimensionLineDirection, AnElementWithoutDirectionIsRefusedAndNothingIsWritten) {
    auto point = KyrAdopt(new KyrDMPoint2D({0.0, 0.0}));
    SetParents({Line({0.0, 0.0}, {0.0, 1.0}), Line({3.0, 0.0}, {3.0, 1.0})});
    // Plain pointers kept for an identity comparison: the same objects in the same places, with
    // null for the empty third one.
    const std::vector<KyrBaseUnknown*> before = Parents();
    // The direction is tested before anything is stored, so neither the point nor the 45.0 reaches
    // the constraint or "DimLine".
    EXPECT_EQ(E_FAIL, line->SetDirection(static_cast<KyrDrwDimRepresentation>(4),
                                         KyrBaseUnknown_var(static_cast<IDMPoint2D*>(point.get())), 45.0));
    EXPECT_EQ(before, Parents());
    EXPECT_FALSE(RefAngleValued());
}

TEST_F(DimensionLineDirection, ANonFiniteDirectionIsRefusedBeforeAnythingIsWritten) {
    StoreWord(333);
    KyrBaseUnknown_var reference = Line({0.0, 0.0}, {2.0, 2.0});
    SetParents({Line({0.0, 0.0}, {0.0, 1.0}), Line({3.0, 0.0}, {3.0, 1.0})});
    const std::vector<KyrBaseUnknown*> before = Parents();
    const double nan = std::nan(""), inf = INFINITY;
    EXPECT_EQ(E_INVALIDARG, SetByVector(4, nan, 1.0));
    // Representation 1 measures along an axis, yet its vector is still tested: one infinite
    // component is enough for a refusal.
    EXPECT_EQ(E_INVALIDARG, SetByVector(1, 1.0, inf));
    EXPECT_EQ(E_INVALIDARG, line->SetDirection(static_cast<KyrDrwDimRepresentation>(4), reference, nan));
    double vector[2] = {inf, 0.0};
    const auto four = static_cast<KyrDrwDimMeasuringMode>(4);
    const auto fourMode = static_cast<KyrDrwDimRepresentationMode>(4);
    // The overloads taking measuring and mode separately are reached on the object itself and
    // refuse the same inputs, for the vector as well as for the angle.
    EXPECT_EQ(E_INVALIDARG, impl->SetDirection(four, fourMode, vector));
    EXPECT_EQ(E_INVALIDARG, impl->SetDirection(four, fourMode, reference, -inf));
    EXPECT_EQ(333, StoredWord());
    EXPECT_FALSE(RefAngleValued());
    EXPECT_EQ(before, Parents());
    // The attribute was never set in this test, so still empty means that none of the five calls
    // wrote it.
    EXPECT_TRUE(DirectionWord().empty());
}

TEST_F(DimensionLineDirection, ARepresentationOutOfRangeWritesNothing) {
    StoreWord(333);
    // Values from below and above the accepted range; the vector is valid, so the representation
    // alone causes the refusal.
    for (int representation : {-1, 8, 100}) {
        SCOPED_TRACE(representation);
        EXPECT_EQ(E_INVALIDARG, SetByVector(representation, 1.0, 0.0));
        EXPECT_EQ(333, StoredWord());
        EXPECT_TRUE(DirectionWord().empty());
    }
}

TEST_F(DimensionLineDirection, AVectorAlongADirectionDropsTheReferenceAndStoresItsAngle) {
    StoreWord(111);
    KyrBaseUnknown_var reference = Line({0.0, 0.0}, {2.0, 2.0});
    SetParents({Line({0.0, 0.0}, {0.0, 1.0}), Line({3.0, 0.0}, {3.0, 1.0}), reference});
    // (0, -2) points straight down, which is stored as -90 degrees; its length plays no part. The
    // angle now gives the direction by itself, so the third parent goes.
    EXPECT_EQ(S_OK, SetByVector(4, 0.0, -2.0));
    EXPECT_FALSE(Parent(2));
    EXPECT_NEAR(-90.0, RefAngle(), Eps);
}

TEST_F(DimensionLineDirection, RadiiAndDiametersChangeTypeWithTheProjection) {
    struct Case {
        int type, representation, expected;
        bool funnelKept;  // only a projected radius or diameter made true-value loses its funnel
    };
    // Representation 3 turns type 6 into 5 and type 10 into 9; a projected representation turns 5
    // into 6 and 9 into 10. The last two cases already have the type that fits, so type and funnel
    // stay.
    const Case cases[] = {{6, 3, 5, false}, {10, 3, 9, false}, {5, 1, 6, true},
                          {9, 2, 10, true}, {5, 3, 5, true},   {6, 1, 6, true}};
    KyrIDrwDimExtensionLineLinear_var lines(dimension.linesEarly.get());
    ASSERT_TRUE(lines);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.representation);
        // Takes the word back to 0, so that a case does not start from the representation the case
        // before it left.
        StoreWord(0);
        SetDimType(c.type);
        lines->SetFunnel(1);
        // The result is left unchecked, as these cases have no parents and concern the type and
        // the funnel.
        SetByVector(c.representation, 1.0, 0.0);
        EXPECT_EQ(c.expected, DimType());
        EXPECT_EQ(c.funnelKept, lines->HasFunnel());
    }
}

TEST_F(DimensionLineDirection, ARadiusMadeProjectedLosesItsForeshortening) {
    SetDimType(5);
    // Set while the type is 5 and confirmed before the call, so the 0 at the end comes from the
    // change to type 6.
    ASSERT_EQ(S_OK, impl->SetForeshorten(1));
    ASSERT_EQ(1, impl->IsForshorten());
    SetByVector(1, 1.0, 0.0);
    EXPECT_EQ(6, DimType());
    EXPECT_EQ(0, impl->IsForshorten());
}

TEST_F(DimensionLineDirection, TheTrueValueWritesNoneWhateverTheType) {
    for (int type : {0, 4, 13}) {
        SCOPED_TRACE(type);
        StoreWord(111);
        SetDimType(type);
        // Emptied on each pass; otherwise the value written for the type before would satisfy the
        // check.
        ClearDirectionAttribute();
        SetByVector(3, 1.0, 0.0);
        EXPECT_EQ(KyrCstVal_Direction_None, DirectionWord());
    }
}

TEST_F(DimensionLineDirection, RepresentationZeroChangesNoAttributeNorSubscription) {
    SetParents({Line({0.0, 0.0}, {0.0, 5.0}), Line({4.0, 0.0}, {4.0, 5.0})});
    SetDirectionAttribute(KyrCstVal_Direction_2);
    // Vertical parents and the vector (1, 0) are what stores the first axis under representation
    // 1. Under 0 the second axis stays in the attribute, and the subscription made in the set-up
    // still stands.
    SetByVector(0, 1.0, 0.0);
    EXPECT_EQ(KyrCstVal_Direction_2, DirectionWord());
    KyrIDrwSubscriber_var subscriber(dimension.dimensionEarly.get());
    ASSERT_TRUE(subscriber);
    EXPECT_TRUE(subscriber->IsSubscribed());
}

// A driving dimension is measured while its direction changes (its constraint replaced by a measured one of the
// view) and driving again after when it can drive (on a new driving 2D constraint); the new direction is the
// attribute of the constraint it ends on.
TEST_F(DimensionLineDirection, AConstrainedDimensionIsMeasuredWhileItChanges) {
    TestViewSketch::Attach();
    // Lets the drawing's view answer as a sketch, which the edit mode query at the end of the loop
    // needs.
    TestViewSketch::Data().sketch = true;
    // The constraints of the view are geometry connections of their elements (the library's extension of 2D
    // constraints) and publish model events, so that the early object watches the one it ends on.
    for (const char* type : {"ConstraintDRW", "ConstraintDYS"}) ASSERT_EQ(S_OK, TestModelEvents::Attach(type));
    struct Case {
        int canDrive;
        int mode;  // the dimension's constraint mode at the end
    };
    // A dimension that can drive ends in mode 2, the mode it had at the start; one that cannot
    // stays in mode 1, measured.
    for (const Case& c : {Case{1, 2}, Case{0, 1}}) {
        // Each pass replaces the dimension's constraint, so the next one needs a new driving
        // constraint before anything else is set.
        SCOPED_TRACE(c.canDrive);
        // A driving distance of two vertical lines, tied to the dimension.
        ASSERT_NO_FATAL_FAILURE(NewDrivingConstraint());
        StoreWord(333);
        // Whether it can drive again is the library's answer: the view's constraint analysis accepts the new
        // constraint or not.
        ASSERT_EQ(S_OK, KyrI2DConstraintAnalysisStandIn::Attach());
        // Decides the second half of the operation: S_OK lets the new constraint drive, E_FAIL
        // leaves the dimension measured.
        KyrI2DConstraintAnalysisStandIn::Of(drawing.view.get()).status = c.canDrive ? S_OK : E_FAIL;
        asDimension->GetValue()->SetValue(4.0);
        KyrIAnnDimConstraintGeomHandler_var own(dimension.feature.get());
        int mode = 0;
        ASSERT_EQ(S_OK, own->GetConstraintMode(mode));
        // The starting mode is asserted because a dimension that was not driving would skip the
        // switch to measured that is tested here.
        ASSERT_EQ(2, mode);
        ASSERT_TRUE(KyrIDrwSubscriber_var(dimension.dimensionEarly.get())->IsSubscribed());
        // Taken just before the call, so that the later comparison counts the changes made by
        // SetDirection and not those of the preparation.
        const int before = dynamic_cast<KyrSpecObject*>(dimension.feature->GetImpl())->ModifiedCount();
        SetByVector(1, 1.0, 0.0);

        ASSERT_EQ(S_OK, own->GetConstraintMode(mode));
        EXPECT_EQ(c.mode, mode);
        // The constraint it ends on is a new one, holding the new direction.
        KyrBaseUnknown* holder = nullptr;
        ASSERT_EQ(S_OK, KyrIDrwDimDimension_var(dimension.feature.get())->GetConstraintOrParameter(holder));
        // The pointer handed out is adopted by the handle, which then releases it at the end of
        // the pass.
        KyrBaseUnknown_var now = KyrAdopt(holder);
        ASSERT_TRUE(now);
        // Compares the implementations, as two interface pointers may differ for one object. The
        // fixture's own handle still holds the earlier constraint, which keeps it alive for this.
        EXPECT_NE(constraint->GetImpl(), now->GetImpl());
        // The direction has to be read from the constraint found now; DirectionWord() would read
        // the earlier one.
        EXPECT_EQ(KyrUnicodeString(KyrCstVal_Direction_1),
                  KyrICst_var(now.get())->GetCstAttribute(KyrCstAttr_Direction));
        EXPECT_LT(before, dynamic_cast<KyrSpecObject*>(dimension.feature->GetImpl())->ModifiedCount());
        // Watching the constraint it ends on; the view's sketch closed again.
        EXPECT_TRUE(KyrIDrwSubscriber_var(dimension.dimensionEarly.get())->IsSubscribed());
        EXPECT_EQ(0, KyrISketch_var(drawing.view.get())->IsInEditMode());
    }
}

// Projected representations make the line parents that run along the axis points on them, at the end nearer
// their extension line's anchor: the first parent takes the first extension point, the second the second.
TEST_F(DimensionLineDirection, LinesAlongTheAxisBecomePointsOnTheirNearerEnd) {
    struct Case {
        const char* what;
        double first[2], second[2];  // the stored extension points
        double parameter, ratio;
    };
    // The line along the axis runs from E0 (10, 0) to E1 (2, 0).
    const Case cases[] = {
        {"the first anchor nearer E1", {1.0, 5.0}, {12.0, 5.0}, 8.0, 1.0},
        {"the first anchor nearer E0", {12.0, 5.0}, {1.0, 5.0}, 0.0, 0.0},
    };
    SetDimType(1);
    KyrIDrwDimExtensionLine_var extension(dimension.linesEarly.get());
    ASSERT_TRUE(extension);
    KyrBaseUnknown_var view(drawing.view.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreWord(0);
        ClearDirectionAttribute();
        double first[2] = {c.first[0], c.first[1]}, second[2] = {c.second[0], c.second[1]};
        extension->SetPoints(first, second);
        // Read back to be sure that the anchors were stored as given; an anchor altered on storing
        // would make the expected end meaningless.
        double stored[2][2] = {};
        extension->GetPoints(stored[0], stored[1]);
        ASSERT_EQ(c.first[0], stored[0][0]);
        ASSERT_EQ(c.second[0], stored[1][0]);
        KyrBaseUnknown_var along = Line({10.0, 0.0}, {2.0, 0.0}, view.get());
        KyrBaseUnknown_var across = Line({0.0, 0.0}, {0.0, 3.0}, view.get());
        SetParents({along, across});
        // The list of made points is shared and outlives a call, so it is emptied for the count
        // below to cover this pass alone.
        KyrSkmRestrictedServices::MadePoints().clear();
        EXPECT_EQ(S_OK, SetByVector(1, 1.0, 0.0));
        // One point, not two: the line across the axis can be measured to as it is and stays the
        // second parent.
        ASSERT_EQ(1u, KyrSkmRestrictedServices::MadePoints().size());
        const auto& point = KyrSkmRestrictedServices::MadePoints()[0];
        EXPECT_EQ(along.get(), point->curve.get());
        EXPECT_EQ(c.parameter, point->parameter);
        EXPECT_EQ(c.ratio, point->ratio);
        // The expected point is turned into a handle first, so that both sides are base pointers
        // obtained in the same way.
        EXPECT_EQ(KyrBaseUnknown_var(static_cast<KyrISpecObject*>(point.get())).get(),
                  Parent(0).get());
        EXPECT_EQ(across.get(), Parent(1).get());
        EXPECT_EQ(KyrCstVal_Direction_1, DirectionWord());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionLineDirection, TheTrueValueTurnsPointsOnLinesBackIntoLines) {
    SetDimType(1);
    StoreWord(111);
    KyrBaseUnknown_var first = Line({0.0, 0.0}, {5.0, 0.0}), second = Line({0.0, 2.0}, {5.0, 2.0});
    // The starting state is what a projected representation leaves: a point on the line stands
    // where the line was.
    auto point = KyrAdopt(new KyrSketchPointOnCurve(drawing.view.get(), first.get(), 0.0));
    SetParents({KyrBaseUnknown_var(static_cast<KyrISpecObject*>(point.get())), second});
    // The point knows its curve, and that curve takes its place as the first parent. The second
    // parent is already a line and stays the same object.
    EXPECT_EQ(S_OK, SetByVector(3, 1.0, 0.0));
    EXPECT_EQ(first.get(), Parent(0).get());
    EXPECT_EQ(second.get(), Parent(1).get());
    EXPECT_EQ(KyrCstVal_Direction_None, DirectionWord());
}

TEST_F(DimensionLineDirection, ALineWithoutDirectionResetsNothing) {
    SetDimType(1);
    StoreWord(111);
    // Both ends lie at (1, 1), so the line has no direction to compare and the point on it cannot
    // be turned back.
    KyrBaseUnknown_var degenerate = Line({1.0, 1.0}, {1.0, 1.0}), other = Line({0.0, 2.0}, {5.0, 2.0});
    auto point = KyrAdopt(new KyrSketchPointOnCurve(drawing.view.get(), degenerate.get(), 0.0));
    KyrBaseUnknown_var asPoint(static_cast<KyrISpecObject*>(point.get()));
    SetParents({asPoint, other});
    // Drops reports made while the parents were built, since the list is compared whole below.
    ClearChecks();
    // The failure stays local: the point remains and one report is made, but the call succeeds and
    // the attribute still becomes none.
    EXPECT_EQ(S_OK, SetByVector(3, 1.0, 0.0));
    EXPECT_EQ(asPoint.get(), Parent(0).get());
    EXPECT_EQ(KyrCstVal_Direction_None, DirectionWord());
    const std::vector<CheckReport> expected = {
        {"", "Failed to get line data", "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLineDirection"}};
    EXPECT_EQ(expected, Checks());
}

// A connector measured against a point on a line: the point goes back to its line unless the connector stands on
// a line crossing it.
TEST_F(DimensionLineDirection, AConnectorOnACrossingLineKeepsThePointOnTheOtherLine) {
    struct Case {
        const char* what;
        // Whether the connector is given a reference line, from one point to the other; without it
        // the two points are not used.
        bool scripted;
        KyrMathPoint2D from, to;
        bool backToLine;
    };
    // The other line runs along y = 3. A connector on the segment from (0, 0) to (0, 4) crosses it
    // at (0, 3), so the point stays. One along y = 1 is parallel, and one without a line has
    // nothing to cross, so the line comes back in both.
    const Case cases[] = {
        {"crossing", true, {0.0, 0.0}, {0.0, 4.0}, false},
        {"parallel", true, {0.0, 1.0}, {5.0, 1.0}, true},
        {"no reference", false, {0.0, 0.0}, {0.0, 0.0}, false},
    };
    SetDimType(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call before left the true value in the word; going back to the first axis gives the
        // next one a change to make.
        StoreWord(111);
        auto connector = KyrAdopt(new KyrDrwConnector(2));
        KyrBaseUnknown_var asConnector(static_cast<KyrIDrwConnector*>(connector.get()));
        if (c.scripted) KyrAnnAnnotable::ScriptGeometry(asConnector.get(), KyrAnn2DGeometry(2, {c.from, c.to}), {});
        KyrBaseUnknown_var curve = Line({0.0, 3.0}, {5.0, 3.0});
        auto point = KyrAdopt(new KyrSketchPointOnCurve(drawing.view.get(), curve.get(), 0.0));
        KyrBaseUnknown_var asPoint(static_cast<KyrISpecObject*>(point.get()));
        SetParents({asConnector, asPoint});
        EXPECT_EQ(S_OK, SetByVector(3, 1.0, 0.0));
        // Whichever case applies, the connector itself stays the first parent; the decision
        // concerns the second one.
        EXPECT_EQ(asConnector.get(), Parent(0).get());
        EXPECT_EQ((c.backToLine ? curve : asPoint).get(), Parent(1).get());
    }
}

// Two dimensions of a dimension system: the second follows the first one's direction.
using SystemDirection = DimensionSystemFixture<DimensionLineDirection>;

TEST_F(SystemDirection, TheSecondMemberAtTheTrueValueReadsTheFirstMembersDirection) {
    for (TestDimension* member : {&first, &second}) {
        DimensionBlock(*member, "DimInst")->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
        // Both members are stored at the true value, so the difference in their answers comes from
        // their places in the system.
        DimensionBlock(*member, "DimStyle")->SetInt(333, DimensionStyleBlock.RepMode().SlotIndex);
    }
    double p1[2] = {0.0, 0.0}, p2[2] = {3.0, 4.0}, p3[2] = {0.0, 0.0};
    // Gives the first member the direction (3, 4) from its first two points. The second member
    // answers exactly this difference, 5 long and not normalised, under representation 4.
    LineOf(first)->SetPoints(p1, p2, p3);
    KyrDrwDimRepresentation representation{};
    double vector[2] = {0.0, 0.0};
    EXPECT_EQ(S_OK, LineOf(second)->GetDirection(representation, vector));
    EXPECT_EQ(4, representation);
    EXPECT_EQ(3.0, vector[0]);
    EXPECT_EQ(4.0, vector[1]);

    // The first member does not follow in turn: it still reads the true value with a zero vector.
    EXPECT_EQ(S_OK, LineOf(first)->GetDirection(representation, vector));
    EXPECT_EQ(3, representation);
    EXPECT_EQ(0.0, vector[0]);
}

// The dimension model hands its direction operations to the line.
class ModelDirection : public DimensionObjectFixture {};

TEST_F(ModelDirection, TheModelForwardsToTheLine) {
    DimensionBlock(dimension, "DimInst")->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
    double vector[2] = {1.0, 0.0};
    // Measuring 3 and mode 3 are kept together as the word 333 in "DimStyle", and are read back
    // below as separate numbers.
    EXPECT_EQ(S_OK, model->SetDirection(3, 3, vector));
    EXPECT_EQ(333, DimensionBlock(dimension, "DimStyle")->GetInt(DimensionStyleBlock.RepMode().SlotIndex));
    int measuring = 0, mode = 0;
    double read[2] = {9.0, 9.0};
    EXPECT_EQ(S_OK, model->GetDirection(measuring, mode, read));
    EXPECT_EQ(3, measuring);
    EXPECT_EQ(3, mode);
    EXPECT_EQ(0.0, read[0]);
    EXPECT_EQ(0.0, read[1]);
    KyrBaseUnknown_var element;
    // A non-zero start shows that the overload with the element sets the angle to 0 for the true
    // value.
    double angle = 5.0;
    EXPECT_EQ(S_OK, model->GetDirection(measuring, mode, element, angle));
    EXPECT_EQ(0.0, angle);
    // Setting the modes already held gives S_FALSE. That still counts as success, so a caller
    // comparing with S_OK alone would take it for a failure.
    EXPECT_EQ(S_FALSE, model->SetDirection(3, 3, vector));  // the word already holds those modes
}

TEST_F(ModelDirection, WithoutADimensionLineTheModelFails) {
    // A dimension made without a line still answers the model interface, so the absence shows up
    // in the calls themselves and not in the query.
    KyrIDrwDimDimensionMdl_var bare(DimensionBuilder::NewBareDimension().get());
    ASSERT_TRUE(bare);
    ClearChecks();
    int measuring = 0, mode = 0;
    double vector[2] = {1.0, 0.0};
    KyrBaseUnknown_var element;
    double angle = 0.0;
    // The vector and the element forms of reading and writing fail alike with E_FAIL, as the model
    // has no line to hand the work to.
    EXPECT_EQ(E_FAIL, bare->GetDirection(measuring, mode, vector));
    EXPECT_EQ(E_FAIL, bare->GetDirection(measuring, mode, element, angle));
    EXPECT_EQ(E_FAIL, bare->SetDirection(1, 1, vector));
    EXPECT_EQ(E_FAIL, bare->SetDirection(1, 1, element, angle));
}
}  // namespace
