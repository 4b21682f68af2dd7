// The orthographic projection of 3D annotation geometry onto a view plane, and the 3D elements an annotation
// sees: circles seen face-on, slanted and edge-on, ellipses by their affine image, arcs keeping their sense,
// polylines by their vertices; the operator that sees a parent in a view; cylinder faces.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnn3DElement.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnn3DPlanes.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrAnnWCyl.h"
#include "KyrDrwView.h"
#include "KyrEdge.h"
#include "KyrError.h"
#include "KyrMathConstants.h"
#include "KyrMathProjection.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"

namespace {
// Slack for rounding in the sines, cosines and roots; expected values that involve no such step
// are compared exactly in places.
constexpr double kClose = 1e-9;
const KyrMathPlane kViewXY;  // origin 0, directions x and y

// A circle of radius 10 about (1, 2, 3), its plane turned by the angle (degrees) about the x axis away from the
// view plane.
KyrAnn3DGeometry TurnedCircle(double degrees) {
    // The normal starts at z for 0 degrees and reaches -y for 90, where the circle stands in the
    // plane y = 2. The reference direction stays x at any angle, so the diameter along x is seen
    // in full length in each case.
    const double angle = degrees * KyrDegreeToRadian;
    return KyrAnn3DGeometry::Circle(KyrMathPoint(1.0, 2.0, 3.0), KyrMathVector(0.0, -std::sin(angle), std::cos(angle)),
                                    KyrMathVector(1.0, 0.0, 0.0), 10.0);
}

// One angle with the figure expected for it. The major semi-axis stays at the radius 10 because it
// lies along the turning axis; the minor one is 10 times the cosine of the angle.
struct CircleCase {
    double degrees;
    int kind;      // 3 circle, 4 ellipse, 2 segment
    double major;  // semi-axes; a segment's half length
    double minor;
};

class CircleProjection : public VelmoraTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleProjection, ACircleIsSeenAsACircleAnEllipseOrASegment) {
    const CircleCase c = GetParam();
    // Flatten gives the plain figure with its centre, axis and semi-axes, while ProjectOnPlane
    // turns the same view into annotation geometry. Both are checked so that the two cannot drift
    // apart in kind.
    const KyrMathFlatFigure figure = TurnedCircle(c.degrees).Flatten(kViewXY);
    ASSERT_EQ(c.kind, figure.kind);
    KyrAnn2DGeometry projected;
    ASSERT_EQ(S_OK, TurnedCircle(c.degrees).ProjectOnPlane(kViewXY, projected));
    EXPECT_EQ(c.kind, projected.GetGeometryType());
    const auto& points = projected.GetPoints();
    if (c.kind == 2) {
        ASSERT_EQ(2u, points.size());
        // The centre is at x = 1 and the radius is 10, so the ends are 1 - 10 = -9 and 1 + 10 =
        // 11. The order of the ends is fixed too, smaller x first.
        EXPECT_NEAR(-9.0, points[0].GetX(), kClose) << "the diameter across the edge-on plane";
        EXPECT_NEAR(11.0, points[1].GetX(), kClose);
        EXPECT_NEAR(2.0, points[0].GetY(), kClose);
        EXPECT_NEAR(2.0, points[1].GetY(), kClose);
        // A segment has no centre, axis or closing to look at, so the conic checks below do not
        // apply to it.
        return;
    }
    EXPECT_NEAR(c.major, figure.major, kClose);
    EXPECT_NEAR(c.minor, figure.minor, kClose);
    // An axis and its opposite describe the same ellipse, so the sign is left open.
    EXPECT_NEAR(1.0, std::fabs(figure.axis.GetX()), kClose) << "the major axis runs along the turning axis";
    EXPECT_NEAR(1.0, figure.centre.GetX(), kClose);
    EXPECT_NEAR(2.0, figure.centre.GetY(), kClose);
    EXPECT_TRUE(projected.IsClosed());
    ASSERT_GE(points.size(), 2u);
    // The first point is the centre and the second the end of the major semi-axis, or a rim point
    // for a circle. An ellipse adds the end of its minor semi-axis as a third.
    EXPECT_NEAR(c.major, points[0].DistanceTo(points[1]), kClose);
    if (c.kind == 4) {
        ASSERT_EQ(3u, points.size());
        EXPECT_NEAR(c.minor, points[0].DistanceTo(points[2]), kClose);
    }
}

TEST_P(CircleProjection, TheProjectedGeometryIsAnnotationGeometryOfItsKind) {
    const CircleCase c = GetParam();
    KyrAnn2DGeometry projected;
    ASSERT_EQ(S_OK, TurnedCircle(c.degrees).ProjectOnPlane(kViewXY, projected));
    // The kind decides which typed view of the geometry has to exist; each of them is asserted
    // before it is dereferenced.
    switch (c.kind) {
        case 3:
            ASSERT_TRUE(projected.AsCircle());
            EXPECT_NEAR(c.major, projected.AsCircle()->GetRadius(), kClose);
            EXPECT_NEAR(Kyr2PI, projected.AsCircle()->GetAngle(), kClose) << "the whole circle";
            break;
        case 4:
            ASSERT_TRUE(projected.AsEllipse());
            EXPECT_NEAR(c.major, projected.AsEllipse()->GetMajorRadius(), kClose);
            EXPECT_NEAR(c.minor, projected.AsEllipse()->GetMinorRadius(), kClose);
            EXPECT_NEAR(1.0, std::fabs(projected.AsEllipse()->GetMajorAxis().GetX()), kClose);
            break;
        default:
            ASSERT_TRUE(projected.AsLine());
            // For a segment the table holds half the length, so the ends must be 2 * 10 = 20
            // apart.
            EXPECT_NEAR(2.0 * c.major, projected.AsLine()->GetStart().DistanceTo(projected.AsLine()->GetEnd()), kClose);
    }
}

// The cosines are 1, 0.5 and 0, giving minor semi-axes of 10, 5 and 0. The two ends of the range
// are the special cases where the ellipse turns into a circle and into a segment.
INSTANTIATE_TEST_SUITE_P(Angles, CircleProjection,
                         ::testing::Values(CircleCase{0.0, 3, 10.0, 10.0}, CircleCase{60.0, 4, 10.0, 5.0},
                                           CircleCase{90.0, 2, 10.0, 0.0}));

