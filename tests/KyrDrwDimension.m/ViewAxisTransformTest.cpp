// The legacy view-axis transformation: read once from the legacy model, applied to points, lengths, angles and
// arcs; the identity and inactive without a view axis.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrLgcDrawing.h"
#include "KyrLgcViewAxisTransform.h"
#include "VelmoraTest.h"

namespace {
constexpr float Pi = 3.14159265358979323846f;

class ViewAxisTransformTest : public VelmoraTest {
protected:
    // Makes the view axis (f0 .. f5) current.
    void Axis(std::initializer_list<float> values) {
        KyrLgcDrawing drawing;
        drawing.hasViewAxis = true;
        std::copy(values.begin(), values.end(), drawing.viewAxis);
        KyrLgcDrawState::Get().Draw(drawing);
    }
};

TEST_F(ViewAxisTransformTest, WithoutViewAxisEveryValueStaysAsItIs) {
    KyrLgcViewAxisTransform axis;
    EXPECT_EQ(0, axis.IsActive());
    EXPECT_TRUE(axis.IsIdentity());
    float x = 3.0f, y = 4.0f, length = 2.0f, angle = -Pi / 2.0f;
    axis.TransformPoint(x, y);
    axis.TransformLength(length);
    axis.TransformAngle(angle);
    float points[4] = {1, 2, 3, 4};
    axis.TransformPoints(2, points);
    float arc[5] = {1, 2, 3, 4, 5};
    axis.TransformArc(arc);
    EXPECT_EQ(3.0f, x);
    EXPECT_EQ(4.0f, y);
    EXPECT_EQ(2.0f, length);
    EXPECT_EQ(-Pi / 2.0f, angle);  // not brought into [0, 2 pi) either
    EXPECT_EQ((std::vector<float>{1, 2, 3, 4}), std::vector<float>(points, points + 4));
    EXPECT_EQ((std::vector<float>{1, 2, 3, 4, 5}), std::vector<float>(arc, arc + 5));
}

TEST_F(ViewAxisTransformTest, TheOriginMovesPoints) {
    Axis({1, 0, 0, 1, 10, 5});
    KyrLgcViewAxisTransform axis;
    EXPECT_EQ(1, axis.IsActive());
    float x = 0.0f, y = 0.0f;
    axis.TransformPoint(x, y);
    EXPECT_FLOAT_EQ(10.0f, x);
    EXPECT_FLOAT_EQ(5.0f, y);
    float points[4] = {1, 1, -2, 3};
    axis.TransformPoints(2, points);
    EXPECT_EQ((std::vector<float>{11, 6, 8, 8}), std::vector<float>(points, points + 4));
    axis.TransformPoints(0, points);  // no point: nothing changes
    EXPECT_EQ(11.0f, points[0]);
}

TEST_F(ViewAxisTransformTest, TheAxesTakeTheSignsOfTheLegacyView) {
    // f1 and f2 are reversed: the first axis is (f0, -f1), the second (-f2, f3).
    Axis({0, 1, 1, 0, 0, 0});
    KyrLgcViewAxisTransform axis;
    float x = 1.0f, y = 2.0f;
    axis.TransformPoint(x, y);
    EXPECT_FLOAT_EQ(-2.0f, x);
    EXPECT_FLOAT_EQ(-1.0f, y);
}

TEST_F(ViewAxisTransformTest, LengthsScaleAndAnglesLandInOneTurn) {
    struct Case {
        std::initializer_list<float> axis;
        float angle, expected;
    } cases[] = {
        {{1, 0, 0, 1, 0, 0}, -Pi / 2.0f, 3.0f * Pi / 2.0f},  // identity axis, active
        {{1, 0, 0, 1, 0, 0}, 0.5f, 0.5f},
        {{0, -1, -1, 0, 0, 0}, 0.0f, Pi / 2.0f},  // axes (0, 1) and (1, 0): a mirror
        {{0, -1, 1, 0, 0, 0}, 0.0f, Pi / 2.0f},   // axes (0, 1) and (-1, 0): a quarter turn
        {{2, 0, 0, 2, 0, 0}, Pi, Pi},
    };
    for (const Case& c : cases) {
        Axis(c.axis);
        KyrLgcViewAxisTransform axis;
        float angle = c.angle;
        axis.TransformAngle(angle);
        EXPECT_NEAR(c.expected, angle, 1e-6f) << c.angle;
    }
    Axis({2, 0, 0, 2, 0, 0});
    KyrLgcViewAxisTransform scaling;
    float length = 3.0f;
    scaling.TransformLength(length);
    EXPECT_FLOAT_EQ(6.0f, length);
}

TEST_F(ViewAxisTransformTest, AMirroringAxisRunsAnArcTheOtherWayRound) {
    Axis({1, 0, 0, -1, 0, 0});
    KyrLgcViewAxisTransform axis;
    float arc[5] = {1.0f, 2.0f, 3.0f, 0.0f, Pi / 2.0f};
    axis.TransformArc(arc);
    EXPECT_FLOAT_EQ(1.0f, arc[0]);
    EXPECT_FLOAT_EQ(-2.0f, arc[1]);
    EXPECT_FLOAT_EQ(3.0f, arc[2]);
    EXPECT_NEAR(3.0f * Pi / 2.0f, arc[3], 1e-6f);  // the mirrored end now starts the arc
    EXPECT_NEAR(2.0f * Pi, arc[4], 1e-6f);
}

TEST_F(ViewAxisTransformTest, ArcsOfBothPrecisionsTurnAndScale) {
    Axis({0, -2, 2, 0, 1, 1});  // axes (0, 2) and (-2, 0): a quarter turn, scale 2
    KyrLgcViewAxisTransform axis;
    double arc[5] = {1.0, 0.0, 1.5, 3.0 * Pi, 3.5 * Pi};
    axis.TransformArc(arc);
    EXPECT_NEAR(1.0, arc[0], 1e-6);
    EXPECT_NEAR(3.0, arc[1], 1e-6);
    EXPECT_NEAR(3.0, arc[2], 1e-6);
    // The start 3 pi becomes pi + pi / 2, and the sweep of pi / 2 is kept.
    EXPECT_NEAR(1.5 * Pi, arc[3], 1e-5);
    EXPECT_NEAR(2.0 * Pi, arc[4], 1e-5);
    float single[5] = {1.0f, 0.0f, 1.5f, 1.75f * Pi, 2.25f * Pi};
    axis.TransformArc(single);
    // Start 7 pi / 4 turns to pi / 4; the end follows the sweep.
    EXPECT_NEAR(0.25f * Pi, single[3], 1e-5f);
    EXPECT_NEAR(0.75f * Pi, single[4], 1e-5f);
}
}  // namespace
