// Cone, sphere and torus faces as a view sees them, the boundary cells of faces, a bounded 3D line relimited,
// and what annotables take for a true-3D measure: a true-dimension plane, the data an applicative connector
// wraps, 2D data computed again from 3D, a cell index.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnn3DElement.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrCircle.h"
#include "KyrDrwView.h"
#include "KyrEdge.h"
#include "KyrEllipse.h"
#include "KyrFace.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrMfTopoServices.h"
#include "KyrScriptedCell.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "TestWrappingConnector.h"
#include "VelmoraTest.h"

namespace {
// Absolute tolerance for computed coordinates and lengths. The expected values are worked out by
// hand from small round inputs, so the only slack needed is for floating-point rounding.
constexpr double kClose = 1e-9;
// A 3D point seen in this view keeps its x and y and loses its z. In kViewXZ, declared next, it
// keeps x and z instead, so (1, 7, 2) is seen at (1, 2).
const KyrMathPlane kViewXY;  // origin 0, directions x and y
// The view looking along −y: its plane runs along x and z.
const KyrMathPlane kViewXZ(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1));

KyrMathPoint2D P2(double x, double y) {
    return KyrMathPoint2D(x, y);
}

// TEST_F needs a fixture class and builds a new object of it for each test, so nothing is handed
// from one test to the next through members.
class Ann3DFaces : public VelmoraTest {};

// A cone is seen like a cylinder, its generators running from its base radius to its top radius.
TEST_F(Ann3DFaces, AConeIsSeenByItsGeneratorsOrItsEndCircle) {
    // The axis runs along x from 0 to 10 while the radius falls from 4 to 1, so the two outlines
    // in the xy view are y = 4 − 0.3x and y = −4 + 0.3x.
    const KyrAnn3DElement cone = KyrAnn3DElement::ConeFace({0, 0, 0}, {1, 0, 0}, 10.0, 4.0, 1.0);
    EXPECT_EQ(11, cone.type3D);
    EXPECT_EQ(3, cone.surfaceType);
    // One pick and the generator it must choose. The two y values are that generator's ends, at
    // the base (x = 0) and at the top (x = 10).
    struct Case {
        const char* what;
        KyrMathPoint2D pick;
        int part;
        double baseY, topY;
    };
    // At x = 5 the outlines are at y = ±2.5, so a pick at y = 2 is nearer the upper one. At x = 9
    // they have closed in to ±1.3, and a pick at −0.8 still belongs to the lower one, 0.5 away
    // against 2.1.
    const Case cases[] = {
        // Looking down z along x, the right generator lies at −y.
        {"picked above its axis", P2(5.0, 2.0), 0, 4.0, 1.0},
        {"picked below its axis", P2(5.0, -2.0), 1, -4.0, -1.0},
        {"picked near the top's narrow side", P2(9.0, -0.8), 1, -4.0, -1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.part, cone.SeenPart(kViewXY, &c.pick)) << c.what;
        // Seen gets the same plane and pick as SeenPart, so the part number and the geometry must
        // name the same generator.
        const KyrAnn3DGeometry seen = cone.Seen(kViewXY, &c.pick);
        // A fatal check, because the following lines index the two end points. A geometry of
        // another kind ends the test here instead of reading past its points.
        ASSERT_EQ(2, seen.GetGeometryType()) << c.what;
        // The order of the points is part of the contract: the base end comes first and the top
        // end second. A generator returned the other way round would fail here.
        EXPECT_NEAR(c.baseY, seen.GetPoints()[0].GetY(), kClose) << c.what;
        EXPECT_NEAR(c.topY, seen.GetPoints()[1].GetY(), kClose) << c.what;
        EXPECT_NEAR(10.0, seen.GetPoints()[1].GetX(), kClose) << c.what;
    }
    // Seen along its axis: the top circle, of the top radius, faces the viewer.
    const KyrAnn3DElement upright = KyrAnn3DElement::ConeFace({0, 0, 0}, {0, 0, 1}, 6.0, 4.0, 1.0);
    // No pick is needed along the axis, as the choice of the top circle does not depend on one; a
    // null pick is valid input.
    EXPECT_EQ(3, upright.SeenPart(kViewXY, nullptr));
    const KyrAnn3DGeometry top = upright.Seen(kViewXY, nullptr);
    ASSERT_EQ(3, top.GetGeometryType());
    // A circle carries its radius as the length of its first axis vector, which is how radii are
    // read throughout these tests.
    EXPECT_NEAR(1.0, top.GetFirstAxis().Norm(), kClose);
    EXPECT_NEAR(6.0, top.GetPoints()[0].GetZ(), kClose);
}

