// Carrying the description of a dimension into the broken layout of its view: the points of each kind of
// dimension, and values measured across a break kept true.
#include <cmath>

#include "BrokenViewFixture.h"
#include "KyrInternalCheck.h"

namespace {
const KyrMathPoint2D kNone;

class BrokenViewDescriptionTest : public BrokenViewFixture {
protected:
    // A horizontal distance from (-5, 0) to (20, 0), its line at y = 10, measuring 25.
    static KyrAnnDescription Distance() {
        return Description(0, {{-5.0, 10.0}, {20.0, 10.0}, kNone, {-5.0, 0.0}, {20.0, 0.0}, kNone, kNone}, 25.0);
    }
    static void ExpectPoints(const KyrAnnDescription& description, const KyrAnnDescription& expected) {
        for (int k = 1; k <= 7; ++k) {
            SCOPED_TRACE(testing::Message() << "point " << k);
            EXPECT_NEAR(expected.GetPoint(k).GetX(), description.GetPoint(k).GetX(), 1e-9);
            EXPECT_NEAR(expected.GetPoint(k).GetY(), description.GetPoint(k).GetY(), 1e-9);
        }
    }
};

struct UntouchedCase {
    const char* what;
    int kind;  // 0: the view is not broken
    int creationType;
};

TEST_F(BrokenViewDescriptionTest, UnbrokenViewsOtherKindsAndCreationTypesSevenAndTenChangeNothing) {
    const UntouchedCase cases[] = {
        {"an unbroken view", 0, 1}, {"a section view", 7, 1},    {"a detail view", 9, 1},
        {"creation type 7", 5, 7},  {"creation type 10", 5, 10},
    };
    SetParents({DrawItem(), DrawItem()});
    for (const UntouchedCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.kind) BreakView(0.0, 10.0, 8.0, c.kind);
        model->SetCreationType(c.creationType);
        KyrAnnDescription description = Distance();
        EXPECT_EQ(S_OK, Adjust(description));
        ExpectPoints(description, Distance());
        EXPECT_EQ(25.0, description.GetValue());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BrokenViewDescriptionTest, WithoutDimensionOrViewNothingIsAdjusted) {
    BreakView(0.0, 10.0, 8.0);
    KyrAnnDescription description = Distance();
    EXPECT_EQ(E_UNEXPECTED, KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(view, nullptr, description));
    EXPECT_EQ(1u, Checks().size());
    EXPECT_EQ(E_FAIL, KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(nullptr, object.get(), description));
    // An object that answers no KyrIAnnViewSpec is no broken view.
    EXPECT_EQ(S_OK, KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(dimension.feature.get(), object.get(),
                                                                          description));
    ExpectPoints(description, Distance());
}

// The far extension point is drawn across the break; the value stays the distance in the true geometry.
TEST_F(BrokenViewDescriptionTest, ADistanceBetweenDrawItemsAcrossABreakKeepsItsTrueValue) {
    BreakView(0.0, 10.0, 8.0);
    SetParents({DrawItem(), DrawItem()});
    KyrAnnDescription description = Distance();
    EXPECT_EQ(S_OK, Adjust(description));
    ExpectPoints(description,
                 Description(0, {{-5.0, 10.0}, {12.0, 10.0}, kNone, {-5.0, 0.0}, {12.0, 0.0}, kNone, kNone}, 0.0));
    EXPECT_DOUBLE_EQ(25.0, description.GetValue());
}

// With the break gap of a distance, both extension points are taken back whatever the parents are.
TEST_F(BrokenViewDescriptionTest, ADistanceWithBreakGapsTakesBothPointsBack) {
    BreakView(0.0, 10.0, 8.0);
    ASSERT_EQ(S_OK, model->SetAddBreakGap(1));
    SetParents({LegacyCurve(), LegacyCurve()});
    KyrAnnDescription description =
        Description(0, {{-5.0, 10.0}, {12.0, 10.0}, kNone, {-5.0, 0.0}, {12.0, 0.0}, kNone, kNone}, 17.0);
    model->SetCreationType(5);
    EXPECT_EQ(S_OK, Adjust(description));
    EXPECT_DOUBLE_EQ(25.0, description.GetValue());
    // Without a second parent that is a failed check.
    SetParents({LegacyCurve()});
    EXPECT_EQ(S_OK, Adjust(description));
    EXPECT_EQ(1u, Checks().size());
}

struct UnaffectedCase {
    const char* what;
    int creationType;
    std::vector<KyrBaseUnknown_var> parents;
};

// Parents that do not follow the breaks leave the points, and the value becomes the length of the line.
TEST_F(BrokenViewDescriptionTest, UnaffectedParentsGiveTheLengthOfTheDimensionLine) {
    BreakView(0.0, 10.0, 8.0);
    const UnaffectedCase cases[] = {
        {"legacy curves", 1, {LegacyCurve(), LegacyCurve()}},
        {"technological links of kind 2", 1, {TechnoLinkConnector(2), TechnoLinkConnector(2)}},
        {"a legacy curve alone (the second end goes with the first)", 1, {LegacyCurve()}},
    };
    for (const UnaffectedCase& c : cases) {
        SCOPED_TRACE(c.what);
        model->SetCreationType(c.creationType);
        SetParents(c.parents);
        KyrAnnDescription description =
            Description(0, {{-5.0, 10.0}, {12.0, 10.0}, kNone, {-5.0, 0.0}, {12.0, 0.0}, kNone, kNone}, 99.0);
        EXPECT_EQ(S_OK, Adjust(description));
        ExpectPoints(description,
                     Description(0, {{-5.0, 10.0}, {12.0, 10.0}, kNone, {-5.0, 0.0}, {12.0, 0.0}, kNone, kNone}, 0));
        EXPECT_DOUBLE_EQ(17.0, description.GetValue());
    }
}

struct LinkedCase {
    const char* what;
    bool feature;  // the linked connector is a feature keeping its curve
};

// A parent linked through a technological link follows the breaks through its link: its point is already where
// the view shows it, and the value gets the break's offset at that point back.
TEST_F(BrokenViewDescriptionTest, ADistanceOnALinkedConnectorKeepsItsValuePlusTheLinkedCorrection) {
    BreakView(0.0, 10.0, 8.0);
    const LinkedCase cases[] = {{"a connector feature", true}, {"a connector that is no feature", false}};
    for (const LinkedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        KyrBaseUnknown_var linked;
        if (c.feature) {
            linked = LinkedConnector({15.0, 0.0}, {25.0, 0.0});
        } else {
            linked = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(3))));
            KyrAnnServices::SetTechnoLinkCntr(linked.get(), 1, 1);
        }
        KyrBaseUnknown_var plain =
            KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))));
        SetParents({linked, plain});
        // The linked point is shown at 12 (20 in the true geometry); the other end is at 30; the value as
        // measured on the shown point is 18.
        KyrAnnDescription description =
            Description(0, {{12.0, 10.0}, {30.0, 10.0}, kNone, {12.0, 0.0}, {30.0, 0.0}, kNone, kNone}, 18.0);
        EXPECT_EQ(S_OK, Adjust(description));
        ExpectPoints(description,
                     Description(0, {{12.0, 10.0}, {22.0, 10.0}, kNone, {12.0, 0.0}, {22.0, 0.0}, kNone, kNone}, 0));
        EXPECT_DOUBLE_EQ(10.0, description.GetValue());
        EXPECT_EQ(c.feature ? 0u : 1u, Checks().size());
    }
}

