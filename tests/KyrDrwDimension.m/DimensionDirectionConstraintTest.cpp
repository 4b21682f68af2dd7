// The element a dimension measured along a direction is constrained on.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwDimDirection.h"
#include "KyrElement.h"
#include "KyrIDrwConnector.h"
#include "KyrPathObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The source that the expected check reports carry; the failing cases compare the whole list, so
// one extra report fails them too.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDirection";

// Gives the line as a plain unknown, the form in which both directions and selections take their
// geometry.
KyrBaseUnknown_var Line(KyrMathPoint2D start, KyrMathPoint2D end) {
    auto line = KyrAdopt(new KyrDMLine2D(start, end));
    return KyrBaseUnknown_var(static_cast<IDMCurve2D*>(line.get()));
}

class DimensionDirectionConstraint : public VelmoraTest {
protected:
    TestDrawing drawing;
    // Must stay declared after drawing, because members are initialised in declaration order and
    // this one reads drawing.view.
    KyrBaseUnknown_var view{drawing.view.get()};
    const KyrAnnConfiguration configuration{64240, 0, 1.0, 0};
    // The output of GetConstraintElt. Tests that expect it to come back empty first set it to the
    // view, so that a cleared output can be told from an untouched one.
    KyrBaseUnknown_var element;
};

TEST_F(DimensionDirectionConstraint, ANonAssociativeDirectionAnswersFailEvenWithAStoredElement) {
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {3.0, 4.0});
    // The third argument, 0, makes the direction non-associative; that alone causes the refusal,
    // since the line is stored all the same.
    KyrDrwDimDirection fromElement(line.get(), 0.0, 0, configuration);
    element = view;
    EXPECT_EQ(E_FAIL, fromElement.GetConstraintElt(view, element));
    EXPECT_FALSE(element);
    KyrDrwDimDirection fromAngle(30.0, 0, configuration);
    EXPECT_EQ(E_FAIL, fromAngle.GetConstraintElt(view, element));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionDirectionConstraint, AnAssociativeDirectionGivesItsStoredElementOrNoneFromAnAngle) {
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {3.0, 4.0});
    KyrDrwDimDirection fromElement(line.get(), 10.0, 1, configuration);
    ASSERT_EQ(S_OK, fromElement.GetConstraintElt(view, element));
    // Compares implementations, because two handles on one object may hold different interface
    // pointers.
    EXPECT_EQ(line->GetImpl(), element ? element->GetImpl() : nullptr);

    KyrDrwDimDirection fromAngle(30.0, 1, configuration);
    element = view;
    // Success with an empty element: an angle refers to no geometry, so a caller must test the
    // element as well as the status.
    ASSERT_EQ(S_OK, fromAngle.GetConstraintElt(view, element));
    EXPECT_FALSE(element);
    KyrMathVector2D direction;
    ASSERT_EQ(S_OK, fromAngle.GetDirection(direction));
    // The angle is in degrees from the x axis: 30 gives (cos 30, sin 30) = (0.866, 0.5).
    EXPECT_NEAR(std::sqrt(3.0) / 2.0, direction.GetX(), 1e-12);
    EXPECT_NEAR(0.5, direction.GetY(), 1e-12);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionDirectionConstraint, TheAssociativityModeTurnsTheAnswer) {
    KyrDrwDimDirection direction(45.0, 0, configuration);
    // Only the low byte shows in the answer: 0x101 reads as exactly 1, while 0x100, though not
    // zero, has a low byte of 0 and reads as non-associative.
    direction.SetAssociativityMode(0x101);
    EXPECT_EQ(1, direction.IsDirectionAssociative());
    EXPECT_EQ(S_OK, direction.GetConstraintElt(view, element));
    direction.SetAssociativityMode(0x100);
    EXPECT_EQ(E_FAIL, direction.GetConstraintElt(view, element));
}

