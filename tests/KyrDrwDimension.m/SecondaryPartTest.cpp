// The secondary part of a built dimension's line prolonged towards a pick: its side and length from the legacy
// element's geometry, written into the element and into the dimension line; an arc's crossing with the pick
// line; an arc of no radius changes nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "PlacedDistanceFixture.h"
#include "KyrDftAnnotationToolBox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnotationStandIn.h"
#include "KyrEDrwAnnotationEltInView.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDrwDimMdl.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

class SecondaryPartTest : public PlacedDistanceFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlacedDistanceFixture::SetUp());
        ClearChecks();
    }
    // What the line holds of its secondary part.
    void LinePart(double& length, int& side) {
        length = -1.0;
        side = -1;
        object->GetDimensionLine()->GetDimLineSecondaryPartInfos(length, side);
    }
};

// The line runs from (0, 0) to (100, 0); the extension lines are upright.
TEST_F(SecondaryPartTest, ADistanceTakesTheEndNearerThePick) {
    struct Case {
        KyrMathPoint2D pick;
        double length;
        int side;
    };
    const double stub = 2.0 * KyrDibTolerances::GetTolerance(1);
    for (const Case& c : {Case{{120.0, 7.0}, 20.0, 2}, Case{{-15.0, 3.0}, 15.0, 1}, Case{{60.0, 7.0}, stub, 2}}) {
        Element()->vc[1] = 2;
        object->MoveSecondaryPart(c.pick);
        EXPECT_NEAR(c.length, Element()->vcAngle, 1e-9) << c.pick.GetX();
        EXPECT_EQ(1, Element()->vc[0]) << c.pick.GetX();
        EXPECT_EQ(c.side, Element()->vc[1]) << c.pick.GetX();
        double length = 0.0;
        int side = 0;
        LinePart(length, side);
        EXPECT_NEAR(c.length, length, 1e-9) << c.pick.GetX();
        EXPECT_EQ(c.side, side) << c.pick.GetX();
    }
    EXPECT_GT(KyrDrwAnnotationStandIn::Of(dimension.feature.get()).notifications, 0);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SecondaryPartTest, ExtensionLinesWithoutDirectionOrAlongTheLineStillProject) {
    KyrLgcSide& first = Element()->sides[0];
    // E2 = E3: the direction falls back to the dimension line, then to its perpendicular.
    first.end = first.first;
    object->MoveSecondaryPart(KyrMathPoint2D(130.0, -4.0));
    EXPECT_NEAR(30.0, Element()->vcAngle, 1e-9);
    // Along the dimension line: replaced by its perpendicular.
    first.first = {0.0, 0.0};
    first.end = {50.0, 0.0};
    object->MoveSecondaryPart(KyrMathPoint2D(110.0, 6.0));
    EXPECT_NEAR(10.0, Element()->vcAngle, 1e-9);
}

TEST_F(SecondaryPartTest, TheLengthFollowsTheViewScale) {
    KyrDftAnnotationToolBox::SetViewScalesForAnnotVisu(drawing.view.get(), 0.5, 0.5);
    object->MoveSecondaryPart(KyrMathPoint2D(120.0, 7.0));
    EXPECT_NEAR(10.0, Element()->vcAngle, 1e-9);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(SecondaryPartTest, AnAngleReachesThePickLineOnItsArc) {
    SetDimType(4);
    ASSERT_EQ(S_OK, object->SetAutoMode(2));
    double a[2] = {10.0, 0.0}, b[2] = {0.0, 10.0}, c[2] = {0.0, 0.0};
    object->GetDimensionLine()->SetPoints(a, b, c);
    // The pick line is upright through x = 3: it crosses the arc of radius 10 at (3, sqrt(91)).
    object->MoveSecondaryPart(KyrMathPoint2D(3.0, 8.0));
    const double crossing = std::atan2(std::sqrt(91.0), 3.0) * 180.0 / kPi;
    EXPECT_NEAR((90.0 - crossing) * 10.0 * kPi / 180.0, Element()->vcAngle, 1e-9);
    EXPECT_EQ(2, Element()->vc[1]);

    // A pick line that misses the circle changes nothing.
    Element()->vcAngle = 4.0;
    object->MoveSecondaryPart(KyrMathPoint2D(12.0, 8.0));
    EXPECT_EQ(4.0, Element()->vcAngle);
}

TEST_F(SecondaryPartTest, AnArcOfNoRadiusChangesNothing) {
    SetDimType(4);
    ASSERT_EQ(S_OK, object->SetAutoMode(2));
    // The ends on the centre; the pick line through the centre.
    double a[2] = {0.0, 0.0}, b[2] = {0.0, 0.0}, c[2] = {0.0, 0.0};
    object->GetDimensionLine()->SetPoints(a, b, c);
    Element()->vcAngle = 4.0;
    object->MoveSecondaryPart(KyrMathPoint2D(0.0, 5.0));
    EXPECT_EQ(4.0, Element()->vcAngle);
    double length = 0.0;
    int side = 0;
    LinePart(length, side);
    EXPECT_TRUE(std::isfinite(length));
}
}  // namespace