TEST_F(Ann3DFaces, AConesBoundaryIsItsEndCirclesAndAnApexHasNone) {
    // The base circle comes first and the top circle second, which the index checks below rely on.
    const std::vector<KyrAnn3DGeometry> frustum =
        KyrAnn3DElement::ConeFace({0, 0, 0}, {0, 0, 1}, 6.0, 4.0, 1.0).GetBoundaryEdges();
    ASSERT_EQ(2u, frustum.size());
    EXPECT_NEAR(4.0, frustum[0].GetFirstAxis().Norm(), kClose);
    EXPECT_NEAR(1.0, frustum[1].GetFirstAxis().Norm(), kClose);
    EXPECT_NEAR(6.0, frustum[1].GetPoints()[0].GetZ(), kClose);
    const std::vector<KyrAnn3DGeometry> pointed =
        KyrAnn3DElement::ConeFace({0, 0, 0}, {0, 0, 1}, 6.0, 4.0, 0.0).GetBoundaryEdges();
    // With a top radius of 0 the end shrinks to a point, so no circle of zero radius is reported
    // and the base circle stands alone.
    ASSERT_EQ(1u, pointed.size());
    EXPECT_NEAR(4.0, pointed[0].GetFirstAxis().Norm(), kClose);
}

// A sphere is seen as the circle of its radius about the view's normal, whatever the view.
TEST_F(Ann3DFaces, ASphereIsSeenAsItsOutline) {
    const KyrAnn3DElement sphere = KyrAnn3DElement::SphereFace({1, 2, 3}, 5.0);
    EXPECT_EQ(4, sphere.surfaceType);
    // Two perpendicular views are tried, since an outline built about a fixed axis would pass in
    // one of them and be seen edge on in the other.
    for (const KyrMathPlane& plane : {kViewXY, kViewXZ}) {
        const KyrAnn3DGeometry seen = sphere.Seen(plane, nullptr);
        ASSERT_EQ(3, seen.GetGeometryType());
        KyrAnn2DGeometry projected;
        // Projecting is the proof that the outline faces the viewer: a circle tilted against the
        // plane would come out as an ellipse or a segment.
        ASSERT_EQ(S_OK, seen.ProjectOnPlane(plane, projected));
        ASSERT_EQ(3, projected.GetGeometryType()) << "a circle, not an ellipse";
        // The centre stays at its 3D place and is not dropped onto the view plane, so its depth
        // along the normal is kept.
        EXPECT_NEAR(0.0, (seen.GetPoints()[0] - KyrMathPoint(1, 2, 3)).Norm(), kClose);
        EXPECT_NEAR(5.0, seen.GetFirstAxis().Norm(), kClose);
    }
    // A full sphere is a closed surface without an edge, so an empty list is the right answer and
    // not a failure.
    EXPECT_TRUE(sphere.GetBoundaryEdges().empty());
}

