// What the dimension build reads and writes of a description beside its points: the old points from twelve
// doubles, the string value query, the move of the dimension line onto a position and the dump.
#include <gtest/gtest.h>

#include <string>

#include "KyrAnnDescription.h"
#include "KyrTrace.h"
#include "VelmoraTest.h"

namespace {
class AnnDescriptionBuildFields : public VelmoraTest {};

void SetLine(KyrAnnDescription& description, const KyrMathPoint2D& d1, const KyrMathPoint2D& d2) {
    const KyrMathPoint2D points[7] = {d1, d2, {5.0, 5.0}, {1.0, -4.0}, {9.0, -4.0}, {5.0, -4.0}, {0.0, 0.0}};
    description.SetPoints(points);
}

TEST_F(AnnDescriptionBuildFields, TwelveDoublesGiveTheFirstSixOldPointsAndLeaveTheSeventh) {
    KyrAnnDescription description(0);
    KyrMathPoint2D initial[7];
    initial[6] = KyrMathPoint2D(70.0, 71.0);
    description.SetOldPoints(initial);
    const double coordinates[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    description.SetOldPoints(coordinates);
    KyrMathPoint2D old[7];
    description.GetOldPoints(old);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(KyrMathPoint2D(2.0 * i + 1.0, 2.0 * i + 2.0), old[i]) << i;
    EXPECT_EQ(KyrMathPoint2D(70.0, 71.0), old[6]);
    description.SetOldPoints(static_cast<const double*>(nullptr));
    description.GetOldPoints(old);
    EXPECT_EQ(KyrMathPoint2D(1.0, 2.0), old[0]);
}

TEST_F(AnnDescriptionBuildFields, AStringValueIsYieldedOnlyWhenOneIsHeld) {
    KyrAnnDescription description(0);
    description.SetValue(12.5);
    KyrUnicodeString text("left over");
    EXPECT_EQ(1, description.GetStringValue(text));
    EXPECT_EQ("", text.str());
    description.SetStringValue(KyrUnicodeString("12.5 max"));
    EXPECT_EQ(0, description.GetStringValue(text));
    EXPECT_EQ("12.5 max", text.str());
}

TEST_F(AnnDescriptionBuildFields, TheDimensionLineMovesAcrossItselfOntoThePosition) {
    struct Case {
        KyrMathPoint2D d1, d2, position, movedD1, movedD2, movedD3;
    };
    const Case cases[] = {
        // Along x: only the y of the position counts.
        {{1.0, 5.0}, {9.0, 5.0}, {30.0, 8.0}, {1.0, 8.0}, {9.0, 8.0}, {5.0, 8.0}},
        // Along y: only the x counts.
        {{2.0, 0.0}, {2.0, 10.0}, {-3.0, 40.0}, {-3.0, 0.0}, {-3.0, 10.0}, {0.0, 5.0}},
        // Coincident ends: translated onto the position.
        {{4.0, 4.0}, {4.0, 4.0}, {6.0, 1.0}, {6.0, 1.0}, {6.0, 1.0}, {7.0, 2.0}},
    };
    for (const Case& c : cases) {
        KyrAnnDescription description(0);
        SetLine(description, c.d1, c.d2);
        description.MoveDimensionLine(c.position);
        EXPECT_EQ(c.movedD1, description.GetPoint(1));
        EXPECT_EQ(c.movedD2, description.GetPoint(2));
        EXPECT_EQ(c.movedD3, description.GetPoint(3));
        // The extension-line points stay, in the description and in its legacy geometry.
        EXPECT_EQ(KyrMathPoint2D(1.0, -4.0), description.GetPoint(4));
        EXPECT_EQ(c.movedD1.GetX(), description.LgcBlocks().geo.points[0]);
        EXPECT_EQ(c.movedD1.GetY(), description.LgcBlocks().geo.points[1]);
    }
}

TEST_F(AnnDescriptionBuildFields, TheDumpPrintsTheTypeValueTextAndPointsOnlyWhenItsChannelIsOn) {
    KyrAnnDescription description(4);
    description.SetValue(0.75);
    SetLine(description, {1.0, 2.0}, {3.0, 4.0});
    KyrTrace::ClearSessionOutput();
    description.Dump();
    EXPECT_EQ("", KyrTrace::SessionOutput());
    KyrTrace::SetActive("AnnDescription", 1);
    description.Dump();
    const std::string& output = KyrTrace::SessionOutput();
    EXPECT_NE(std::string::npos, output.find("Description type 4 value 0.75 text \"\""));
    EXPECT_NE(std::string::npos, output.find("point 2 (3, 4)"));
    EXPECT_NE(std::string::npos, output.find("point 7 (0, 0)"));
}
}  // namespace