// The ends follow their extension points across the break, then the position's offset along the extension
// lines, the smaller move taken from the larger so that the line keeps its direction.
TEST_F(BrokenViewDescriptionTest, TheLineFollowsThePositionAndKeepsItsDirection) {
    BreakView(0.0, 10.0, 8.0);
    SetParents({DrawItem(), DrawItem()});
    SetPosition(30.0, 20.0);
    // Beyond the band: a first extension line slanted along (2, 10), a second one vertical.
    KyrAnnDescription description =
        Description(0, {{22.0, 10.0}, {32.0, 10.0}, kNone, {20.0, 0.0}, {32.0, 0.0}, kNone, kNone}, 10.0);
    EXPECT_EQ(S_OK, Adjust(description));
    // The position moves by (-8, 0): along the slanted line that is s1 = -16 / sqrt(104); the vertical one
    // takes s1 projected on it, -160 / 104.
    const double drop = 160.0 / 104.0;
    ExpectPoints(
        description,
        Description(
            0, {{14.0 - 32.0 / 104.0, 10.0 - drop}, {24.0, 10.0 - drop}, kNone, {12.0, 0.0}, {24.0, 0.0}, kNone, kNone},
            0));
    EXPECT_DOUBLE_EQ(10.0, description.GetValue());
}