// A torus lies across the view (seen along its axis), along it (its axis in the view) or slanted.
TEST_F(Ann3DFaces, ATorusIsSeenByItsRimsOrItsTubesSection) {
    // The centre circle has radius 10 and the tube radius 2, which puts the outer rim at 10 + 2 =
    // 12 and the inner rim at 10 − 2 = 8.
    const KyrAnn3DElement torus = KyrAnn3DElement::TorusFace({0, 0, 0}, {0, 0, 1}, 10.0, 2.0);
    EXPECT_EQ(5, torus.surfaceType);
    const double s = std::sqrt(0.5);
    // The normal of this plane is (0, −s, s), at 45 degrees to the torus axis, so the axis is
    // neither along the normal nor in the plane. Taking s = √0.5 keeps the second direction at
    // unit length.
    const KyrMathPlane slanted(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, s, s));
    EXPECT_EQ(0, torus.GetTorusOrientation(kViewXY));
    EXPECT_EQ(1, torus.GetTorusOrientation(kViewXZ));
    EXPECT_EQ(2, torus.GetTorusOrientation(slanted));
    // Faces that are not tori answer −1, which is distinct from the three orientations.
    EXPECT_EQ(-1, KyrAnn3DElement::SphereFace({}, 1.0).GetTorusOrientation(kViewXY));

    // The pick is held by value with a flag beside it, because a default point is itself a valid
    // pick and could not stand for "no pick". The plane is a reference to a constant of the file,
    // which outlives the table.
    struct Case {
        const char* what;
        const KyrMathPlane& plane;
        bool picked;
        KyrMathPoint2D pick;
        int part;
        KyrMathPoint centre;
        double radius;
    };
    // Across the view, a pick is judged by its distance from the centre: 11.5 is 0.5 from the
    // outer rim and 3.5 from the inner, while 8.5 is 0.5 from the inner and 3.5 from the outer.
    // Along the view, the tube is cut at x = −10 and x = 10, and the nearer section is taken.
    const Case cases[] = {
        {"across, no pick: the outer rim", kViewXY, false, {}, 5, {0, 0, 0}, 12.0},
        {"across, picked near the outer rim", kViewXY, true, P2(11.5, 0.0), 5, {0, 0, 0}, 12.0},
        {"across, picked near the inner rim", kViewXY, true, P2(0.0, 8.5), 6, {0, 0, 0}, 8.0},
        {"along, no pick: the right section", kViewXZ, false, {}, 8, {10, 0, 0}, 2.0},
        {"along, picked on the left", kViewXZ, true, P2(-9.0, 1.0), 7, {-10, 0, 0}, 2.0},
        {"along, picked on the right", kViewXZ, true, P2(9.0, 1.0), 8, {10, 0, 0}, 2.0},
    };
    for (const Case& c : cases) {
        const KyrMathPoint2D* pick = c.picked ? &c.pick : nullptr;
        EXPECT_EQ(c.part, torus.SeenPart(c.plane, pick)) << c.what;
        const KyrAnn3DGeometry seen = torus.Seen(c.plane, pick);
        ASSERT_EQ(3, seen.GetGeometryType()) << c.what;
        EXPECT_NEAR(0.0, (seen.GetPoints()[0] - c.centre).Norm(), kClose) << c.what;
        EXPECT_NEAR(c.radius, seen.GetFirstAxis().Norm(), kClose) << c.what;
        // The first axis must lie in the view plane, so its product with the normal is zero. The
        // length check before it would accept a vector pointing out of the view.
        EXPECT_NEAR(0.0, seen.GetFirstAxis().Dot(c.plane.GetNormal()), kClose) << c.what << ": facing the view";
    }
    // Slanted: its centre circle.
    EXPECT_EQ(-1, torus.SeenPart(slanted, nullptr));
    // The part number −1 does not mean that nothing is seen: Seen still returns a circle, with the
    // centre radius 10 and neither of the rim radii.
    EXPECT_NEAR(10.0, torus.Seen(slanted, nullptr).GetFirstAxis().Norm(), kClose);
}

TEST_F(Ann3DFaces, AnAnnotableAnswersATorusFacesOrientation) {
    // The element is marked as an edge but scripted with a torus, so the orientation has to come
    // from the scripted 3D data and not from the kind of element.
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(element.get(), KyrAnn3DElement::TorusFace({0, 0, 0}, {0, 0, 1}, 10.0, 2.0));
    KyrAnnSelection selection(nullptr, element.get(), nullptr, 2);
    // 9 is no orientation, so it shows whether the call wrote its output. It must be replaced on
    // success and left alone on failure, as the sphere shows below.
    int orientation = 9;
    EXPECT_EQ(S_OK, selection.GetOrientation(kViewXZ, orientation));
    EXPECT_EQ(1, orientation);
    KyrBaseUnknown_var other = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(other.get(), KyrAnn3DElement::SphereFace({}, 1.0));
    KyrAnnSelection sphere(nullptr, other.get(), nullptr, 2);
    orientation = 9;
    EXPECT_EQ(E_FAIL, sphere.GetOrientation(kViewXY, orientation));
    EXPECT_EQ(9, orientation);
}

