// The blanking polygons of the drafting model around lines, points, circles and slots, and the visual priority
// of an attribute set.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KyrDibVisuToolbox.h"
#include "KyrDrwBlankingToolbox.h"
#include "KyrGraphicAttributeSet.h"
#include "KyrMathPoint2Df.h"

namespace {
constexpr double Pi = 3.14159265358979323846;

// Whether the point lies within the convex polygon of count corners (counter-clockwise).
bool Holds(const float* polygon, int count, double x, double y) {
    for (int i = 0; i < count; ++i) {
        const float* a = polygon + 2 * i;
        const float* b = polygon + 2 * ((i + 1) % count);
        if ((b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]) < -1e-4) return false;
    }
    return true;
}

TEST(BlankingToolbox, ALineIsHeldByItsRectangleGrownByTheMargin) {
    const float line[4] = {0, 0, 10, 0};
    float polygon[8];
    KyrDrwBlankingToolbox::GetBlankingPolygonFromLine(line, 1.0f, 0, polygon);
    EXPECT_EQ((std::vector<float>{-1, -1, 11, -1, 11, 1, -1, 1}), std::vector<float>(polygon, polygon + 8));
    const float slanted[4] = {0, 0, 3, 4};
    KyrDrwBlankingToolbox::GetBlankingPolygonFromLine(slanted, 0.5f, 0, polygon);
    EXPECT_TRUE(Holds(polygon, 4, -0.29, -0.39));  // just inside the margin before the start
    EXPECT_FALSE(Holds(polygon, 4, -0.31, -0.41));
    EXPECT_TRUE(Holds(polygon, 4, 1.5 - 0.39, 2.0 + 0.29));  // just inside the margin across the middle
    EXPECT_FALSE(Holds(polygon, 4, 1.5 - 0.41, 2.0 + 0.31));
    const float point[4] = {2, 2, 2, 2};  // a point: a square around it
    KyrDrwBlankingToolbox::GetBlankingPolygonFromLine(point, 1.0f, 0, polygon);
    EXPECT_EQ((std::vector<float>{1, 1, 3, 1, 3, 3, 1, 3}), std::vector<float>(polygon, polygon + 8));
}

TEST(BlankingToolbox, PointsAreHeldByTheirBoxGrownByTheMargin) {
    const float points[8] = {1, 1, 5, 2, 4, 6, 0, 3};
    std::unique_ptr<float[]> polygon(KyrDrwBlankingToolbox::GetBlankingPolygonFromPoints(4, points, 0.5f));
    ASSERT_NE(nullptr, polygon);
    EXPECT_EQ((std::vector<float>{-0.5f, 0.5f, 5.5f, 0.5f, 5.5f, 6.5f, -0.5f, 6.5f}),
              std::vector<float>(polygon.get(), polygon.get() + 8));
    EXPECT_EQ(nullptr, KyrDrwBlankingToolbox::GetBlankingPolygonFromPoints(0, points, 0.5f));
    EXPECT_EQ(nullptr, KyrDrwBlankingToolbox::GetBlankingPolygonFromPoints(2, nullptr, 0.5f));
}

TEST(BlankingToolbox, ACircleIsHeldBySixteenCornersWhoseSidesTouchIt) {
    std::unique_ptr<float[]> polygon(KyrDrwBlankingToolbox::GetBlankingPolygonFromCircle(KyrMathPoint2Df(3, 4), 2));
    for (int k = 0; k < 64; ++k) {
        double angle = 2.0 * Pi * k / 64;
        EXPECT_TRUE(Holds(polygon.get(), 16, 3 + 1.999 * std::cos(angle), 4 + 1.999 * std::sin(angle))) << k;
    }
    // A side touches the circle at angle 0: just outside the circle there is outside the polygon.
    EXPECT_FALSE(Holds(polygon.get(), 16, 5.01, 4));
}

TEST(BlankingToolbox, ASlotIsHeldByBothHalfCirclesGrownByTheMargin) {
    // Corners: the first side's ends (10, 2) and (10, -2) at the right, then (0, -2) and (0, 2) at the left.
    const float corners[8] = {10, 2, 10, -2, 0, -2, 0, 2};
    float polygon[36];
    KyrDrwBlankingToolbox::GetBlankingPolygonFromOblong(corners, 0.5f, 0, polygon);
    for (int k = 0; k <= 16; ++k) {
        double angle = -Pi / 2 + Pi * k / 16;
        EXPECT_TRUE(Holds(polygon, 18, 10 + 2.499 * std::cos(angle), 2.499 * std::sin(angle))) << k;
        EXPECT_TRUE(Holds(polygon, 18, -2.499 * std::cos(angle), -2.499 * std::sin(angle))) << k;
    }
    EXPECT_TRUE(Holds(polygon, 18, 5, 2.49));
    EXPECT_FALSE(Holds(polygon, 18, 12.6, 0));
    EXPECT_FALSE(Holds(polygon, 18, -2.6, 0));
    EXPECT_FALSE(Holds(polygon, 18, 5, 2.7));
}

TEST(DibVisuToolbox, TheVisualTypeBecomesThePriority) {
    KyrGraphicAttributeSet set;
    EXPECT_EQ(0, set.GetPriority());
    KyrDibVisuToolbox::SetVisualPriority(27, set);
    EXPECT_EQ(27, set.GetPriority());
    EXPECT_EQ(KyrGraphicAttributeSet::DefaultFlags, set.GetFlags());
    EXPECT_EQ(KyrGraphicAttributeSet::DefaultColor, set.GetColor());
}
}  // namespace