// A chamfer whose two extension points meet has no extension direction of its own: both ends follow the
// position across the dimension line (turned from it), so a move along the line leaves them where the extension
// offsets put them.
TEST_F(BrokenViewDescriptionTest, AChamferWithMeetingExtensionPointsFollowsAcrossItsLine) {
    BreakView(0.0, 10.0, 8.0);
    SetDimType(14);
    SetParents({DrawItem(), DrawItem()});
    SetPosition(25.0, 20.0);
    KyrAnnDescription description =
        Description(14, {{20.0, 10.0}, {30.0, 10.0}, kNone, {25.0, 0.0}, {25.0, 0.0}, kNone, kNone}, 10.0);
    EXPECT_EQ(S_OK, Adjust(description));
    ExpectPoints(description,
                 Description(14, {{12.0, 10.0}, {22.0, 10.0}, kNone, {17.0, 0.0}, {17.0, 0.0}, kNone, kNone}, 0));
    EXPECT_EQ(10.0, description.GetValue());
}

// A diameter whose ends straddle a break gets them back on their circles, on opposite sides of the middle of
// the two centres, on the line from the position through that middle.
TEST_F(BrokenViewDescriptionTest, ADiameterAcrossABreakGetsItsEndsBackOnTheirCircles) {
    BreakView(0.0, 10.0, 8.0);
    SetDimType(9);
    SetParents({DrawItem()});
    SetPosition(-2.0, 10.0);
    // A circle of centre (5, 0) and radius 10: its right half is beyond the band.
    KyrAnnDescription description =
        Description(9, {{-5.0, 0.0}, {15.0, 0.0}, kNone, {-5.0, 0.0}, {15.0, 0.0}, {5.0, 0.0}, {5.0, 0.0}}, 20.0);
    EXPECT_EQ(S_OK, Adjust(description));
    const KyrMathPoint2D d1 = description.GetPoint(1), d2 = description.GetPoint(2);
    const KyrMathPoint2D firstCentre = description.GetPoint(6), secondCentre = description.GetPoint(7);
    EXPECT_EQ(KyrMathPoint2D(5.0, 0.0), firstCentre);
    EXPECT_EQ(KyrMathPoint2D(-3.0, 0.0), secondCentre);
    EXPECT_NEAR(10.0, d1.DistanceTo(firstCentre), 1e-9);
    EXPECT_NEAR(10.0, d2.DistanceTo(secondCentre), 1e-9);
    const KyrMathPoint2D middle(1.0, 0.0), position(-2.0, 10.0);
    const KyrMathVector2D along = middle - position;
    EXPECT_NEAR(0.0, along.Cross(d1 - middle), 1e-9);
    EXPECT_NEAR(0.0, along.Cross(d2 - middle), 1e-9);
    EXPECT_LT((d1 - middle).Dot(along) * (d2 - middle).Dot(along), 0.0);
    // The end nearer the position stays on the position's side.
    EXPECT_LT((d1 - middle).Dot(along), 0.0);
    // On its new slanted line the value is still the circle's true diameter.
    EXPECT_NEAR(20.0, description.GetValue(), 1e-9);
}

// With the position at the middle of the two centres there is no direction: the ends stay where the shift put
// them (a diameter beyond the band, moved whole).
TEST_F(BrokenViewDescriptionTest, ADiameterWithItsPositionAtTheMiddleKeepsItsShiftedEnds) {
    BreakView(0.0, 10.0, 8.0);
    SetDimType(9);
    SetParents({DrawItem()});
    SetPosition(12.0, 0.0);
    KyrAnnDescription description =
        Description(9, {{15.0, 0.0}, {25.0, 0.0}, kNone, {15.0, 0.0}, {25.0, 0.0}, {20.0, 0.0}, {20.0, 0.0}}, 10.0);
    EXPECT_EQ(S_OK, Adjust(description));
    ExpectPoints(
        description,
        Description(9, {{7.0, 0.0}, {17.0, 0.0}, kNone, {7.0, 0.0}, {17.0, 0.0}, {12.0, 0.0}, {12.0, 0.0}}, 0));
}