// The boundary cells of faces are edges on their curves: circles for circular edges, ellipses (no circles) for
// elliptic ones, none otherwise.
TEST_F(Ann3DFaces, TheBoundaryCellsOfFacesAreEdgesOnTheirCurves) {
    // A cell built with 2 answers as a face and not as an edge, which the two interface checks
    // below confirm.
    KyrBaseUnknown_var cylinder = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(2));
    // The axis starts at z = 3 and the height is 5, so the two end circles lie at z = 3 and z = 8,
    // both of radius 2.
    KyrAnn3DElement::Script(cylinder.get(), KyrAnn3DElement::CylinderFace({1, 2, 3}, {0, 0, 1}, 5.0, 2.0));
    KyrBaseUnknown_var square = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(2));
    KyrAnn3DElement flat = KyrAnn3DElement::PlaneFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // The boundary is set by hand, to have a straight edge and an elliptic one in the same face.
    // Both semi-axes are 3, so the ellipse has the shape of a circle and tells whether the kind of
    // curve is kept or guessed from its size.
    flat.boundary = {KyrAnn3DGeometry(2, {{0, 0, 0}, {1, 0, 0}}),
                     KyrAnn3DGeometry::Ellipse({0, 0, 0}, {3, 0, 0}, {0, 3, 0})};
    // With this flag set, the face is bounded by the two curves given and not by the three sides
    // of its triangle.
    flat.boundaryGiven = true;
    KyrAnn3DElement::Script(square.get(), flat);
    EXPECT_TRUE(KyrFace_var(cylinder.get()));
    EXPECT_FALSE(KyrEdge_var(cylinder.get()));

    KyrListValKyrBaseUnknown_var faces, edges;
    faces.Append(cylinder);
    faces.Append(square);
    // The output list starts with a stale entry on purpose. If the call appended without emptying
    // the list, the size below would be 5.
    edges.Append(cylinder);
    ASSERT_EQ(S_OK, KyrMfTopoServices::GetBoundaryCells(faces, edges));
    ASSERT_EQ(4, edges.Size()) << "emptied first, two circles, the segment, the ellipse";
    const double tops[] = {3.0, 8.0};
    // These lists count from 1, while the array of heights counts from 0, hence the i − 1 below.
    for (int i = 1; i <= 2; ++i) {
        KyrEdge_var edge(edges[i].get());
        ASSERT_TRUE(edge) << i;
        KyrBaseUnknown_var curve;
        ASSERT_EQ(S_OK, edge->GetCurve(curve)) << i;
        KyrCircle_var circle(curve.get());
        ASSERT_TRUE(circle) << i;
        EXPECT_NEAR(2.0, circle->GetRadius(), kClose);
        EXPECT_NEAR(0.0, (circle->GetCenter() - KyrMathPoint(1, 2, tops[i - 1])).Norm(), kClose);
        // The axis may point up or down and need not be of unit length, so its z part is taken
        // without sign and divided by its norm.
        EXPECT_NEAR(1.0, std::fabs(circle->GetAxis().GetZ()) / circle->GetAxis().Norm(), kClose);
    }
    KyrEdge_var straight(edges[3].get());
    ASSERT_TRUE(straight);
    // The output starts out holding an object, to show that a failing GetCurve clears it and
    // leaves no old curve for the caller to use.
    KyrBaseUnknown_var curve = cylinder;
    EXPECT_EQ(E_FAIL, straight->GetCurve(curve));
    EXPECT_FALSE(curve);
    KyrEdge_var elliptic(edges[4].get());
    ASSERT_TRUE(elliptic);
    ASSERT_EQ(S_OK, elliptic->GetCurve(curve));
    EXPECT_FALSE(KyrCircle_var(curve.get())) << "of equal semi-axes, still an ellipse";
    KyrEllipse_var ellipse(curve.get());
    ASSERT_TRUE(ellipse);
    EXPECT_NEAR(0.0, ellipse->GetCenter().DistanceTo(KyrMathPoint(0, 0, 0)), kClose);
    EXPECT_NEAR(0.0, (ellipse->GetMajorAxis() - KyrMathVector(3, 0, 0)).Norm(), kClose);
    EXPECT_NEAR(0.0, (ellipse->GetMinorAxis() - KyrMathVector(0, 3, 0)).Norm(), kClose);

    // Faces with no 3D data bound nothing.
    KyrListValKyrBaseUnknown_var bare;
    bare.Append(KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(2)));
    // The list still holds the four edges from the call above, so the failure must empty it as
    // well.
    EXPECT_EQ(E_FAIL, KyrMfTopoServices::GetBoundaryCells(bare, edges));
    EXPECT_EQ(0, edges.Size());
}