TEST(AnnProjection, ASegmentIsASegmentOrAPointAlongTheNormal) {
    KyrAnn2DGeometry projected;
    // The projection drops z: the ends become (1, 2) and (4, 6), which differ by (3, 4) and so are
    // 5 apart, whatever the 11 between their heights.
    ASSERT_EQ(S_OK, KyrAnn3DGeometry(2, {{1, 2, 3}, {4, 6, -8}}).ProjectOnPlane(kViewXY, projected));
    ASSERT_EQ(2, projected.GetGeometryType());
    EXPECT_DOUBLE_EQ(5.0, projected.GetPoints()[0].DistanceTo(projected.GetPoints()[1]));
    // Both ends differ in z alone and fall on the same image, so the result changes its kind to a
    // point instead of staying a segment of length 0.
    ASSERT_EQ(S_OK, KyrAnn3DGeometry(2, {{1, 2, 3}, {1, 2, -8}}).ProjectOnPlane(kViewXY, projected));
    ASSERT_EQ(1, projected.GetGeometryType());
    EXPECT_EQ(KyrMathPoint2D(1.0, 2.0), projected.GetPoints()[0]);

    // A plane away from the origin, turned: a point goes to its plane coordinates.
    const KyrMathPlane side(KyrMathPoint(0, 0, 5), KyrMathVector(0, 1, 0), KyrMathVector(0, 0, 1));
    // Relative to the origin (0, 0, 5) the point is (7, 2, -2). Its share along y is 2 and along z
    // is -2; the 7 runs along the normal and is lost.
    ASSERT_EQ(S_OK, KyrAnn3DGeometry(1, {{7, 2, 3}}).ProjectOnPlane(side, projected));
    EXPECT_EQ(KyrMathPoint2D(2.0, -2.0), projected.GetPoints()[0]);
    EXPECT_EQ(E_FAIL, KyrAnn3DGeometry().ProjectOnPlane(side, projected));
    // The kind is still that of the point projected just before, so a caller must look at the
    // result code and not at the output.
    EXPECT_EQ(1, projected.GetGeometryType()) << "untouched on failure";
}

TEST(AnnProjection, AnEllipseIsItsAffineImage) {
    const double c60 = std::cos(60.0 * KyrDegreeToRadian), s60 = std::sin(60.0 * KyrDegreeToRadian);
    // With cos 60° = 0.5 the slanted vectors shrink to half in the view. In the first row 4
    // becomes 2. In the second the major axis 6 becomes 3, less than the untouched 4, so the two
    // swap roles and the major axis is then x. A value of 0 for a marks the row seen edge-on.
    struct Case {
        KyrMathVector major, minor;
        double a, b;
        KyrMathVector2D axis;
    } cases[] = {
        {{6, 0, 0}, {0, 4 * c60, 4 * s60}, 6.0, 2.0, {1, 0}},  // the minor axis shortened
        {{0, 6 * c60, 6 * s60}, {4, 0, 0}, 4.0, 3.0, {1, 0}},  // the major one shortened below the minor
        {{6, 0, 0}, {0, 0, 4}, 0.0, 0.0, {1, 0}},              // edge-on: a segment
        {{0, 5 * c60, 5 * s60}, {5, 0, 0}, 5.0, 2.5, {1, 0}},  // an ellipse seen as one of other axes
    };
    for (const Case& c : cases) {
        const KyrMathFlatFigure figure = KyrAnn3DGeometry::Ellipse({0, 0, 0}, c.major, c.minor).Flatten(kViewXY);
        if (c.a == 0.0) {
            ASSERT_EQ(2, figure.kind);
            // The axis of length 6 lies in the view and the other points straight along its
            // normal, so what remains is the full major diameter, 2 * 6.
            EXPECT_NEAR(12.0, figure.points[0].DistanceTo(figure.points[1]), kClose);
            continue;
        }
        ASSERT_EQ(4, figure.kind);
        EXPECT_NEAR(c.a, figure.major, kClose);
        EXPECT_NEAR(c.b, figure.minor, kClose);
        // The absolute value accepts the axis in either sense, as both name the same ellipse.
        EXPECT_NEAR(1.0, std::fabs(figure.axis.Dot(c.axis)), kClose);
    }
    // An ellipse whose image is round.
    const KyrMathFlatFigure round =
        KyrAnn3DGeometry::Ellipse({0, 0, 0}, {0, 6 * c60, 6 * s60}, {3, 0, 0}).Flatten(kViewXY);
    // The slanted 6 shrinks to 3 and meets the other semi-axis of 3. Equal semi-axes are reported
    // as a circle and not as an ellipse that happens to be round.
    EXPECT_EQ(3, round.kind);
    EXPECT_NEAR(3.0, round.major, kClose);
}

TEST(AnnProjection, AnArcKeepsItsLimitsCounterClockwiseInTheView) {
    // The last three arguments make it an open arc from 0 to a quarter turn: from (2, 0) to (0,
    // 2), counter-clockwise about +z.
    const KyrAnn3DGeometry quarter =
        KyrAnn3DGeometry::Circle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.0, false, 0.0, KyrPIBY2);
    const KyrMathFlatFigure seen = quarter.Flatten(kViewXY);
    ASSERT_EQ(3, seen.kind);
    EXPECT_FALSE(seen.closed);
    EXPECT_NEAR(0.0, seen.start, kClose);
    EXPECT_NEAR(KyrPIBY2, seen.end, kClose);

    // Seen from below (the view's normal −z), the arc runs the other way: from (0, −2) to (2, 0).
    const KyrMathPlane below(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, -1, 0));
    // The second direction is -y, so y changes sign: the ends (2, 0) and (0, 2) are seen at (2, 0)
    // and (0, -2). To run counter-clockwise again the arc has to swap its ends, which gives the
    // limits 270 and 360 degrees.
    const KyrMathFlatFigure mirrored = quarter.Flatten(below);
    ASSERT_EQ(3, mirrored.kind);
    EXPECT_NEAR(1.5 * KyrPI, mirrored.start, kClose);
    EXPECT_NEAR(2.0 * KyrPI, mirrored.end, kClose);
    EXPECT_NEAR(-2.0, mirrored.points[1].GetY(), kClose) << "the start of the arc in the view";
    EXPECT_NEAR(2.0, mirrored.points[2].GetX(), kClose);
    KyrAnn2DGeometry arc;
    ASSERT_EQ(S_OK, quarter.ProjectOnPlane(below, arc));
    ASSERT_TRUE(arc.AsCircle());
    // The limits 1.5π and 2π leave a sweep of π/2. Had the ends not been swapped, the sweep would
    // be the other three quarters of the circle.
    EXPECT_NEAR(KyrPIBY2, arc.AsCircle()->GetAngle(), kClose) << "an arc stays an arc";
    EXPECT_NEAR(-2.0, arc.AsCircle()->GetStartPoint().GetY(), kClose) << "from the image of its end";
    EXPECT_NEAR(2.0, arc.AsCircle()->GetEndPoint().GetX(), kClose);

    // Edge-on, an arc is the extent it covers across the plane: a quarter from (2, 0) to (0, 2) in x.
    const KyrMathPlane edgeOn(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1));
    const KyrMathFlatFigure flat = quarter.Flatten(edgeOn);
    ASSERT_EQ(2, flat.kind);
    // Taking the smaller and the larger x leaves open which end comes first in the flattened
    // segment.
    EXPECT_NEAR(0.0, std::min(flat.points[0].GetX(), flat.points[1].GetX()), kClose);
    EXPECT_NEAR(2.0, std::max(flat.points[0].GetX(), flat.points[1].GetX()), kClose);
    const KyrAnn3DGeometry half = KyrAnn3DGeometry::Circle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.0, false, 0.0, KyrPI);
    const KyrMathFlatFigure halfFlat = half.Flatten(edgeOn);
    // The half circle runs from x = 2 over to x = -2, so its extent is the whole diameter of 4,
    // twice that of the quarter.
    EXPECT_NEAR(4.0, halfFlat.points[0].DistanceTo(halfFlat.points[1]), kClose) << "through the far side";
}