// A radius beyond a break moves whole, its second point kept on the line from the position through the centre.
TEST_F(BrokenViewDescriptionTest, ARadiusBeyondABreakMovesWithItsCentre) {
    BreakView(0.0, 10.0, 8.0);
    SetDimType(5);
    SetParents({DrawItem()});
    // Centre (30, 0) drawn at (22, 0); the position (22, 5) is on the vertical through it.
    SetPosition(22.0, 5.0);
    KyrAnnDescription description =
        Description(5, {{30.0, 0.0}, {35.0, 0.0}, kNone, {30.0, 0.0}, {35.0, 0.0}, {30.0, 0.0}, {30.0, 0.0}}, 5.0);
    EXPECT_EQ(S_OK, Adjust(description));
    EXPECT_EQ(KyrMathPoint2D(22.0, 0.0), description.GetPoint(7));
    EXPECT_EQ(KyrMathPoint2D(27.0, 0.0), description.GetPoint(5));
    // D2 on the line from the position through the centre, at the radius from the centre, on its old side.
    EXPECT_NEAR(22.0, description.GetPoint(2).GetX(), 1e-9);
    EXPECT_NEAR(-5.0, description.GetPoint(2).GetY(), 1e-9);
    EXPECT_DOUBLE_EQ(5.0, description.GetValue());
}

// A curvilinear dimension along a curve moves by the offset of its first extension point; its value stays.
TEST_F(BrokenViewDescriptionTest, ACurvilinearDimensionMovesByItsFirstPointsOffset) {
    BreakView(0.0, 10.0, 8.0);
    SetDimType(3);
    ASSERT_EQ(S_OK, model->SetMeasuringRepresentationModes(3, 6));
    SetParents({DrawItem()});
    KyrAnnDescription description =
        Description(3, {{20.0, 5.0}, {40.0, 5.0}, {30.0, 8.0}, {20.0, 0.0}, {40.0, 0.0}, {1.0, 1.0}, {2.0, 2.0}}, 23.0);
    EXPECT_EQ(S_OK, Adjust(description));
    ExpectPoints(
        description,
        Description(3, {{12.0, 5.0}, {32.0, 5.0}, {22.0, 8.0}, {12.0, 0.0}, {32.0, 0.0}, {1.0, 1.0}, {2.0, 2.0}}, 0));
    EXPECT_EQ(23.0, description.GetValue());
}

// An angle whose arm is drawn across the break gets its centre where the shifted arms meet, and its line at
// the distance of the shown position from that centre.
TEST_F(BrokenViewDescriptionTest, AnAngleAcrossABreakGetsItsCentreWhereTheShiftedArmsMeet) {
    BreakView(0.0, 10.0, 8.0);
    SetDimType(4);
    SetParents({DrawItem(), DrawItem()});
    SetPosition(-5.0, 10.0);
    // Arms from the centre (-10, 0): one along (1, 1) through (20, 30) beyond the band, one up through (-10, 10).
    KyrAnnDescription description =
        Description(4, {{-5.0, 5.0}, {-10.0, 5.0}, {-10.0, 0.0}, {20.0, 30.0}, {-10.0, 10.0}, kNone, kNone}, 45.0);
    EXPECT_EQ(S_OK, Adjust(description));
    // (20, 30) is drawn at (12, 30): the arm y = x + 18 meets x = -10 at (-10, 8).
    EXPECT_EQ(KyrMathPoint2D(12.0, 30.0), description.GetPoint(4));
    EXPECT_EQ(KyrMathPoint2D(-10.0, 10.0), description.GetPoint(5));
    const KyrMathPoint2D centre(-10.0, 8.0);
    EXPECT_NEAR(0.0, description.GetPoint(3).DistanceTo(centre), 1e-9);
    const double radius = std::sqrt(29.0);
    const double half = radius / std::sqrt(2.0);
    EXPECT_NEAR(0.0, description.GetPoint(1).DistanceTo(KyrMathPoint2D(-10.0 + half, 8.0 + half)), 1e-9);
    EXPECT_NEAR(0.0, description.GetPoint(2).DistanceTo(KyrMathPoint2D(-10.0, 8.0 + radius)), 1e-9);
    EXPECT_EQ(45.0, description.GetValue());
}
}  // namespace