// A bounded 3D line keeps the part between the feet of two points on its support (curves: Ann3DRelimitTest).
TEST_F(Ann3DFaces, ABounded3DLineIsRelimitedBetweenTheFeetOfTwoPoints) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A row that fails expects 0 and 10 back, the line's original ends: a refused relimitation
    // must not leave the line half changed.
    struct Case {
        const char* what;
        KyrMathPoint first, second;
        int flag;
        HRESULT answer;
        double startX, endX;
    };
    // A foot is the perpendicular projection on the line's support, so (2, 1, 0) and (7, 0, 3) cut
    // at x = 2 and x = 7. The support has no ends, which lets the line grow to −5 and 15. Feet
    // 0.0005 apart are refused as the same point. Comparisons with a value that is not a number
    // are false, so a plain "too far" test would let the last two rows through.
    const Case cases[] = {
        {"in the line's sense", {2, 1, 0}, {7, 0, 3}, 1, S_OK, 2.0, 7.0},
        {"reversed points, flag 1: the line's sense kept", {7, 0, 0}, {2, 0, 0}, 1, S_OK, 2.0, 7.0},
        {"reversed points, flag 0: first to second", {7, 0, 0}, {2, 0, 0}, 0, S_OK, 7.0, 2.0},
        {"beyond the ends", {-5, 0, 0}, {15, 0, 0}, 1, S_OK, -5.0, 15.0},
        {"feet within the length tolerance", {3, 0, 0}, {3.0005, 1, 0}, 1, E_FAIL, 0.0, 10.0},
        {"a point beyond the coordinate bound", {3, 2.0e6, 0}, {5, 0, 0}, 1, E_FAIL, 0.0, 10.0},
        {"a point that is not a number", {nan, 0, 0}, {5, 0, 0}, 1, E_FAIL, 0.0, 10.0},
        {"a distance that is not a number", {3, nan, 0}, {5, 0, 0}, 1, E_FAIL, 0.0, 10.0},
    };
    for (const Case& c : cases) {
        KyrAnn3DGeometry line(2, {{0, 0, 0}, {10, 0, 0}});
        EXPECT_EQ(c.answer, line.Relimit(c.first, c.second, c.flag)) << c.what;
        ASSERT_EQ(2u, line.GetPoints().size()) << c.what;
        EXPECT_NEAR(c.startX, line.GetPoints()[0].GetX(), kClose) << c.what;
        EXPECT_NEAR(c.endX, line.GetPoints()[1].GetX(), kClose) << c.what;
        EXPECT_EQ(0.0, line.GetPoints()[0].GetY()) << c.what;
        ASSERT_TRUE(line.GetLine()) << c.what;
        // The line object held beside the points must follow them: its origin has to be the new
        // start, for example x = 7 when the points are reversed with flag 0.
        EXPECT_NEAR(0.0, (line.GetLine()->GetOrigin() - line.GetPoints()[0]).Norm(), kClose) << c.what;
    }
    // Both ends coincide, so the line has no direction and no support to drop a foot on.
    KyrAnn3DGeometry point(2, {{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(E_FAIL, point.Relimit({0, 0, 0}, {5, 0, 0}, 1));
}

TEST_F(Ann3DFaces, TheOperatorSeesTheGeometryItIsUpdatedWith) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement wire = KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {{0, 0, 0}, {10, 0, 0}}));
    // An index other than the default 1, so finding it in the record below proves that it came
    // from this element.
    wire.cellIndex = 4;
    KyrAnn3DElement::Script(element.get(), wire);
    KyrAnnSelection selection(nullptr, element.get(), nullptr, 2);
    KyrAnnOperator3D2D viewer(kViewXY, selection, KyrAnnConfiguration::Default);
    // An empty geometry is refused; the operator is still usable afterwards, as the next update
    // succeeds.
    EXPECT_EQ(E_FAIL, viewer.UpdateGeom3D(KyrAnn3DGeometry()));
    KyrAnn3DGeometry relimited(2, {{2, 0, 0}, {6, 0, 0}});
    ASSERT_EQ(S_OK, viewer.UpdateGeom3D(relimited));
    KyrAnn3DGeometry seen;
    KyrAnnAssociativity record;
    KyrBaseUnknown_var cell;
    ASSERT_EQ(S_OK, viewer.View(seen, record, cell));
    // The points are compared exactly, without a tolerance, because the geometry must come back as
    // it was given and not be computed again.
    EXPECT_EQ(relimited.GetPoints(), seen.GetPoints());
    // Entry 6 of the record carries the element's cell index. Replacing the geometry must not cut
    // the link to the cell it came from.
    EXPECT_EQ(4, record.GetInt(6));
}