TEST_F(DimensionDirectionConstraint, ASelectedSketchLineIsItsOwnConstraintElement) {
    KyrBaseUnknown_var line = Line({1.0, 1.0}, {1.0, 5.0});
    KyrAnnSelection selection(nullptr, line.get(), nullptr, 0);
    KyrDrwDimDirection direction(&selection, 90.0, 1);
    // Connectors are counted against this starting size, so the test does not depend on the record
    // being empty. An unchanged size proves that the line itself was handed back, with no
    // connector made for it.
    const size_t before = KyrDbiDrwConnectorFact::Created().size();
    ASSERT_EQ(S_OK, direction.GetConstraintElt(view, element));
    EXPECT_EQ(line->GetImpl(), element ? element->GetImpl() : nullptr);
    EXPECT_EQ(before, KyrDbiDrwConnectorFact::Created().size());
    // The line runs along +y; turned by 90 degrees it points along -x.
    KyrMathVector2D along;
    ASSERT_EQ(S_OK, direction.GetDirection(along));
    EXPECT_NEAR(-1.0, along.GetX(), 1e-12);
    EXPECT_NEAR(0.0, along.GetY(), 1e-12);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionDirectionConstraint, AWireframeSelectionThatIsNoLineIsUnexpected) {
    // A circle is 2D wireframe like the line above, but it has no line to give. The answer is an
    // error with a null-handler report, not a fall back to a connector.
    auto circle = KyrAdopt(new KyrDMCircle2D({0.0, 0.0}, 5.0, 0.0, 6.0));
    KyrBaseUnknown_var geometry(static_cast<IDMCurve2D*>(circle.get()));
    KyrAnnSelection selection(nullptr, geometry.get(), nullptr, 0);
    // The direction itself comes from the selection's line in the view, scripted for the circle.
    KyrAnnAnnotable::ScriptGeometry(geometry.get(), KyrAnn2DGeometry(2, {{0.0, 0.0}, {1.0, 0.0}}), {});
    KyrDrwDimDirection direction(&selection, 0.0, 1);
    element = view;
    EXPECT_EQ(E_UNEXPECTED, direction.GetConstraintElt(view, element));
    EXPECT_FALSE(element);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(DimensionDirectionConstraint, NoComputableDirectionIsUnexpected) {
    // No geometry is scripted for the point, so no direction can be computed from it. The failed
    // check is a false condition here, not the null pointer reported for the circle.
    auto point = KyrAdopt(new KyrDMPoint2D({2.0, 2.0}));
    KyrBaseUnknown_var geometry(static_cast<IDMPoint2D*>(point.get()));
    KyrAnnSelection selection(nullptr, geometry.get(), nullptr, 0);
    KyrDrwDimDirection direction(&selection, 0.0, 1);
    element = view;
    EXPECT_EQ(E_UNEXPECTED, direction.GetConstraintElt(view, element));
    EXPECT_FALSE(element);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}

TEST_F(DimensionDirectionConstraint, AnElementSeenThroughAViewPathGetsANewConnector) {
    auto path = KyrAdopt(new KyrPathObject);
    KyrBaseUnknown_var line = Line({0.0, 0.0}, {2.0, 0.0});
    // The path holds a sketch line, yet that line is not used as the constraint element: the
    // connector is made on the path as a whole.
    path->AppendElement(line.get());
    KyrBaseUnknown_var pathObject(static_cast<KyrIPathObject*>(path.get()));
    KyrAnnSelection selection(nullptr, pathObject.get(), nullptr, 0);
    KyrAnnAnnotable::ScriptGeometry(pathObject.get(), KyrAnn2DGeometry(2, {{0.0, 0.0}, {2.0, 0.0}}), {});
    KyrDrwDimDirection direction(&selection, 0.0, 1);
    const size_t before = KyrDbiDrwConnectorFact::Created().size();
    ASSERT_EQ(S_OK, direction.GetConstraintElt(view, element));
    // Has to be an ASSERT: it guarantees that the record is not empty before back() reads it.
    ASSERT_EQ(before + 1, KyrDbiDrwConnectorFact::Created().size());
    const KyrDrwConnectorCreation& made = KyrDbiDrwConnectorFact::Created().back();
    // road tells the ways of making a connector apart: 2 for a path object, 4 for the selection in
    // the next test. The owner is the view passed to GetConstraintElt.
    EXPECT_EQ(2, made.road);
    EXPECT_EQ(pathObject->GetImpl(), made.geometry->GetImpl());
    EXPECT_EQ(view->GetImpl(), made.owner->GetImpl());
    ASSERT_TRUE(element);
    EXPECT_EQ(made.connector->GetImpl(), element->GetImpl());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionDirectionConstraint, AnyOtherSelectionGetsTheConnectorMadeFromTheSelection) {
    // Legacy geometry: neither 2D wireframe nor a path object.
    auto legacy = KyrAdopt(new KyrElement);
    KyrBaseUnknown_var geometry(legacy.get());
    KyrAnnSelection selection(nullptr, geometry.get(), nullptr, 0);
    KyrAnnAnnotable::ScriptGeometry(geometry.get(), KyrAnn2DGeometry(2, {{0.0, 0.0}, {0.0, 2.0}}), {});
    KyrDrwDimDirection direction(&selection, 0.0, 1);
    const size_t before = KyrDbiDrwConnectorFact::Created().size();
    // The element returned must be the connector just recorded, not the selected geometry.
    ASSERT_EQ(S_OK, direction.GetConstraintElt(view, element));
    ASSERT_EQ(before + 1, KyrDbiDrwConnectorFact::Created().size());
    const KyrDrwConnectorCreation& made = KyrDbiDrwConnectorFact::Created().back();
    EXPECT_EQ(4, made.road);
    ASSERT_TRUE(element);
    EXPECT_EQ(made.connector->GetImpl(), element->GetImpl());

    // No connector made: unexpected, reported.
    KyrDbiDrwConnectorFact::SetRefuses(true);
    // The element still holds the connector from the first call; the view replaces it, so the
    // empty result below must come from the refused call.
    element = view;
    EXPECT_EQ(E_UNEXPECTED, direction.GetConstraintElt(view, element));
    // The switch is static, so it is turned back before anything else is tested. The line above
    // uses EXPECT because a failed ASSERT would leave the test with connectors still refused.
    KyrDbiDrwConnectorFact::SetRefuses(false);
    EXPECT_FALSE(element);
    // The first call succeeded without a report, so this single entry belongs to the refusal.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}
}  // namespace
