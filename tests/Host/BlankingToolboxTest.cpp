// The blanking polygons of the drafting model around lines, points, circles and slots, and the visual priority
// of an attribute set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "KyrDibVisuToolbox.h"
#include "KyrDrwBlankingToolbox.h"
#include "KyrGraphicAttributeSet.h"
#include "KyrMathDirection2Df.h"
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

namespace {
// The x, y range of count points.
std::vector<float> Range(const float* points, int count) {
    std::vector<float> range{points[0], points[0], points[1], points[1]};
    for (int i = 1; i < count; ++i) {
        range[0] = std::min(range[0], points[2 * i]);
        range[1] = std::max(range[1], points[2 * i]);
        range[2] = std::min(range[2], points[2 * i + 1]);
        range[3] = std::max(range[3], points[2 * i + 1]);
    }
    return range;
}
}  // namespace

TEST(BlankingToolbox, ASliceSplitsThePolygonAlongTheLineEachPieceTheMarginAway) {
    const float square[8] = {0, 0, 10, 0, 10, 4, 0, 4};
    int leftCount = -1, rightCount = -1;
    float *left = nullptr, *right = nullptr;
    ASSERT_EQ(1, KyrDrwBlankingToolbox::SliceBlankingPolygon(4, square, KyrMathPoint2Df(3, 2),
                                                              KyrMathDirection2Df(0, 1), 0.5f, leftCount, left,
                                                              rightCount, right));
    ASSERT_EQ(4, leftCount);
    ASSERT_EQ(4, rightCount);
    // Left of an upward direction lies x < 3.
    EXPECT_EQ((std::vector<float>{0, 2.5f, 0, 4}), Range(left, leftCount));
    EXPECT_EQ((std::vector<float>{3.5f, 10, 0, 4}), Range(right, rightCount));
    delete[] left;
    delete[] right;
}

TEST(BlankingToolbox, ASliceLeavesNoPieceWhereTheMarginEatsIt) {
    const float triangle[6] = {0, 0, 4, 0, 0, 4};
    int leftCount = -1, rightCount = -1;
    float *left = nullptr, *right = nullptr;
    ASSERT_EQ(1, KyrDrwBlankingToolbox::SliceBlankingPolygon(3, triangle, KyrMathPoint2Df(3.5f, 0),
                                                              KyrMathDirection2Df(0, 1), 1.0f, leftCount, left,
                                                              rightCount, right));
    EXPECT_EQ(0, rightCount);
    EXPECT_EQ(nullptr, right);
    ASSERT_EQ(4, leftCount);  // the triangle cut back to x = 2.5: (0, 0), (2.5, 0), (2.5, 1.5), (0, 4)
    EXPECT_EQ((std::vector<float>{0, 2.5f, 0, 4}), Range(left, leftCount));
    delete[] left;
}

TEST(BlankingToolbox, NoCutForAZeroDirectionALineMissingThePolygonOrTooFewPoints) {
    const float square[8] = {0, 0, 10, 0, 10, 4, 0, 4};
    struct Row {
        const char* what;
        int count;
        KyrMathPoint2Df point;
        KyrMathDirection2Df direction;
    } rows[] = {
        {"zero direction", 4, KyrMathPoint2Df(3, 2), KyrMathDirection2Df(0, 0)},
        {"line beside the polygon", 4, KyrMathPoint2Df(12, 2), KyrMathDirection2Df(0, 1)},
        {"line along a side", 4, KyrMathPoint2Df(0, 0), KyrMathDirection2Df(1, 0)},
        {"two points", 2, KyrMathPoint2Df(3, 2), KyrMathDirection2Df(0, 1)},
    };
    for (const Row& row : rows) {
        int leftCount = -1, rightCount = -1;
        float stale[1] = {0};  // the outputs start elsewhere, so that clearing them shows
        float *left = stale, *right = stale;
        EXPECT_EQ(0, KyrDrwBlankingToolbox::SliceBlankingPolygon(row.count, square, row.point, row.direction, 0.5f,
                                                                  leftCount, left, rightCount, right))
            << row.what;
        EXPECT_EQ(0, leftCount) << row.what;
        EXPECT_EQ(0, rightCount) << row.what;
        EXPECT_EQ(nullptr, left) << row.what;
        EXPECT_EQ(nullptr, right) << row.what;
    }
}