TEST_F(Ann3DFaces, AConnectorsAnnotableTakesTheDataOfTheElementItWraps) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(element.get(), KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {{0, 0, 0}, {4, 3, 0}})));
    KyrBaseUnknown_var connector = KyrAdopt<KyrBaseUnknown>(new TestWrappingConnector(element.get()));
    KyrAnnSelection selection(nullptr, connector.get(), nullptr, 2);
    EXPECT_EQ(1, selection.IsAnnApplicativeConnector());
    KyrAnnType type{};
    // Checked before the fill, so the success after it can be credited to the fill alone.
    EXPECT_EQ(E_FAIL, selection.GetType(type, 1)) << "the connector itself has no geometry";
    // The order matters: type, 3D type and geometry of the wrapped element can be read from the
    // selection once this call has succeeded.
    ASSERT_EQ(S_OK, selection.FillDataForAnnApplicativeConnector(2));
    ASSERT_EQ(S_OK, selection.GetType(type, 1));
    EXPECT_EQ(1, int(type));
    KyrAnn3DGeometry geometry;
    ASSERT_EQ(S_OK, selection.Get3DWFGeometry(geometry));
    // The wrapped line runs from (0, 0, 0) to (4, 3, 0), so its length is 5.
    EXPECT_NEAR(5.0, (geometry.GetPoints()[1] - geometry.GetPoints()[0]).Norm(), kClose);
    KyrAnn3DType type3D{};
    ASSERT_EQ(S_OK, selection.Get3DType(type3D));
    EXPECT_EQ(2, int(type3D));
    KyrBaseUnknown_var own;
    // The fill brings in the wrapped element's data without putting that element in the
    // connector's place, so an annotation stays attached to the connector.
    ASSERT_EQ(S_OK, selection.GetGeometry(own, -1));
    EXPECT_EQ(connector.get(), own.get()) << "still the connector";

    KyrBaseUnknown_var empty = KyrAdopt<KyrBaseUnknown>(new TestWrappingConnector(nullptr));
    KyrAnnSelection onEmpty(nullptr, empty.get(), nullptr, 2);
    EXPECT_EQ(E_FAIL, onEmpty.FillDataForAnnApplicativeConnector(1));
    // This element has 3D data of its own, yet the call fails, because it is meant for connectors
    // and not as a general way to load data.
    KyrAnnSelection plain(nullptr, element.get(), nullptr, 2);
    EXPECT_EQ(0, plain.IsAnnApplicativeConnector());
    EXPECT_EQ(E_FAIL, plain.FillDataForAnnApplicativeConnector(1));
}

// With a true-dimension plane, the true-dimension flag gives the 3D geometry as that plane holds it.
TEST_F(Ann3DFaces, TheTrueDimensionFlagGivesTheGeometryInTheTrueDimensionPlane) {
    // The plane is spanned by x and a direction raised 60 degrees from y. The slope below runs
    // along that direction for 10, so it is seen at full length in the plane and as 10 · cos 60° =
    // 5 in the xy view.
    const double c = std::cos(M_PI / 3.0), s = std::sin(M_PI / 3.0);
    const KyrMathPlane tilted(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, c, s));
    KyrAnn3D2DSelection selection;
    const KyrAnn3DGeometry slope(2, {{0, 0, 0}, {0, 10 * c, 10 * s}});
    selection.Set3DWireframeGeometry(slope);
    KyrAnn2DGeometry inView;
    ASSERT_EQ(S_OK, slope.ProjectOnPlane(kViewXY, inView));
    selection.Set2DGeometry(inView);
    KyrMathPlane plane;
    EXPECT_EQ(E_FAIL, selection.GetTrueDimPlane(plane));
    KyrAnn2DGeometry read;
    // Asking for the true dimension before a plane is set is no error: the view's geometry is
    // given, with its shortened length of 5.
    ASSERT_EQ(S_OK, selection.Get2DGeometry(read, 1)) << "without a plane: as in the view";
    EXPECT_NEAR(5.0, read.GetPoints()[0].DistanceTo(read.GetPoints()[1]), kClose);

    ASSERT_EQ(S_OK, selection.SetTrueDimPlane(tilted));
    ASSERT_EQ(S_OK, selection.GetTrueDimPlane(plane));
    ASSERT_EQ(S_OK, selection.Get2DGeometry(read, 1));
    EXPECT_NEAR(10.0, read.GetPoints()[0].DistanceTo(read.GetPoints()[1]), kClose) << "its true length";
    // Setting the plane does not overwrite the stored 2D geometry; both measures stay available
    // and the flag picks one at each read.
    ASSERT_EQ(S_OK, selection.Get2DGeometry(read, 0));
    EXPECT_NEAR(5.0, read.GetPoints()[0].DistanceTo(read.GetPoints()[1]), kClose) << "flag 0: the view's";

    // An annotable of no 3D geometry has none in the plane.
    KyrAnn3D2DSelection flat;
    flat.Set2DGeometry(inView);
    flat.SetTrueDimPlane(tilted);
    // Here the plane is set but there is nothing to project on it. The call fails and does not
    // fall back to the view's geometry, which would pass a shortened length off as a true one.
    EXPECT_EQ(E_FAIL, flat.Get2DGeometry(read, 1));
}

