// The plane and vector services the experts ask of the host: whether two planes are the same within a tolerance,
// whether a 3D geometry lies in a plane, and whether two vectors are orthogonal.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnn3DGeometry.h"
#include "KyrAnnMathServices.h"
#include "KyrMathConstants.h"
#include "KyrMathVector.h"
#include "KyrMathVector2D.h"
#include "VelmoraTest.h"

namespace {
class AnnPlaneServices : public VelmoraTest {};

TEST_F(AnnPlaneServices, TwoPlanesAreIdenticalWhenOriginAndDirectionsAgreeWithinTheTolerance) {
    const KyrMathPlane xy;
    struct Case {
        const char* what;
        KyrMathPlane other;
        int identical;
    };
    // What is compared is the origin and the two directions, not the set of points covered.
    // Swapping x and y leaves the same flat surface, yet the answer is 0. The limit itself still
    // counts as equal: an origin moved by 0.001 passes and one moved by 0.0011 does not. The
    // turned plane passes because its directions deviate by 0.0005.
    const Case cases[] = {
        {"the same plane", KyrMathPlane(), 1},
        {"an origin moved by the tolerance", KyrMathPlane(KyrMathPoint(0.001, 0, 0), {1, 0, 0}, {0, 1, 0}), 1},
        {"an origin moved beyond it", KyrMathPlane(KyrMathPoint(0.0011, 0, 0), {1, 0, 0}, {0, 1, 0}), 0},
        {"the first direction opposite", KyrMathPlane(KyrMathPoint(), {-1, 0, 0}, {0, 1, 0}), 0},
        {"the second direction opposite", KyrMathPlane(KyrMathPoint(), {1, 0, 0}, {0, -1, 0}), 0},
        {"turned within the tolerance", KyrMathPlane(KyrMathPoint(), {1, 0.0005, 0}, {-0.0005, 1, 0}), 1},
        {"the same points, other directions", KyrMathPlane(KyrMathPoint(), {0, 1, 0}, {1, 0, 0}), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.identical, KyrAnnMathServices::AreIdentical(xy, c.other, 0.001)) << c.what;
}

TEST_F(AnnPlaneServices, AGeometryIsInAPlaneWhenAllItsDataLieInIt) {
    const double a = KyrPI / 3.0;
    const KyrMathPlane slanted(KyrMathPoint(0, 0, 2), KyrMathVector(1, 0, 0),
                               KyrMathVector(0, std::cos(a), std::sin(a)));
    const KyrMathVector e1(1, 0, 0), e2(0, std::cos(a), std::sin(a));
    const KyrMathPoint o(0, 0, 2);
    // As e1 and e2 are orthogonal unit vectors, n is a unit normal, and a factor on n is directly
    // a distance from the plane: n * 0.01 is ten times the tolerance used below.
    const KyrMathVector n = e1.Cross(e2);
    struct Case {
        const char* what;
        KyrAnn3DGeometry geometry;
        int included;
    };
    // The circle across the plane has its centre in it, so testing the centre alone would wrongly
    // accept it. Likewise the leaving segment starts in the plane, and the failing polyline has
    // two good vertices before the bad one. An empty geometry answers 0, although it has no point
    // that lies outside.
    const Case cases[] = {
        {"a point in it", KyrAnn3DGeometry(1, {o + e1 * 3.0}), 1},
        {"a point off it", KyrAnn3DGeometry(1, {o + n * 0.01}), 0},
        {"a segment in it", KyrAnn3DGeometry(2, {o, o + e2 * 4.0}), 1},
        {"a segment leaving it", KyrAnn3DGeometry(2, {o, o + e2 * 4.0 + n * 0.5}), 0},
        {"a circle in it", KyrAnn3DGeometry::Circle(o + e1, n, e2, 5.0), 1},
        {"a circle across it", KyrAnn3DGeometry::Circle(o, e1, e2, 5.0), 0},
        {"an ellipse in it", KyrAnn3DGeometry::Ellipse(o, e1 * 4.0, e2 * 2.0), 1},
        {"a polyline in it", KyrAnn3DGeometry::Curve({o, o + e1, o + e1 + e2}), 1},
        {"a polyline with a vertex off it", KyrAnn3DGeometry::Curve({o, o + e1, o + e1 + n}), 0},
        {"no geometry", KyrAnn3DGeometry(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.included, c.geometry.IsIncluded(slanted, 0.001)) << c.what;
}

TEST_F(AnnPlaneServices, VectorsAreOrthogonalWhenTheCosineOfTheirAngleIsBelowTheTolerance) {
    struct Case {
        const char* what;
        KyrMathVector u, v;
        int orthogonal;
    };
    // The tolerance applies to the cosine, so lengths must not matter. For the nearly orthogonal
    // pair the cosine is about 0.0005, below 0.001; for the next pair it is about 0.01. A null
    // vector has a dot product of 0 with anything but no angle, and it is answered as not
    // orthogonal.
    const Case cases[] = {
        {"across", {1, 0, 0}, {0, 3, 0}, 1},
        {"across, of other lengths", {5, 0, 0}, {0, 0, 0.2}, 1},
        {"nearly across", {1, 0, 0}, {0.0005, 1, 0}, 1},
        {"not across", {1, 0, 0}, {0.01, 1, 0}, 0},
        {"along", {1, 1, 0}, {2, 2, 0}, 0},
        {"a null vector", {0, 0, 0}, {0, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.orthogonal, c.u.IsOrthogonal(c.v, 0.001)) << c.what;
        EXPECT_EQ(c.orthogonal, c.v.IsOrthogonal(c.u, 0.001)) << c.what;
        // Adding z to y folds the vectors into 2D. That keeps the dot products because no case
        // pairs a y in one vector with a z in the other: (5, 0, 0) and (0, 0, 0.2) become (5, 0)
        // and (0, 0.2). A new case has to respect this or its expected value will not hold in 2D.
        const KyrMathVector2D u2(c.u.GetX(), c.u.GetY() + c.u.GetZ()), v2(c.v.GetX(), c.v.GetY() + c.v.GetZ());
        EXPECT_EQ(c.orthogonal, u2.IsOrthogonal(v2, 0.001)) << c.what << " in 2D";
    }
}
}  // namespace
