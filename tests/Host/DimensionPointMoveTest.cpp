// The move of a dimension's defining points, and the canonical orientation of vectors.
#include <gtest/gtest.h>

#include "KyrAnnMathServices.h"
#include "KyrDrwDimMove.h"
#include "KyrMathConstants.h"
#include "VelmoraTest.h"

namespace {
constexpr double Eps = 1.0e-12;

class DimensionPointMove : public VelmoraTest {};

void ExpectPoint(double x, double y, const KyrMathPoint2D& point) {
    EXPECT_NEAR(x, point.GetX(), Eps);
    EXPECT_NEAR(y, point.GetY(), Eps);
}

TEST_F(DimensionPointMove, TranslationMovesBothEndsAndKeepsTheThirdPoint) {
    KyrDrwDimMove move({1.0, 2.0}, {4.0, 2.0}, {9.0, 9.0});
    const double shift[2] = {5.0, -1.0};
    move.Translate(shift);
    ExpectPoint(6.0, 1.0, move.PtA());
    ExpectPoint(9.0, 1.0, move.PtB());
    ExpectPoint(9.0, 9.0, move.PtC());
}

TEST_F(DimensionPointMove, ScalingPutsBothEndsOnTheCircleThroughTheMovedStart) {
    // A quarter arc of radius 2 about (1, 1); the start moved outwards by 1 gives radius 3 for both ends.
    KyrDrwDimMove move({3.0, 1.0}, {1.0, 3.0}, {1.0, 1.0});
    const double outwards[2] = {1.0, 0.0};
    move.Scale(outwards);
    ExpectPoint(4.0, 1.0, move.PtA());
    ExpectPoint(1.0, 4.0, move.PtB());
}

TEST_F(DimensionPointMove, AnEndOnTheCentreStaysWhereItIs) {
    KyrDrwDimMove move({1.0, 1.0}, {3.0, 1.0}, {1.0, 1.0});
    const double shift[2] = {0.0, 2.0};
    move.Scale(shift);
    ExpectPoint(1.0, 1.0, move.PtA());
    ExpectPoint(3.0, 1.0, move.PtB());  // radius |(1, 3) - (1, 1)| = 2, the same
}

TEST_F(DimensionPointMove, TurningARadiusKeepsItsLengthAboutTheThirdPoint) {
    KyrDrwDimMove move({3.0, 0.0}, {5.0, 0.0}, {0.0, 0.0});
    move.RotateRadius(KyrPI / 2.0);
    ExpectPoint(0.0, 3.0, move.PtA());
    ExpectPoint(0.0, 5.0, move.PtB());
}

TEST_F(DimensionPointMove, VectorsOfOneOrientationClassGetOneCode) {
    struct Case {
        double x, y;
        int code;
        double canonicalX, canonicalY;
    };
    const Case cases[] = {
        {1.0, 0.5, 1, 1.0, 0.5},   {-1.0, 0.5, -1, 1.0, -0.5}, {0.0, 2.0, 1, 0.0, 2.0},
        {0.0, -2.0, -1, 0.0, 2.0}, {1.0, -3.0, 1, 1.0, -3.0},  {0.0, 0.0, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        KyrMathVector2D vector(c.x, c.y);
        EXPECT_EQ(c.code, KyrAnnMathServices::AnnOrientVector(vector)) << c.x << ", " << c.y;
        EXPECT_EQ(c.canonicalX, vector.GetX());
        EXPECT_EQ(c.canonicalY, vector.GetY());
    }
}
}  // namespace