// An arc of a circle slanted 60 degrees out of the view is seen as an elliptic arc between the images of its ends.
TEST(AnnProjection, ASlantedArcIsSeenAsAnEllipticArcBetweenItsEnds) {
    const double c = std::cos(KyrPI / 3.0), s = std::sin(KyrPI / 3.0);
    const KyrMathVector e1(1, 0, 0), e2(0, c, s);
    // The arc covers the parameters 0.3 to 2.0, measured from e1 towards e2. Neither limit falls
    // on an axis of the ellipse it is seen as, so the ends cannot come out right by symmetry.
    const KyrAnn3DGeometry arc = KyrAnn3DGeometry::Circle({0, 0, 0}, e1.Cross(e2), e1, 10.0, false, 0.3, 2.0);
    KyrAnn2DGeometry seen;
    ASSERT_EQ(S_OK, arc.ProjectOnPlane(kViewXY, seen));
    ASSERT_EQ(4, int(seen.GetGeometryType()));
    EXPECT_EQ(0, seen.IsClosed());
    const KyrAnnEllipse2D* ellipse = seen.AsEllipse();
    ASSERT_TRUE(ellipse);
    EXPECT_NEAR(10.0, ellipse->GetMajorRadius(), kClose);
    EXPECT_NEAR(10.0 * c, ellipse->GetMinorRadius(), kClose);
    // A point at parameter t sits at 10 cos t along e1 and 10 sin t along e2, and e2 is shortened
    // by c = 0.5 in the view. The start is therefore near (9.55, 1.48) and the end near (-4.16,
    // 4.55).
    const KyrMathPoint2D start(10.0 * std::cos(0.3), 10.0 * std::sin(0.3) * c);
    const KyrMathPoint2D end(10.0 * std::cos(2.0), 10.0 * std::sin(2.0) * c);
    EXPECT_NEAR(0.0, ellipse->GetStartPoint().DistanceTo(start), 1e-6);
    EXPECT_NEAR(0.0, ellipse->GetEndPoint().DistanceTo(end), 1e-6);
    // The sweep is in the ellipse's parameter, 2.0 - 0.3 = 1.7. The angle actually seen between
    // the two ends from the centre is larger, about 2.16, and must not be confused with it.
    EXPECT_NEAR(1.7, ellipse->GetAngle(), 1e-9) << "its sweep";
}

TEST(AnnProjection, APolylineIsItsVerticesProjected) {
    const KyrAnn3DGeometry curve = KyrAnn3DGeometry::Curve({{0, 0, 1}, {3, 0, 2}, {3, 4, -5}}, true);
    KyrAnn2DGeometry projected;
    ASSERT_EQ(S_OK, curve.ProjectOnPlane(kViewXY, projected));
    ASSERT_EQ(5, projected.GetGeometryType());
    // Closing is a flag carried over from the curve; the first vertex is not repeated at the end,
    // so there are three points and not four.
    ASSERT_EQ(3u, projected.GetPoints().size());
    EXPECT_EQ(KyrMathPoint2D(3.0, 4.0), projected.GetPoints()[2]);
    EXPECT_TRUE(projected.IsClosed());
    // Without vertices there is no figure: kind 0, the same as for an empty geometry.
    EXPECT_EQ(0, KyrMathProjection::Polyline(kViewXY, {}, false).kind);
}

TEST(AnnProjection, DistancesToConicsFollowTheirPlaneAndLimits) {
    const KyrAnn3DGeometry circle = TurnedCircle(90.0);  // in the plane y = 2 about (1, 2, 3)
    // Seen from the centre (1, 2, 3) the point is 4 away across the plane y = 2 and 13 up within
    // it. The rim takes 10 of the 13, and the remaining 3 and the 4 give sqrt(9 + 16) = 5.
    EXPECT_NEAR(5.0, circle.DistanceToPoint(KyrMathPoint(1.0, 6.0, 3.0 + 13.0)), 1e-9)
        << "4 across its plane, 3 beyond its rim";
    const KyrAnn3DGeometry quarter =
        KyrAnn3DGeometry::Circle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.0, false, 0.0, KyrPIBY2);
    // The point lies in the direction of 90 degrees, still within the limits of the arc, so its
    // distance is that to the rim, 3 - 2 = 1.
    EXPECT_NEAR(1.0, quarter.DistanceToPoint(KyrMathPoint(0.0, 3.0, 0.0)), 1e-9);
    // The direction of 270 degrees is outside the arc. Its ends (2, 0) and (0, 2) are about 3.61
    // and 5 away, and the nearer one counts; the full circle would have given 1.
    EXPECT_NEAR(std::hypot(2.0, 3.0), quarter.DistanceToPoint(KyrMathPoint(0.0, -3.0, 0.0)), 1e-9)
        << "outside the limits: the nearer end";
    const KyrAnn3DGeometry ellipse = KyrAnn3DGeometry::Ellipse({0, 0, 0}, {6, 0, 0}, {0, 4, 0});
    EXPECT_NEAR(1.0, ellipse.DistanceToPoint(KyrMathPoint(7.0, 0.0, 0.0)), 1e-9);
    const KyrAnn3DGeometry halfEllipse = KyrAnn3DGeometry::Ellipse({0, 0, 0}, {6, 0, 0}, {0, 4, 0}, false, 0.0, KyrPI);
    // The arc covers the upper half, with both ends (6, 0) and (-6, 0) equally far from the point
    // below. The full ellipse would have given 5 - 4 = 1.
    EXPECT_NEAR(std::hypot(6.0, 5.0), halfEllipse.DistanceToPoint(KyrMathPoint(0.0, -5.0, 0.0)), 1e-9)
        << "an arc's nearer end outside its limits";
    // The point stands 2 above the centre, which is the hard place for a search: several points of
    // the ellipse are equally near. The minor vertices are 4 away in the plane, the major ones 6,
    // so the answer is sqrt(16 + 4).
    EXPECT_NEAR(std::hypot(4.0, 2.0), ellipse.DistanceToPoint(KyrMathPoint(0.0, 0.0, 2.0)), 1e-9)
        << "to the nearer vertex";
}