// A 3D selection computes its 2D data again as its view (carried by its placements) sees its element from the
// pick; a parent computes them from its 3D element in its view.
TEST_F(Ann3DFaces, TwoDDataAreComputedAgainFromThreeD) {
    TestDrawing drawing;
    // The concrete view is needed later in this test to turn its plane for the parent.
    KyrDrwView* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_TRUE(view);
    KyrIAnn2DPresentationContext_var context(drawing.view.get());
    KyrBaseUnknown_var face = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(face.get(), KyrAnn3DElement::CylinderFace({0, 0, 0}, {1, 0, 0}, 8.0, 3.0));
    const KyrMathPoint2D pick(4.0, -2.5);
    KyrAnn3D2DSelection selection(context.get(), face.get(), &pick, 2, KyrAnnConfiguration::Default);
    // Its view turned to look along −y, and the instance moved up by 5: the generator nearer the pick is the
    // lower one, at z = −3 in the instance, seen at 2 in the view.
    selection.SetViewPlane(kViewXZ);
    // The axis moves up to z = 5, so the generators are seen at 5 + 3 = 8 and 5 − 3 = 2. The pick
    // at −2.5 is 4.5 from the lower and 10.5 from the upper. Both placements are set before the
    // computation, whose result depends on them.
    selection.SetAssemblyTransformation(KyrMathTransformation::Translation(KyrMathVector(0, 0, 5)));
    ASSERT_EQ(S_OK, selection.Compute2DDataFor3DSelection());
    KyrAnn2DGeometry seen;
    ASSERT_EQ(S_OK, selection.Get2DGeometry(seen, 0));
    ASSERT_EQ(2, seen.GetGeometryType());
    EXPECT_NEAR(0.0, seen.GetPoints()[0].DistanceTo(P2(0.0, 2.0)), kClose);
    EXPECT_NEAR(0.0, seen.GetPoints()[1].DistanceTo(P2(8.0, 2.0)), kClose);

    // Without 3D data there is nothing to compute from.
    KyrAnn3D2DSelection flat;
    flat.Set2DGeometry(KyrAnn2DGeometry(1, {P2(1.0, 1.0)}));
    EXPECT_EQ(E_FAIL, flat.Compute2DDataFor3DSelection());
    // The failed computation must keep the 2D point the selection already had.
    ASSERT_EQ(S_OK, flat.Get2DGeometry(seen, 0));
    EXPECT_EQ(1, seen.GetGeometryType());
    // A selection of 2D geometry has its 2D data.
    KyrAnnSelection plain(nullptr, face.get(), nullptr, 2);
    EXPECT_EQ(S_OK, plain.Compute2DDataFor3DSelection());

    // A parent of a 3D line in the view turned along −y.
    view->SetViewPlane(kViewXZ);
    KyrBaseUnknown_var wire = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(wire.get(), KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {{1, 7, 2}, {4, 9, 6}})));
    KyrAnnParent parent(context, wire.get());
    KyrAnn2DGeometry before;
    EXPECT_EQ(E_FAIL, parent.Get2DGeometry(before, 0)) << "no 2D geometry of its own";
    // The y values 7 and 9 run along the line of sight and drop out, leaving (1, 2) and (4, 6).
    ASSERT_EQ(S_OK, parent.Compute2DDataFor3DParent());
    ASSERT_EQ(S_OK, parent.Get2DGeometry(seen, 0));
    ASSERT_EQ(2, seen.GetGeometryType());
    EXPECT_NEAR(0.0, seen.GetPoints()[0].DistanceTo(P2(1.0, 2.0)), kClose);
    EXPECT_NEAR(0.0, seen.GetPoints()[1].DistanceTo(P2(4.0, 6.0)), kClose);
}

