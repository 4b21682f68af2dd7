/*
 * Pins down the conventions of the vector, line, plane and transformation types in two and three
 * dimensions, in double and in float. Transformations act on column vectors, a product applies its
 * right-hand factor first, and a translation moves points but not vectors. Line parameters are
 * measured in lengths of the line's direction, which need not be a unit vector. Degenerate input
 * such as a null vector, parallel lines or a singular matrix is answered by a defined value or a
 * failure code, and outputs seeded beforehand show that a failure leaves them alone. Larger groups
 * of inputs are tables walked by one loop, with a trace naming the failing row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Kyr3x3Matrix.h"
#include "Kyr4x4Matrix.h"
#include "KyrError.h"
#include "KyrMathAxis.h"
#include "KyrMathConstants.h"
#include "KyrMathDirection.h"
#include "KyrMathDirection2D.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathLine.h"
#include "KyrMathLine2D.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint.h"
#include "KyrMathPoint2D.h"
#include "KyrMathTransformation.h"
#include "KyrMathTransformation2D.h"
#include "KyrMathVector.h"
#include "KyrMathVector2D.h"
#include "VelmoraTest.h"

namespace {
// Absolute tolerance for results that pass through roots or trigonometry. Values that must come
// out exactly are compared with EXPECT_EQ instead.
constexpr double Eps = 1.0e-12;

class MathTest : public VelmoraTest {};

TEST_F(MathTest, Constants) {
    EXPECT_DOUBLE_EQ(KyrPI, std::acos(-1.0));
    EXPECT_DOUBLE_EQ(Kyr2PI, 2.0 * std::acos(-1.0));
    EXPECT_DOUBLE_EQ(KyrPIBY2, std::acos(0.0));
    EXPECT_DOUBLE_EQ(180.0 * KyrDegreeToRadian, KyrPI);
    EXPECT_DOUBLE_EQ(KyrPI * KyrRadianToDegree, 180.0);
}

// One signed angle from the first vector to the second, counter-clockwise positive, in degrees
// within (-180, 180].
struct AngleCase {
    const char* what;
    KyrMathVector2D from, to;
    double degrees;
};

TEST_F(MathTest, AnglesAreSignedWithTheHalfTurnPositive) {
    // In radians, about 5.7e-8 degrees. That is well above the 1e-9 tolerance used for degrees, so
    // a wrong sign next to 0 or the half turn is still caught.
    const double tiny = 1.0e-9;
    // The negative zero row matters because atan2 gives minus pi for a y of -0.0 with a negative
    // x, while the half turn must come out as +180. A null vector has no direction and gives 0.
    const AngleCase cases[] = {
        {"same", {1, 0}, {2, 0}, 0.0},
        {"just above 0", {1, 0}, {1, tiny}, tiny * KyrRadianToDegree},
        {"just below 0", {1, 0}, {1, -tiny}, -tiny * KyrRadianToDegree},
        {"quarter turn", {1, 0}, {0, 3}, 90.0},
        {"quarter turn back", {1, 0}, {0, -3}, -90.0},
        {"just below +180", {1, 0}, {-1, tiny}, 180.0 - tiny * KyrRadianToDegree},
        {"just above -180", {1, 0}, {-1, -tiny}, -180.0 + tiny * KyrRadianToDegree},
        {"half turn", {1, 0}, {-1, 0}, 180.0},
        {"half turn, negative zero", {1, 0}, {-1, -0.0}, 180.0},
        {"half turn from the left", {-1, 0}, {1, 0}, 180.0},
        {"half turn from a diagonal", {1, 1}, {-1, -1}, 180.0},
        {"from the y axis", {0, 1}, {1, 0}, -90.0},
        {"below the axis", {1, 0}, {1, -1}, -45.0},
        {"null vector", {0, 0}, {1, 0}, 0.0},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.what);
        double degrees = c.from.AngleTo(c.to);
        double radians = c.from.GetAngleTo(c.to);
        EXPECT_NEAR(degrees, c.degrees, 1.0e-9);
        EXPECT_NEAR(radians, c.degrees * KyrDegreeToRadian, 1.0e-12);
        // The lower bound is strict and the upper one inclusive, so a half turn has one
        // representation only.
        EXPECT_GT(degrees, -180.0);
        EXPECT_LE(degrees, 180.0);
        EXPECT_GT(radians, -KyrPI);
        EXPECT_LE(radians, KyrPI);
    }
}

TEST_F(MathTest, VectorsNormaliseAndMultiply) {
    KyrMathVector2D v(3, 4);
    EXPECT_DOUBLE_EQ(v.Norm(), 5.0);
    // Normalize works in place and returns 1 when it could scale the vector: (3, 4) of length 5
    // becomes (0.6, 0.8). A null vector gives 0 and stays null, so callers can test the result
    // instead of dividing by zero.
    EXPECT_EQ(v.Normalize(), 1);
    EXPECT_NEAR(v.GetX(), 0.6, Eps);
    EXPECT_NEAR(v.Norm(), 1.0, Eps);
    KyrMathVector2D null;
    EXPECT_EQ(null.Normalize(), 0);
    EXPECT_EQ(null, KyrMathVector2D(0, 0));
    EXPECT_DOUBLE_EQ(KyrMathVector2D(1, 2).Dot({3, 4}), 11.0);
    // The 2D cross product is a single signed number, positive when the second vector lies
    // counter-clockwise of the first.
    EXPECT_DOUBLE_EQ(KyrMathVector2D(1, 0).Cross({0, 1}), 1.0);
    EXPECT_DOUBLE_EQ(KyrMathVector2D(0, 1).Cross({1, 0}), -1.0);
    // A direction is normalised as it is built: (0, -2) becomes (0, -1). Built from nothing it is
    // the x axis, but from a null vector it stays null, so its length is not guaranteed to be 1.
    KyrMathDirection2D d(0, -2);
    EXPECT_NEAR(d.GetY(), -1.0, Eps);
    EXPECT_EQ(KyrMathDirection2D().GetX(), 1.0);
    EXPECT_EQ(KyrMathDirection2D(KyrMathVector2D()).Norm(), 0.0) << "no direction from a null vector";
    KyrMathPoint2D p(1, 1), q(4, 5);
    EXPECT_DOUBLE_EQ(p.DistanceTo(q), 5.0);
    EXPECT_EQ(p + (q - p), q);
}

// A rotation angle in radians with its six coefficients: the image of x, the image of y, then the
// translation.
struct CoefCase {
    double angle;
    double coef[6];
};

TEST_F(MathTest, GetCoefReadsARotationAsCosSinMinusSinCos) {
    // The cosine and sine of 45 degrees.
    const double h = std::sqrt(0.5);
    const CoefCase cases[] = {
        {0.0, {1, 0, 0, 1, 0, 0}},        {KyrPIBY2, {0, 1, -1, 0, 0, 0}},  {KyrPI, {-1, 0, 0, -1, 0, 0}},
        {-KyrPIBY2, {0, -1, 1, 0, 0, 0}}, {KyrPI / 4, {h, h, -h, h, 0, 0}},
    };
    for (const CoefCase& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle));
        double coef[6];
        KyrMathTransformation2D::Rotation(c.angle).GetCoef(coef);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(coef[i], c.coef[i], Eps) << "coefficient " << i;
    }
    // (0, 1, -1, 0) is the quarter turn: x' = a11 x + a21 y + tx, y' = a12 x + a22 y + ty.
    const double quarter[6] = {0, 1, -1, 0, 10, 20};
    // The turn takes (1, 0) to (0, 1), and the translation (10, 20) then gives (10, 21). Reading
    // the coefficients in transposed order would give (10, 19).
    KyrMathPoint2D moved = KyrMathTransformation2D(quarter) * KyrMathPoint2D(1, 0);
    EXPECT_NEAR(moved.GetX(), 10.0, Eps);
    EXPECT_NEAR(moved.GetY(), 21.0, Eps);
    KyrMathVector2D turned = KyrMathTransformation2D(quarter) * KyrMathVector2D(1, 0);
    EXPECT_NEAR(KyrMathVector2D(1, 0).GetAngleTo(turned), KyrPIBY2, Eps) << "vectors are not moved";
}

TEST_F(MathTest, TwoDTransformationsComposeRightToLeftAndInvert) {
    KyrMathPoint2D centre(2, 1);
    // Turning about a centre is a turn about the origin plus a correcting translation. The plain
    // turn takes (2, 1) to (-1, 2), so (3, -1) must be added to bring the centre back onto itself.
    KyrMathTransformation2D rotation = KyrMathTransformation2D::Rotation(KyrPIBY2, centre);
    KyrMathPoint2D fixed = rotation * centre;
    EXPECT_NEAR(fixed.GetX(), 2.0, Eps);
    EXPECT_NEAR(fixed.GetY(), 1.0, Eps);

    KyrMathTransformation2D turn = KyrMathTransformation2D::Rotation(KyrPIBY2);
    KyrMathTransformation2D shift = KyrMathTransformation2D::Translation({5, 0});
    KyrMathPoint2D p = (turn * shift) * KyrMathPoint2D(1, 0);  // shift first: (6, 0), then turn: (0, 6)
    EXPECT_NEAR(p.GetX(), 0.0, Eps);
    EXPECT_NEAR(p.GetY(), 6.0, Eps);

    KyrMathTransformation2D inverse;
    // The inverse undoes the steps in reverse order: (0, 6) turns back to (6, 0), then shifts back
    // to (1, 0).
    ASSERT_EQ((turn * shift).Inverse(inverse), S_OK);
    KyrMathPoint2D back = inverse * p;
    EXPECT_NEAR(back.GetX(), 1.0, Eps);
    EXPECT_NEAR(back.GetY(), 0.0, Eps);
    // The determinant is 1 x 4 - 2 x 2 = 0, so there is no inverse and the call reports failure
    // through its result.
    const double flat[6] = {1, 2, 2, 4, 0, 0};
    EXPECT_EQ(KyrMathTransformation2D(flat).Inverse(inverse), E_FAIL);
}

// Two lines given by origin and direction, with t the parameter of the crossing on the first and u
// on the second. Both are 0 and unused where the lines do not cross.
struct CrossingCase {
    const char* what;
    KyrMathLine2D first, second;
    int crossing;
    double t, u;
};

TEST_F(MathTest, LineIntersections) {
    const CrossingCase cases[] = {
        {"crossing, unit directions", {{0, 0}, {1, 0}}, {{3, -1}, {0, 1}}, 1, 3.0, 1.0},
        {"crossing, parameters in direction units", {{0, 0}, {2, 0}}, {{3, -1}, {0, 4}}, 1, 1.5, 0.25},
        {"crossing behind both origins", {{0, 0}, {1, 1}}, {{0, 2}, {1, -1}}, 1, 1.0, 1.0},
        {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {-3, 0}}, 0, 0, 0},
        {"coincident", {{0, 0}, {1, 1}}, {{2, 2}, {5, 5}}, 0, 0, 0},
        {"no direction", {{0, 0}, {0, 0}}, {{0, 1}, {1, 1}}, 0, 0, 0},
    };
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A value that no row expects, so the checks below can tell that a failed intersection
        // wrote to neither parameter.
        double t = -7.0, u = -7.0;
        // With direction (2, 0) the first line reaches x = 3 at t = 1.5, and with (0, 4) from y =
        // -1 the second reaches y = 0 at u = 0.25. Coincident lines count as no crossing, since
        // they share no single point.
        ASSERT_EQ(c.first.Intersect(c.second, t, u), c.crossing);
        if (!c.crossing) {
            EXPECT_EQ(t, -7.0);
            EXPECT_EQ(u, -7.0);
            continue;
        }
        EXPECT_NEAR(t, c.t, Eps);
        EXPECT_NEAR(u, c.u, Eps);
        // Each parameter is put back into its own line. The two points must coincide, and the
        // overload that answers a point must agree with them.
        KyrMathPoint2D a = c.first.GetPoint(t), b = c.second.GetPoint(u);
        EXPECT_NEAR(a.DistanceTo(b), 0.0, Eps);
        KyrMathPoint2D point;
        EXPECT_EQ(c.first.Intersect(c.second, point), 1);
        EXPECT_NEAR(point.DistanceTo(a), 0.0, Eps);
    }
}

TEST_F(MathTest, ProjectionOnALineIsInDirectionUnits) {
    KyrMathLine2D byDefault;
    EXPECT_EQ(byDefault.GetDirection(), KyrMathVector2D(1, 0));
    EXPECT_EQ(byDefault.GetScale(), 1.0);

    // From (1, 1) to (4, 5) is (3, 4). Its dot product with (0, 2) is 8, and divided by the
    // squared length 4 that gives t = 2. The foot is therefore (1, 5), at distance 3, whereas a
    // unit direction would have given t = 4.
    KyrMathLine2D line({1, 1}, {0, 2});
    EXPECT_DOUBLE_EQ(line.GetScale(), 2.0);
    double t = 0.0;
    KyrMathPoint2D foot = line.Project({4, 5}, t);
    EXPECT_NEAR(t, 2.0, Eps);
    EXPECT_NEAR(foot.GetX(), 1.0, Eps);
    EXPECT_NEAR(foot.GetY(), 5.0, Eps);
    EXPECT_NEAR(line.DistanceTo({4, 5}), 3.0, Eps);
    // Through U and V with V - U as direction, U is at 0 and V at 1.
    KyrMathPoint2D u(2, 0), v(4, 0);
    // The point is 3 beyond U along a direction 2 long, hence 1.5. Its height of 3 above the line
    // plays no part.
    EXPECT_NEAR(KyrMathLine2D(u, v - u).GetParam({5, 3}), 1.5, Eps);
    // Without a direction the line shrinks to its origin, which is then the projection of the
    // point.
    EXPECT_EQ(KyrMathLine2D({1, 1}, {0, 0}).Project({4, 5}), KyrMathPoint2D(1, 1));
}

TEST_F(MathTest, ThreeDAnglesAreUnsignedOrSignedAboutAnAxis) {
    KyrMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Without an axis the angle is the same in both orders. With one, exchanging the vectors
    // changes the sign.
    EXPECT_NEAR(x.GetAngleTo(y), KyrPIBY2, Eps);
    EXPECT_NEAR(y.GetAngleTo(x), KyrPIBY2, Eps);
    EXPECT_NEAR(x.GetAngleTo(y, z), KyrPIBY2, Eps);
    EXPECT_NEAR(y.GetAngleTo(x, z), -KyrPIBY2, Eps);
    EXPECT_NEAR(x.GetAngleTo(-x, z), KyrPI, Eps);
    // From x to (1, -1, 0) is clockwise seen from +z, and so counter-clockwise and positive about
    // -z.
    EXPECT_NEAR(x.GetAngleTo(KyrMathVector(1, -1, 0), -z), KyrPI / 4, Eps);
    EXPECT_EQ(x.GetAngleTo(KyrMathVector()), 0.0);
    KyrMathVector cross = x.Cross(y);
    EXPECT_EQ(cross, z);
    EXPECT_NEAR(KyrMathDirection(0, 0, 5).GetZ(), 1.0, Eps);
}

TEST_F(MathTest, APlaneConvertsBetweenItsCoordinatesAndSpace) {
    // Directions not orthonormal: the second keeps only its part perpendicular to the first.
    KyrMathPlane plane(KyrMathPoint(1, 2, 3), KyrMathVector(0, 2, 0), KyrMathVector(0, 1, 1));
    EXPECT_NEAR(plane.GetFirstDirection().GetY(), 1.0, Eps);
    EXPECT_NEAR(plane.GetSecondDirection().GetZ(), 1.0, Eps);
    EXPECT_NEAR(plane.GetNormal().GetX(), 1.0, Eps);

    // The origin (1, 2, 3) plus 2 along y and -1 along z gives (1, 4, 2).
    KyrMathPoint space = plane.To3D(KyrMathPoint2D(2, -1));
    EXPECT_NEAR(space.DistanceTo(KyrMathPoint(1, 4, 2)), 0.0, Eps);
    KyrMathPoint2D back = plane.To2D(KyrMathPoint(7, 4, 2));  // off the plane: its projection's coordinates
    EXPECT_NEAR(back.GetX(), 2.0, Eps);
    EXPECT_NEAR(back.GetY(), -1.0, Eps);
    EXPECT_NEAR(plane.DistanceTo(KyrMathPoint(7, 4, 2)), 6.0, Eps);
    EXPECT_NEAR(plane.Project(KyrMathPoint(7, 4, 2)).DistanceTo(space), 0.0, Eps);
    // A vector's coordinates do not involve the plane's origin, so going to space and back returns
    // (3, 4) unchanged.
    KyrMathVector2D flat = plane.To2D(plane.To3D(KyrMathVector2D(3, 4)));
    EXPECT_NEAR(flat.GetX(), 3.0, Eps);
    EXPECT_NEAR(flat.GetY(), 4.0, Eps);

    KyrMathPlane xy;
    EXPECT_EQ(xy.GetNormal(), KyrMathVector(0, 0, 1));
    KyrMathAxis axis;
    EXPECT_EQ(axis.GetThirdDirection(), KyrMathVector(0, 0, 1));
}

TEST_F(MathTest, ThreeDTransformationsActOnColumnVectors) {
    KyrMathTransformation turn = KyrMathTransformation::Rotation(KyrMathPoint(), KyrMathVector(0, 0, 1), KyrPIBY2);
    KyrMathTransformation shift = KyrMathTransformation::Translation(KyrMathVector(5, 0, 0));
    // M * P applies M; A * B applies B first.
    KyrMathPoint p = turn * KyrMathPoint(1, 0, 0);
    EXPECT_NEAR(p.DistanceTo(KyrMathPoint(0, 1, 0)), 0.0, Eps);
    // Shift first: (1, 0, 0) goes to (6, 0, 0), which turns to (0, 6, 0). In the other order
    // below, it turns to (0, 1, 0) and is then shifted to (5, 1, 0).
    EXPECT_NEAR(((turn * shift) * KyrMathPoint(1, 0, 0)).DistanceTo(KyrMathPoint(0, 6, 0)), 0.0, Eps);
    EXPECT_NEAR(((shift * turn) * KyrMathPoint(1, 0, 0)).DistanceTo(KyrMathPoint(5, 1, 0)), 0.0, Eps);
    EXPECT_NEAR((turn * KyrMathVector(1, 0, 0)).GetY(), 1.0, Eps);
    EXPECT_NEAR((shift * KyrMathVector(1, 0, 0)).GetX(), 1.0, Eps) << "vectors are not moved";
    // Indices count from 1 with the row first, so (2, 1) is the y part of the image of x.
    EXPECT_NEAR(turn.GetCoef(2, 1), 1.0, Eps);  // the first column is the image of x

    // Neither a rotation nor symmetric, so an inverse that merely transposed the matrix would
    // fail. Its determinant is 2 x (1 - 0) - 1 x (0 - 3) = 5.
    const double m[9] = {2, 1, 0, 0, 1, 3, 1, 0, 1};
    KyrMathTransformation general(m, KyrMathVector(1, -2, 4));
    KyrMathTransformation inverse;
    ASSERT_EQ(general.Inverse(inverse), S_OK);
    KyrMathPoint q(3, -1, 2);
    EXPECT_NEAR((inverse * (general * q)).DistanceTo(q), 0.0, 1.0e-12);
    EXPECT_NEAR((general * inverse * q).DistanceTo(q), 0.0, 1.0e-12);
    EXPECT_NEAR(general.Determinant(), 5.0, Eps);
    // Undoing the turn first and the shift last leaves exactly -5 along x as the translation of
    // the inverse.
    EXPECT_NEAR((turn * shift).Inverse().GetTranslation().GetX(), -5.0, Eps);
}

TEST_F(MathTest, SingularTransformationsHaveNoInverse) {
    // The second row is twice the first, so the determinant is 0.
    const double flat[9] = {1, 2, 3, 2, 4, 6, 0, 0, 1};
    KyrMathTransformation singular(flat, KyrMathVector());
    // Starts as something other than the identity, so a failed inversion that reset its output
    // would be noticed.
    KyrMathTransformation inverse = KyrMathTransformation::Translation(KyrMathVector(1, 1, 1));
    EXPECT_EQ(singular.Inverse(inverse), E_FAIL);
    EXPECT_EQ(inverse.GetTranslation().GetX(), 1.0) << "left as it was";
    // The form without an output has no result code to return, so it raises an error. KyrGuarded
    // turns that error back into an HRESULT.
    HRESULT guarded = KyrGuarded([&] { singular.Inverse(); });
    EXPECT_EQ(guarded, E_FAIL) << "the host error is raised and caught by the guard";
}

TEST_F(MathTest, IsometriesKeepLengths) {
    // A mirror has determinant -1 and still counts as an isometry, while the shear has determinant
    // 1 and does not. The determinant alone therefore cannot decide it; the lengths and angles of
    // the axes must be kept.
    const double mirror[9] = {1, 0, 0, 0, -1, 0, 0, 0, 1};
    const double scale[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
    const double shear[9] = {1, 0.5, 0, 0, 1, 0, 0, 0, 1};
    struct {
        const char* what;
        KyrMathTransformation t;
        int isometry;
    } cases[] = {
        {"identity", KyrMathTransformation(), 1},
        {"rotation", KyrMathTransformation::Rotation(KyrMathPoint(1, 2, 3), KyrMathVector(1, 1, 1), 0.7), 1},
        {"translation", KyrMathTransformation::Translation(KyrMathVector(1, 2, 3)), 1},
        {"mirror", KyrMathTransformation(mirror, KyrMathVector()), 1},
        {"scale", KyrMathTransformation(scale, KyrMathVector()), 0},
        {"shear", KyrMathTransformation(shear, KyrMathVector()), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.t.IsIsometry(), c.isometry) << c.what;
}
TEST_F(MathTest, BoundedLineIntersectionsIn3D) {
    const KyrMathLine x(KyrMathPoint(0.0, 0.0, 0.0), KyrMathVector(1.0, 0.0, 0.0));
    // Low and high bound the parameters on both lines, and the tolerance is the largest gap
    // between the lines that still counts as meeting.
    struct Case {
        const char* what;
        KyrMathLine other;
        double low, high, tolerance;
        int meet;
    };
    // The line at x = 20 would be met at parameter 20 of the x axis, beyond the bound of 10. The
    // skew pairs pass at 0.01 and 1e-4 from it, on either side of the tolerance of 1e-3. Parallel,
    // coincident and directionless lines give 0 whatever the bounds.
    const Case cases[] = {
        {"crossing", KyrMathLine(KyrMathPoint(2.0, -1.0, 0.0), KyrMathVector(0.0, 1.0, 0.0)), -10.0, 10.0, 1e-3, 1},
        {"crossing beyond the bounds", KyrMathLine(KyrMathPoint(20.0, -1.0, 0.0), KyrMathVector(0.0, 1.0, 0.0)), -10.0,
         10.0, 1e-3, 0},
        {"skew, farther than the tolerance", KyrMathLine(KyrMathPoint(2.0, 0.0, 0.01), KyrMathVector(0.0, 1.0, 0.0)),
         -10.0, 10.0, 1e-3, 0},
        {"skew, within the tolerance", KyrMathLine(KyrMathPoint(2.0, 0.0, 1e-4), KyrMathVector(0.0, 1.0, 0.0)), -10.0,
         10.0, 1e-3, 1},
        {"parallel", KyrMathLine(KyrMathPoint(0.0, 1.0, 0.0), KyrMathVector(2.0, 0.0, 0.0)), -10.0, 10.0, 1e-3, 0},
        {"coincident", KyrMathLine(KyrMathPoint(3.0, 0.0, 0.0), KyrMathVector(1.0, 0.0, 0.0)), -10.0, 10.0, 1e-3, 0},
        {"no direction", KyrMathLine(KyrMathPoint(1.0, 0.0, 0.0), KyrMathVector(0.0, 0.0, 0.0)), -10.0, 10.0, 1e-3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.meet, x.Intersect(c.other, c.low, c.high, c.low, c.high, c.tolerance)) << c.what;
        // Exchanging the two lines must not change the answer.
        EXPECT_EQ(c.meet, c.other.Intersect(x, c.low, c.high, c.low, c.high, c.tolerance)) << c.what;
    }
}
}  // namespace

TEST(FloatMatrixTest, A3x3MatrixMapsPointsByItsAxesAndOrigin) {
    // The arguments are the image of x, the image of y and the origin. The point (1, 0) therefore
    // goes to (0, 1) + (10, 5) = (10, 6), while a vector below leaves the origin out.
    const Kyr3x3Matrix turn(KyrMathVector2Df(0, 1), KyrMathVector2Df(-1, 0), KyrMathPoint2Df(10, 5));
    EXPECT_EQ(KyrMathPoint2Df(10, 6), turn * KyrMathPoint2Df(1, 0));
    EXPECT_EQ(KyrMathPoint2Df(9, 5), turn * KyrMathPoint2Df(0, 1));
    EXPECT_EQ(KyrMathVector2Df(0, 2), turn * KyrMathVector2Df(2, 0));
    EXPECT_EQ(1.0f, turn.Determinant());
    EXPECT_FALSE(turn.IsIdentity());
    EXPECT_TRUE(Kyr3x3Matrix().IsIdentity());

    // The determinant keeps the sign of the mirroring, but the scaling is answered as a positive
    // length factor.
    const Kyr3x3Matrix mirror(3, 0, 0, -3, 0, 0);
    EXPECT_EQ(-9.0f, mirror.Determinant());
    EXPECT_EQ(3.0f, mirror.GetScaling());
    // The product applies its right-hand side first.
    const Kyr3x3Matrix both = turn * mirror;
    // The point (1, 1) is mirrored to (3, -3) and then turned to (3, 3) + (10, 5) = (13, 8). The
    // values are small integers, which floats hold exactly, so no tolerance is needed.
    EXPECT_EQ(turn * (mirror * KyrMathPoint2Df(1, 1)), both * KyrMathPoint2Df(1, 1));
    KyrMathVector2Df first, second;
    KyrMathPoint2Df origin;
    turn.GetComponents(first, second, origin);
    EXPECT_EQ(KyrMathVector2Df(-1, 0), second);
    EXPECT_EQ(KyrMathPoint2Df(10, 5), origin);
}

TEST(FloatMatrixTest, A4x4MatrixMapsPointsAndVectors) {
    const float first[3] = {0, 1, 0}, second[3] = {-1, 0, 0}, third[3] = {0, 0, 2}, origin[3] = {1, 2, 3};
    const Kyr4x4Matrix matrix(first, second, third, origin);
    float x = 1, y = 1, z = 1;
    // The sum of the three axes and the origin: x = -1 + 1 = 0, y = 1 + 2 = 3, z = 2 + 3 = 5.
    matrix.TransformPoint(x, y, z);
    EXPECT_EQ(0.0f, x);
    EXPECT_EQ(3.0f, y);
    EXPECT_EQ(5.0f, z);
    // The transform writes over its arguments, so they are set again before each use.
    x = 1, y = 0, z = 0;
    matrix.TransformVector(x, y, z);
    EXPECT_EQ(0.0f, x);
    EXPECT_EQ(1.0f, y);
    EXPECT_EQ(2.0f, matrix.Determinant());
    EXPECT_TRUE(Kyr4x4Matrix().IsIdentity());
    EXPECT_TRUE((Kyr4x4Matrix() * matrix) == matrix);
    x = 1, y = 1, z = 1;
    (matrix * matrix).TransformPoint(x, y, z);
    // Applying the matrix twice must match applying its product with itself once, origin included.
    float x2 = 1, y2 = 1, z2 = 1;
    matrix.TransformPoint(x2, y2, z2);
    matrix.TransformPoint(x2, y2, z2);
    EXPECT_EQ(x2, x);
    EXPECT_EQ(y2, y);
    EXPECT_EQ(z2, z);
}

TEST(FloatMatrixTest, AFloatDirectionIsAUnitVectorOrStaysNull) {
    // Scaling (3, 4) by its length 5 gives (0.6, 0.8). As in double, the null vector stays null
    // and the default is the x axis.
    EXPECT_EQ(KyrMathVector2Df(0.6f, 0.8f), KyrMathDirection2Df(3, 4));
    EXPECT_EQ(KyrMathVector2Df(0, 0), KyrMathDirection2Df(KyrMathVector2Df(0, 0)));
    EXPECT_EQ(KyrMathVector2Df(1, 0), KyrMathDirection2Df());
    EXPECT_EQ(5.0f, KyrMathPoint2Df(0, 0).DistanceTo(KyrMathPoint2Df(3, 4)));
}