class AnnOperator : public VelmoraTest {};

TEST_F(AnnOperator, ViewGivesTheCellIndexAndTheVersionAndProjectSharesTheProjection) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement edge = KyrAnn3DElement::Edge(TurnedCircle(60.0));
    edge.cellIndex = 7;
    KyrAnn3DElement::Script(element.get(), edge);
    // The parent has no annotable element here, just the 3D element that carries the scripted
    // geometry.
    KyrAnnParent parent(nullptr, element.get());
    KyrAnnOperator3D2D viewer(kViewXY, parent);
    KyrAnn3DGeometry seen;
    KyrAnnAssociativity record;
    KyrBaseUnknown_var cell;
    ASSERT_EQ(S_OK, viewer.View(seen, record, cell));
    // The record keeps the cell index in integer slot 6 and the version in real slot 1. With no
    // configuration passed to the operator, the version is the current one.
    EXPECT_EQ(7, record.GetInt(6));
    EXPECT_EQ(double(KyrAnnConfiguration::GetCurrentAnnVersion()), record.GetReal(1));
    EXPECT_EQ(element.get(), cell.get());
    KyrAnn2DGeometry projected, direct;
    ASSERT_EQ(S_OK, viewer.Project(seen, projected));
    ASSERT_EQ(S_OK, seen.ProjectOnPlane(kViewXY, direct));
    ASSERT_EQ(4, projected.GetGeometryType());
    // Exact equality of the points shows that both calls give one and the same projection, not two
    // that merely come close.
    EXPECT_EQ(direct.GetPoints(), projected.GetPoints());
}

TEST_F(AnnOperator, ASelectionOfACylinderFaceIsSeenFromItsPick) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    // The axis runs along x with radius 2, so in this view the face shows two silhouettes, at y =
    // 2 and at y = -2.
    KyrAnn3DElement::Script(element.get(), KyrAnn3DElement::CylinderFace({0, 0, 0}, {1, 0, 0}, 10.0, 2.0));
    const KyrAnnConfiguration configuration(62135, 0, 1.0, 0);
    for (const auto& [pick, y] :
         {std::pair{KyrMathPoint2D(5.0, 1.5), 2.0}, std::pair{KyrMathPoint2D(5.0, -0.5), -2.0}}) {
        // The first pick at y = 1.5 is 0.5 from the upper silhouette and 3.5 from the lower. The
        // second at -0.5 is 1.5 from the lower and 2.5 from the upper, so it takes the other one.
        KyrAnnSelection selection(nullptr, element.get(), &pick, 2);
        KyrAnnOperator3D2D viewer(kViewXY, selection, configuration);
        KyrAnn3DGeometry seen;
        KyrAnnAssociativity record;
        KyrBaseUnknown_var cell;
        ASSERT_EQ(S_OK, viewer.View(seen, record, cell));
        ASSERT_EQ(2, seen.GetGeometryType());
        EXPECT_NEAR(y, seen.GetPoints()[0].GetY(), kClose);
        // The version comes from the configuration handed to the operator and not from the current
        // one, as it does when none is given.
        EXPECT_EQ(62135.0, record.GetReal(1)) << "the configuration given";
    }
    KyrAnnSelection unpicked(nullptr, element.get(), nullptr, 2);
    KyrAnnOperator3D2D viewer(kViewXY, unpicked, configuration);
    KyrAnn3DGeometry seen;
    KyrAnnAssociativity record;
    KyrBaseUnknown_var cell;
    ASSERT_EQ(S_OK, viewer.View(seen, record, cell));
    EXPECT_NEAR(-2.0, seen.GetPoints()[0].GetY(), kClose) << "the right edge without pick";
}

TEST_F(AnnOperator, AnElementMadeToRaiseRaisesAHostError) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DGeometry raising(2, {{0, 0, 0}, {1, 0, 0}});
    // The mark sits on the geometry itself, so it takes effect both through the element in View
    // and directly in Project.
    raising.SetRaisesErrors(true);
    KyrAnn3DElement::Script(element.get(), KyrAnn3DElement::Edge(raising));
    KyrAnnParent parent(nullptr, element.get());
    KyrAnnOperator3D2D viewer(kViewXY, parent);
    KyrAnn3DGeometry seen;
    KyrAnnAssociativity record;
    KyrBaseUnknown_var cell;
    bool raised = false;
    try {
        viewer.View(seen, record, cell);
    } catch (KyrError* error) {
        raised = true;
        // The error is thrown as a pointer to a counted object; whoever catches it has to release
        // it.
        error->Release();
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(0, seen.GetGeometryType()) << "nothing seen";
    // Cleared again so that the second call has to raise by itself to pass.
    raised = false;
    KyrAnn2DGeometry projected;
    try {
        viewer.Project(raising, projected);
    } catch (KyrError* error) {
        raised = true;
        error->Release();
    }
    EXPECT_TRUE(raised);
}