TEST_F(Ann3DFaces, ASelectionsCellIndexIsItsOwnOrItsElements) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement edge = KyrAnn3DElement::Edge(KyrAnn3DGeometry(2, {{0, 0, 0}, {1, 0, 0}}));
    edge.cellIndex = 6;
    KyrAnn3DElement::Script(element.get(), edge);
    KyrAnnSelection selection(nullptr, element.get(), nullptr, 2);
    // 0 differs from the three indices expected below, so a call that succeeds without writing its
    // output would be noticed.
    int index = 0;
    ASSERT_EQ(S_OK, selection.GetCellIndex(index));
    EXPECT_EQ(6, index);
    // An index set on the selection takes precedence over the element's 6.
    selection.SetCellIndex(2);
    ASSERT_EQ(S_OK, selection.GetCellIndex(index));
    EXPECT_EQ(2, index);
    KyrAnnSelection bare(nullptr, MarkedElement<KyrEdge>(IID_KyrEdge).get(), nullptr, 2);
    ASSERT_EQ(S_OK, bare.GetCellIndex(index));
    // With neither an index of its own nor 3D data on the element, the selection answers 1, and
    // does so with success.
    EXPECT_EQ(1, index);
}
}  // namespace

namespace {
TEST_F(Ann3DFaces, AGeometryIsMovedByATransformation) {
    const KyrMathTransformation shifted = KyrMathTransformation::Translation(KyrMathVector(1, 2, 3));
    // A quarter turn about z takes (1, 0, 0) to (0, 1, 0), so mixing up points and vectors, or the
    // sense of the turn, shows in the results.
    const KyrMathTransformation turned =
        KyrMathTransformation::Rotation(KyrMathPoint(), KyrMathVector(0, 0, 1), M_PI / 2.0);
    const KyrAnn3DGeometry line = KyrAnn3DGeometry(2, {{0, 0, 0}, {4, 0, 0}}).Transformed(shifted);
    ASSERT_TRUE(line.GetLine());
    // The line object must move together with the end points; otherwise later work on the support
    // would use the old place.
    EXPECT_NEAR(0.0, (line.GetLine()->GetOrigin() - KyrMathPoint(1, 2, 3)).Norm(), kClose);
    EXPECT_NEAR(0.0, (line.GetPoints()[1] - KyrMathPoint(5, 2, 3)).Norm(), kClose);
    const KyrAnn3DGeometry circle =
        KyrAnn3DGeometry::Circle({1, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.0).Transformed(turned);
    EXPECT_NEAR(0.0, (circle.GetPoints()[0] - KyrMathPoint(0, 1, 0)).Norm(), kClose);
    // The first axis is a vector: it turns from (2, 0, 0) to (0, 2, 0) and keeps its length, the
    // radius.
    EXPECT_NEAR(0.0, (circle.GetFirstAxis() - KyrMathVector(0, 2, 0)).Norm(), kClose);
    // The distance is measured to the curve and not to the disc inside it, so the centre is one
    // radius away. Had the circle stayed at (1, 0, 0), the answer would be 2 − √2, about 0.59.
    EXPECT_NEAR(2.0, circle.DistanceToPoint(KyrMathPoint(0, 1, 0)), kClose);
    KyrAnn3DGeometry curve = KyrAnn3DGeometry::Curve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    curve.SetSupportPlane(KyrMathPlane());
    KyrMathPlane plane;
    // The support plane is part of the geometry and moves with it, from z = 0 to z = 3; left
    // behind, it would no longer contain the curve.
    ASSERT_EQ(S_OK, curve.Transformed(shifted).GetSupportPlane(plane));
    EXPECT_NEAR(3.0, plane.GetOrigin().GetZ(), kClose);
}
}  // namespace