TEST(Ann3DElement, BuildersDeriveTheCodes) {
    // For a wire type3D alone tells the shape: 2 segment, 3 full circle, 4 arc, 5 ellipse, 6
    // curve. An edge has 10 there whatever its shape, and edgeType tells 1 line, 2 circle, 3 arc
    // or 4 curve. A face has 11, and surfaceType tells 1 plane or 2 cylinder. The codes that do
    // not apply to an element stay 0.
    struct Case {
        KyrAnn3DElement element;
        int type3D, edgeType, surfaceType;
    } cases[] = {
        {KyrAnn3DElement::Vertex({1, 2, 3}), 1, 0, 0},
        {KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {{0, 0, 0}, {1, 0, 0}})), 2, 0, 0},
        {KyrAnn3DElement::Wire(TurnedCircle(0)), 3, 0, 0},
        {KyrAnn3DElement::Wire(KyrAnn3DGeometry::Circle({}, {0, 0, 1}, {1, 0, 0}, 1, false, 0, 1)), 4, 0, 0},
        {KyrAnn3DElement::Wire(KyrAnn3DGeometry::Ellipse({}, {2, 0, 0}, {0, 1, 0})), 5, 0, 0},
        {KyrAnn3DElement::Wire(KyrAnn3DGeometry::Curve({{0, 0, 0}, {1, 1, 0}})), 6, 0, 0},
        {KyrAnn3DElement::Edge(KyrAnn3DGeometry(2, {{0, 0, 0}, {1, 0, 0}})), 10, 1, 0},
        {KyrAnn3DElement::Edge(TurnedCircle(30)), 10, 2, 0},
        {KyrAnn3DElement::Edge(KyrAnn3DGeometry::Circle({}, {0, 0, 1}, {1, 0, 0}, 1, false, 0, 1)), 10, 3, 0},
        {KyrAnn3DElement::Edge(KyrAnn3DGeometry::Curve({{0, 0, 0}, {1, 1, 0}})), 10, 4, 0},
        {KyrAnn3DElement::PlaneFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 11, 0, 1},
        {KyrAnn3DElement::CylinderFace({}, {0, 0, 1}, 5, 2), 11, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type3D, c.element.type3D);
        EXPECT_EQ(c.edgeType, c.element.edgeType);
        EXPECT_EQ(c.surfaceType, c.element.surfaceType);
    }
}

class AnnCylinderFace : public VelmoraTest {};

TEST_F(AnnCylinderFace, ItIsSeenAsTheSilhouetteNearestThePickOrItsEndCircle) {
    // Axis along x from the origin, length 10, radius 2, seen from z: silhouettes at y = ±2.
    const KyrAnn3DElement face = KyrAnn3DElement::CylinderFace({0, 0, 0}, {1, 0, 0}, 10.0, 2.0);
    // The low pick is 0.5 from the silhouette at -2 and 3.5 from the other; the high one is 1 from
    // the silhouette at 2 and 3 from the other.
    const KyrMathPoint2D nearLow(5.0, -1.5), nearHigh(5.0, 1.0);
    for (const auto& [pick, y] : {std::pair{nearLow, -2.0}, std::pair{nearHigh, 2.0}}) {
        const KyrAnn3DGeometry seen = face.Seen(kViewXY, &pick);
        ASSERT_EQ(2, seen.GetGeometryType());
        EXPECT_NEAR(y, seen.GetPoints()[0].GetY(), kClose);
        // Equal y at both ends together with the length 10 shows a silhouette that runs parallel
        // to the axis over the whole face.
        EXPECT_NEAR(y, seen.GetPoints()[1].GetY(), kClose);
        EXPECT_NEAR(10.0, seen.GetPoints()[0].DistanceTo(seen.GetPoints()[1]), kClose);
    }
    EXPECT_EQ(2, face.Seen(kViewXY, nullptr).GetGeometryType()) << "a silhouette without pick";

    // Seen along its axis: the end circle facing the view.
    const KyrAnn3DElement upright = KyrAnn3DElement::CylinderFace({0, 0, 0}, {0, 0, 1}, 10.0, 2.0);
    // Along the axis there are no silhouettes to choose between, so the pick does not select one.
    // Of the two end circles the one at z = 10 is taken, since the view looks from +z.
    const KyrAnn3DGeometry end = upright.Seen(kViewXY, &nearLow);
    ASSERT_EQ(3, end.GetGeometryType());
    EXPECT_NEAR(10.0, end.GetPoints()[0].GetZ(), kClose);
    KyrAnn2DGeometry projected;
    ASSERT_EQ(S_OK, end.ProjectOnPlane(kViewXY, projected));
    EXPECT_EQ(3, projected.GetGeometryType());
    EXPECT_NEAR(2.0, projected.GetPoints()[0].DistanceTo(projected.GetPoints()[1]), kClose);

    // Slanted 60° from the view: its end circle is an ellipse of semi-axes 2 and 1.
    const double c60 = std::cos(60.0 * KyrDegreeToRadian), s60 = std::sin(60.0 * KyrDegreeToRadian);
    const KyrAnn3DElement slanted = KyrAnn3DElement::CylinderFace({0, 0, 0}, {0, s60, c60}, 10.0, 2.0);
    // The circle's plane is turned as far from the view plane as the axis is from the view's
    // normal, 60 degrees. One semi-axis keeps the radius 2 and the other becomes 2 * 0.5 = 1.
    const KyrMathFlatFigure base = slanted.GetBoundaryEdges()[0].Flatten(kViewXY);
    ASSERT_EQ(4, base.kind);
    EXPECT_NEAR(2.0, base.major, kClose);
    EXPECT_NEAR(1.0, base.minor, kClose);
}

TEST_F(AnnCylinderFace, ItsBoundaryEdgesAreItsEndCirclesUnlessGivenOthers) {
    // The axis direction has length 2 on purpose: the face is still 4 long, so the far end lies at
    // z = 1 + 4 = 5 and not at 1 + 8 = 9.
    KyrAnn3DElement face = KyrAnn3DElement::CylinderFace({1, 1, 1}, {0, 0, 2}, 4.0, 3.0);
    const auto edges = face.GetBoundaryEdges();
    ASSERT_EQ(2u, edges.size());
    // The first edge is the circle at the starting point of the axis and the second the one at its
    // far end; the first point of each is its centre.
    EXPECT_EQ(KyrMathPoint(1, 1, 1), edges[0].GetPoints()[0]);
    EXPECT_EQ(KyrMathPoint(1, 1, 5), edges[1].GetPoints()[0]);
    // The point is 3 from the centre (1, 1, 5), exactly the radius, so it lies on the rim.
    EXPECT_NEAR(0.0, edges[1].DistanceToPoint(KyrMathPoint(4, 1, 5)), kClose);
    face.boundary = {KyrAnn3DGeometry(2, {{0, 0, 0}, {1, 0, 0}})};
    // The flag is set along with the list and makes the list count: the single segment takes the
    // place of the two end circles and is not added to them.
    face.boundaryGiven = true;
    ASSERT_EQ(1u, face.GetBoundaryEdges().size());
    // A plane face is bounded by the sides of its polygon.
    EXPECT_EQ(3u, KyrAnn3DElement::PlaneFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}).GetBoundaryEdges().size());

    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(element.get(), face);
    KyrAnnParent parent(nullptr, element.get());
    // Both outputs start at zero, so the codes checked below must have been written by the calls.
    KyrAnnSurfType surface{};
    KyrAnn3DType type{};
    ASSERT_EQ(S_OK, parent.GetSurfType(surface));
    ASSERT_EQ(S_OK, parent.Get3DType(type));
    // The codes are those the builder derived for a cylinder face; giving it another boundary has
    // not changed them.
    EXPECT_EQ(2, surface);
    EXPECT_EQ(11, type);
    KyrAnnParent bare(nullptr, MarkedElement<KyrEdge>(IID_KyrEdge).get());
    EXPECT_EQ(E_FAIL, bare.GetSurfType(surface));
    EXPECT_EQ(2, surface) << "untouched";
}
}  // namespace

namespace {
class AnnRefPlane : public VelmoraTest {};

TEST_F(AnnRefPlane, PlanarCurvesSegmentsAndPairsGiveTheirPlaneFacingTheView) {
    const double c60 = std::cos(60.0 * KyrDegreeToRadian), s60 = std::sin(60.0 * KyrDegreeToRadian);
    const KyrAnn3DGeometry segment(2, {{0, 0, 0}, {10, 0, 0}});
    // The slanted segment shows how a lone segment gets its plane: the one through it that faces
    // the view most squarely. Taking the segment's share out of the view normal, (0, 0, 1) - 0.5 *
    // (0, 1, 1), leaves (0, -0.5, 0.5), which has the expected normal's direction. For a segment
    // along the view normal nothing is left, so no plane can be chosen.
    struct Case {
        const char* what;
        std::vector<KyrAnn3DGeometry> geometries;
        // 0 means that a plane was found and 1 that there is none, the reverse of a truth value.
        int answer;
        // The normals expected here have a positive z because the plane is turned to face the
        // view. The circle facing away has the normal (0, s60, -c60), which comes back with all
        // signs changed. Rows without a plane leave the vector empty, and it is not read.
        KyrMathVector normal;  // expected when found
    } cases[] = {
        {"a segment across the view", {segment}, 0, {0, 0, 1}},
        {"a slanted segment", {KyrAnn3DGeometry(2, {{0, 0, 0}, {0, 10, 10}})}, 0, {0, -std::sqrt(0.5), std::sqrt(0.5)}},
        {"a segment along the view normal", {KyrAnn3DGeometry(2, {{1, 1, 0}, {1, 1, 10}})}, 1, {}},
        {"a point", {KyrAnn3DGeometry(1, {{1, 1, 0}})}, 1, {}},
        {"a turned circle", {TurnedCircle(60.0)}, 0, {0, -s60, c60}},
        {"a circle facing away", {KyrAnn3DGeometry::Circle({}, {0, s60, -c60}, {1, 0, 0}, 3.0)}, 0, {0, -s60, c60}},
        {"a planar curve", {KyrAnn3DGeometry::Curve({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}})}, 0, {0, 0, 1}},
        {"a curve out of any plane", {KyrAnn3DGeometry::Curve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}})}, 1, {}},
        {"two parallel segments",
         {KyrAnn3DGeometry(2, {{0, 0, 5}, {1, 0, 5}}), KyrAnn3DGeometry(2, {{0, 3, 5}, {1, 3, 5}})},
         0,
         {0, 0, 1}},
        {"two skew segments", {segment, KyrAnn3DGeometry(2, {{0, 1, 1}, {0, 2, 1}})}, 1, {}},
        {"a segment in a circle's plane",
         {KyrAnn3DGeometry(2, {{1, 2, 3}, {6, 2, 3}}), TurnedCircle(60.0)},
         0,
         {0, -s60, c60}},
        {"a point off a circle's plane", {KyrAnn3DGeometry(1, {{0, 5, 3}}), TurnedCircle(60.0)}, 1, {}},
    };
    for (const Case& c : cases) {
        // An origin no row could produce, so that a plane written in spite of a failure would
        // show.
        KyrMathPlane plane(KyrMathPoint(9, 9, 9), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
        // A row with one geometry goes to the overload for a single one, a row with two to the
        // overload for a pair.
        const int answer = c.geometries.size() == 1
                               ? KyrAnn3DPlanes::GetRefPlane(kViewXY, c.geometries[0], plane)
                               : KyrAnn3DPlanes::GetRefPlane(kViewXY, c.geometries[0], c.geometries[1], plane);
        ASSERT_EQ(c.answer, answer) << c.what;
        if (answer != 0) {
            EXPECT_EQ(KyrMathPoint(9, 9, 9), plane.GetOrigin()) << c.what << ": untouched";
            continue;
        }
        const KyrMathVector normal = plane.GetNormal();
        EXPECT_NEAR(c.normal.GetX(), normal.GetX(), kClose) << c.what;
        EXPECT_NEAR(c.normal.GetY(), normal.GetY(), kClose) << c.what;
        EXPECT_NEAR(c.normal.GetZ(), normal.GetZ(), kClose) << c.what;
        // The normal alone would accept a parallel plane at the wrong height, so the points of the
        // geometries are checked to lie in the plane as well.
        for (const KyrAnn3DGeometry& geometry : c.geometries)
            for (const KyrMathPoint& point : geometry.GetPoints())
                EXPECT_NEAR(0.0, plane.DistanceTo(point), kClose) << c.what;
    }
}

TEST_F(AnnRefPlane, AnElementIsTakenThroughItsTransformationAndASupportPlaneIsKept) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(element.get(), KyrAnn3DElement::Edge(KyrAnn3DGeometry(2, {{0, 0, 0}, {4, 0, 0}})));
    // Moves the segment from z = 0 to z = 3 without touching the scripted element; the same
    // element can then stand for two different geometries in one call.
    const KyrMathTransformation lifted = KyrMathTransformation::Translation(KyrMathVector(0, 0, 3));
    const KyrAnnConfiguration configuration(64240, 0, 1.0, 0);
    KyrMathPlane plane;
    ASSERT_EQ(0, KyrAnn3DPlanes::GetRefPlane(kViewXY, element.get(), &lifted, configuration, plane));
    EXPECT_NEAR(3.0, plane.GetOrigin().GetZ(), kClose);
    // A null transformation means the element is taken where it is.
    ASSERT_EQ(0, KyrAnn3DPlanes::GetRefPlane(kViewXY, element.get(), nullptr, configuration, plane));
    EXPECT_NEAR(0.0, plane.GetOrigin().GetZ(), kClose);
    // One segment lies at z = 3 and the other at z = 0, both along x, so their common plane
    // contains x and z. It is edge-on to the view, where neither side faces it, hence the absolute
    // value below.
    ASSERT_EQ(
        0, KyrAnn3DPlanes::GetRefPlane(kViewXY, element.get(), &lifted, element.get(), nullptr, configuration, plane));
    EXPECT_NEAR(1.0, std::fabs(plane.GetNormal().GetY()), kClose) << "the segment and its lifted copy: across the view";
    // The copy runs from (0, 0, 3) to (0, 4, 3), while the original runs along x at z = 0. The two
    // lines pass 3 apart without being parallel, so no plane holds both. Turning about z and
    // lifting along z can be done in either order.
    const KyrMathTransformation turned =
        lifted * KyrMathTransformation::Rotation(KyrMathPoint(), KyrMathVector(0, 0, 1), KyrPIBY2);
    EXPECT_EQ(
        1, KyrAnn3DPlanes::GetRefPlane(kViewXY, element.get(), &turned, element.get(), nullptr, configuration, plane))
        << "the segment and a turned, lifted copy are skew";
    // Within the configuration's resolution, a copy lifted by less than it still shares the plane of the view.
    const KyrMathTransformation nudged = KyrMathTransformation::Rotation(KyrMathPoint(), KyrMathVector(0, 0, 1), 1.0) *
                                         KyrMathTransformation::Translation(KyrMathVector(0, 0, 0.01));
    // With the configuration's own tolerance a gap of 0.01 between the turned copy and the
    // original is already too much.
    EXPECT_EQ(
        1, KyrAnn3DPlanes::GetRefPlane(kViewXY, element.get(), &nudged, element.get(), nullptr, configuration, plane));
    KyrAnnConfiguration coarse(64240, 0, 1.0, 0);
    // Raising the tolerance to 0.1 lets the gap of 0.01 pass; nothing else differs from the
    // failing call above.
    coarse.SetTolerance(1, 0.1);
    ASSERT_EQ(0, KyrAnn3DPlanes::GetRefPlane(kViewXY, element.get(), &nudged, element.get(), nullptr, coarse, plane));
    // Looser than elsewhere because a plane fitted within the tolerance may be tilted a little
    // towards the lifted copy.
    EXPECT_NEAR(1.0, plane.GetNormal().GetZ(), 1e-2);
    KyrBaseUnknown_var bare = MarkedElement<KyrEdge>(IID_KyrEdge);
    // An element with nothing scripted and a null element both end in the plain answer 1.
    EXPECT_EQ(1, KyrAnn3DPlanes::GetRefPlane(kViewXY, bare.get(), nullptr, configuration, plane));
    EXPECT_EQ(1, KyrAnn3DPlanes::GetRefPlane(kViewXY, nullptr, nullptr, configuration, plane));

    // A curve given a support plane keeps it, facing the view; a point off it leaves no plane.
    KyrAnn3DGeometry line(2, {{0, 0, 1}, {2, 0, 1}});
    // x crossed with -y gives the normal -z, which faces away from the view, so the check below
    // also shows that a given plane is turned round.
    line.SetSupportPlane(KyrMathPlane(KyrMathPoint(0, 0, 1), KyrMathVector(1, 0, 0), KyrMathVector(0, -1, 0)));
    ASSERT_EQ(0, KyrAnn3DPlanes::GetRefPlane(kViewXY, line, plane));
    EXPECT_NEAR(1.0, plane.GetNormal().GetZ(), kClose);
    // Without its support plane the line would share the plane y = 0 with this point. The plane
    // given to the line wins, and the point is 3 above it.
    EXPECT_EQ(1, KyrAnn3DPlanes::GetRefPlane(kViewXY, line, KyrAnn3DGeometry(1, {{0, 0, 4}}), plane));
}
}  // namespace

namespace {
class Ann3DSelection : public VelmoraTest {};

TEST_F(Ann3DSelection, ASelectionOfA3DElementIsWhatTheViewSeesFromThePick) {
    TestDrawing drawing;
    // SetViewPlane is called on the concrete view class, so the object behind the interface is
    // needed.
    KyrDrwView* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_TRUE(view);
    // The view looks along −y: its plane runs along x and z.
    view->SetViewPlane(KyrMathPlane(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1)));
    KyrBaseUnknown_var face = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(face.get(), KyrAnn3DElement::CylinderFace({0, 0, 0}, {1, 0, 0}, 8.0, 3.0));
    KyrIAnn2DPresentationContext_var context(drawing.view.get());
    ASSERT_TRUE(context);
    // The pick is in the coordinates of the view plane, whose second direction is z: 2.5 is near
    // the silhouette at z = 3 and far from the one at z = -3.
    const KyrMathPoint2D pick(4.0, 2.5);
    KyrAnn3D2DSelection selection(context.get(), face.get(), &pick, 2, KyrAnnConfiguration::Default);
    KyrAnn3DGeometry wire;
    ASSERT_EQ(S_OK, selection.Get3DWireframeGeometry(wire));
    ASSERT_EQ(2, wire.GetGeometryType());
    EXPECT_NEAR(3.0, wire.GetPoints()[0].GetZ(), kClose) << "the silhouette on the pick's side";
    KyrAnn2DGeometry seen;
    ASSERT_EQ(S_OK, selection.Get2DGeometry(seen, 0));
    ASSERT_EQ(2, seen.GetGeometryType());
    // The view plane starts at the origin, so the 2D points are simply the x and z of the
    // silhouette, from the start of the axis to its end at x = 8.
    EXPECT_EQ(KyrMathPoint2D(0.0, 3.0), seen.GetPoints()[0]);
    EXPECT_EQ(KyrMathPoint2D(8.0, 3.0), seen.GetPoints()[1]);
    KyrMathPlane plane;
    selection.GetViewPlane(plane);
    EXPECT_NEAR(1.0, plane.GetSecondDirection().GetZ(), kClose);

    // An element made to raise raises as it is selected.
    KyrBaseUnknown_var raising = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement edge = KyrAnn3DElement::Edge(KyrAnn3DGeometry(2, {{0, 0, 0}, {1, 0, 0}}));
    edge.geometry.SetRaisesErrors(true);
    KyrAnn3DElement::Script(raising.get(), edge);
    bool raised = false;
    try {
        // The constructor itself raises, as the element is looked at while the selection is being
        // made. The object does not come into being, so the try block has to enclose its
        // declaration.
        KyrAnn3D2DSelection failing(context.get(), raising.get(), nullptr, 2, KyrAnnConfiguration::Default);
    } catch (KyrError* error) {
        raised = true;
        error->Release();
    }
    EXPECT_TRUE(raised);
}
}  // namespace

namespace {
class AnnWCyl : public VelmoraTest {};

TEST_F(AnnWCyl, ItGivesItsAxisRadiusEdgesAndWhatIsSeenFromThePick) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    // The axis starts at (1, 0, 0) and is 6 long, so it ends at x = 7.
    KyrAnn3DElement face = KyrAnn3DElement::CylinderFace({1, 0, 0}, {1, 0, 0}, 6.0, 2.0);
    face.cellIndex = 4;
    KyrAnn3DElement::Script(element.get(), face);
    KyrAnnParent parent(nullptr, element.get());

    const KyrAnnWCyl cylinder(kViewXY, parent);
    KyrAnnLine axis;
    ASSERT_EQ(S_OK, cylinder.GetAxisLine(axis));
    EXPECT_EQ(KyrMathPoint(1, 0, 0), axis.GetStartPoint());
    EXPECT_EQ(KyrMathPoint(7, 0, 0), axis.GetEndPoint());
    EXPECT_EQ(2.0, cylinder.GetRadius());
    // Along x seen from +z: x × z = −y, so the right edge is at y = −2.
    KyrAnn3DGeometry right, left;
    // Both edges run in the direction of the axis: the right one starts beside the axis start, at
    // (1, -2, 0), and the left one ends beside its end, at (7, 2, 0).
    ASSERT_EQ(S_OK, cylinder.GetRightEdge(right));
    ASSERT_EQ(S_OK, cylinder.GetLeftEdge(left));
    EXPECT_EQ(KyrMathPoint(1, -2, 0), right.GetPoints()[0]);
    EXPECT_EQ(KyrMathPoint(7, 2, 0), left.GetPoints()[1]);

    // The word recorded tells which part of the face is seen: 0 the left edge, 1 the right edge, 2
    // the circle at the start of the axis, 3 the one at its end. The pick at y = 1 is nearer to 2
    // than to -2 and gives 0; the one at -0.5 gives 1, and so does having no pick.
    struct Case {
        bool picked;
        KyrMathPoint2D pick;
        int word;
        double y;
    } cases[] = {{false, {}, 1, -2.0}, {true, {3.0, 1.0}, 0, 2.0}, {true, {3.0, -0.5}, 1, -2.0}};
    for (const Case& c : cases) {
        const KyrAnnWCyl seen(kViewXY, parent, c.picked ? &c.pick : nullptr);
        KyrAnn3DGeometry geometry;
        KyrAnnAssociativity record;
        ASSERT_EQ(S_OK, seen.Extract(geometry, record));
        EXPECT_EQ(c.word, record.GetInt(1));
        // The cell index 4 set on the face travels into the same record, whichever edge is chosen.
        EXPECT_EQ(4, record.GetInt(6));
        ASSERT_EQ(2, geometry.GetGeometryType());
        EXPECT_EQ(c.y, geometry.GetPoints()[0].GetY());
    }

    // Seen along its axis: the end circle further along the view normal, no edges.
    for (const auto& [direction, word, z] :
         {std::tuple{KyrMathVector(0, 0, 1), 3, 6.0}, std::tuple{KyrMathVector(0, 0, -1), 2, 0.0}}) {
        KyrBaseUnknown_var upright = MarkedElement<KyrEdge>(IID_KyrEdge);
        KyrAnn3DElement::Script(upright.get(), KyrAnn3DElement::CylinderFace({0, 0, 0}, direction, 6.0, 2.0));
        KyrAnnParent standing(nullptr, upright.get());
        // For the axis along +z the far end at z = 6 is the higher one, which gives word 3. Along
        // -z that end lies at z = -6, so the start circle at z = 0 is higher and the word is 2.
        // The choice follows the view and not the direction of the axis.
        const KyrAnnWCyl along(kViewXY, standing);
        KyrAnn3DGeometry geometry;
        KyrAnnAssociativity record;
        ASSERT_EQ(S_OK, along.Extract(geometry, record));
        EXPECT_EQ(word, record.GetInt(1));
        ASSERT_EQ(3, geometry.GetGeometryType());
        EXPECT_NEAR(z * direction.GetZ(), geometry.GetPoints()[0].GetZ(), kClose);
        EXPECT_EQ(E_FAIL, along.GetRightEdge(geometry));
    }

    // An element that is no cylinder face gives nothing.
    KyrBaseUnknown_var plain = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(plain.get(), KyrAnn3DElement::Edge(KyrAnn3DGeometry(2, {{0, 0, 0}, {1, 0, 0}})));
    KyrAnnParent edge(nullptr, plain.get());
    const KyrAnnWCyl none(kViewXY, edge);
    // Filled with values of its own so that the failing call can be seen to leave the line as it
    // was.
    KyrAnnLine untouched(KyrMathPoint(5, 5, 5), KyrMathPoint(5, 5, 5));
    EXPECT_EQ(E_FAIL, none.GetAxisLine(untouched));
    EXPECT_EQ(KyrMathPoint(5, 5, 5), untouched.GetStartPoint());
    // The radius comes back without a result code, so 0 is the sign that there is no cylinder.
    EXPECT_EQ(0.0, none.GetRadius());
    KyrAnn3DGeometry geometry;
    KyrAnnAssociativity record;
    EXPECT_EQ(E_FAIL, none.Extract(geometry, record));
    EXPECT_EQ(0, geometry.GetGeometryType());
}
}  // namespace
