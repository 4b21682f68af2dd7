// The stand-in's 3D geometry as the experts by dimension kind read it: silhouettes of faces of revolution, torus
// circles, orientation, plane faces, bodies and fillet surfaces, and the 2D curve operators (projection, side,
// extremes, end normals, lengths, minimum distances).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KyrAnn3DElement.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnGkxServices.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrAnnWCyl.h"
#include "KyrBody.h"
#include "KyrCircle.h"
#include "KyrDftFurtiveCircle.h"
#include "KyrDrawItemStandIn.h"
#include "KyrEdge.h"
#include "KyrFace.h"
#include "KyrFilletSurface.h"
#include "KyrGeoFactory.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwDimValueProvider.h"
#include "KyrMathConstants.h"
#include "KyrPlane.h"
#include "KyrScriptedCell.h"
#include "TestElements.h"
#include "VelmoraTest.h"

namespace {
// Tolerance for results that pass through sines, cosines or square roots. Where inputs lead to
// exactly representable numbers, the tests compare with EXPECT_EQ instead.
constexpr double kClose = 1e-9;
const KyrMathPlane kViewXY;  // looking down −z: n = (0, 0, 1)

// Adds nothing to the base fixture; it only gives these tests a common suite name.
class Ann3DStandIn : public VelmoraTest {};

// Attaches the scripted 3D data to a fresh element marked as an edge. Even a cylinder, cone or
// torus face rides on such an edge here, because its kind is read from the attached data. The
// caller must keep the returned handle while a parent or selection works on its raw pointer.
KyrBaseUnknown_var Scripted(const KyrAnn3DElement& data) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(element.get(), data);
    return element;
}

// The first direction stays on x and only the second one tilts, so an axis along x stays in the
// view plane at whatever angle. At 30 degrees the second direction is (0, 0.866, 0.5) and the
// normal (0, −0.5, 0.866).
KyrMathPlane Turned(double degrees) {
    // A view plane turned about x: its normal (0, −sin, cos).
    const double a = degrees * KyrPI / 180.0;
    return KyrMathPlane(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, std::cos(a), std::sin(a)));
}

// Silhouettes lie at axis ± r·s, s = unit(n × a): the left one at +r·s (word 1 = 0), the right at −r·s (1).
TEST_F(Ann3DStandIn, CylinderSilhouettesFollowTheViewNormal) {
    struct Case {
        const char* what;
        KyrMathVector axis;
        KyrMathPlane view;
        KyrMathVector s;  // expected unit(n × a)
    };
    const double c = std::cos(KyrPI / 6), h = std::sin(KyrPI / 6);
    // Worked out from s = n × a: (0, 0, 1) × (1, 0, 0) = (0, 1, 0), (0, 0, 1) × (0, 1, 0) = (−1,
    // 0, 0), and for the turned view (0, −h, c) × (1, 0, 0) = (0, c, h). The order of the product
    // matters: swapping it would exchange left and right.
    const Case cases[] = {
        {"axis along x seen from above (0 degrees)", {1, 0, 0}, kViewXY, {0, 1, 0}},
        {"axis along y seen from above (90 degrees)", {0, 1, 0}, kViewXY, {-1, 0, 0}},
        {"axis along x, oblique view turned 30 degrees", {1, 0, 0}, Turned(30), {0, c, h}},
    };
    for (const Case& k : cases) {
        KyrBaseUnknown_var element = Scripted(KyrAnn3DElement::CylinderFace({0, 0, 0}, k.axis, 10.0, 2.0));
        KyrAnnParent parent(nullptr, element.get());
        const KyrAnnWCyl cylinder(k.view, parent);
        KyrAnn3DGeometry left, right;
        ASSERT_EQ(S_OK, cylinder.GetLeftEdge(left)) << k.what;
        ASSERT_EQ(S_OK, cylinder.GetRightEdge(right)) << k.what;
        // The axis starts at the origin, so the first point of a silhouette differs from it by the
        // radial offset alone. In the first case that gives (0, 2, 0) on the left and (0, −2, 0)
        // on the right.
        const KyrMathVector toLeft = left.GetPoints()[0] - KyrMathPoint(0, 0, 0);
        const KyrMathVector toRight = right.GetPoints()[0] - KyrMathPoint(0, 0, 0);
        EXPECT_NEAR(0.0, std::sqrt((toLeft - k.s * 2.0).SquareNorm()), kClose) << k.what;
        // The plus sign checks the opposite side: toRight must be −2·s, so the sum vanishes.
        EXPECT_NEAR(0.0, std::sqrt((toRight + k.s * 2.0).SquareNorm()), kClose) << k.what;
        // Starts at a value outside the answers 0, 1 and 2, so an output left unwritten cannot
        // pass.
        int orientation = -1;
        ASSERT_EQ(S_OK, parent.GetOrientation(k.view, orientation)) << k.what;
        // In each of the three cases the axis is perpendicular to the view normal, also in the
        // oblique one, hence 1 for an axis lying in the view plane.
        EXPECT_EQ(1, orientation) << k.what;
    }
}

TEST_F(Ann3DStandIn, ASelectionExtractsTheSilhouetteNearestItsOwnPickAndAStoredRecordKeepsItsOwn) {
    KyrBaseUnknown_var element = Scripted(KyrAnn3DElement::CylinderFace({0, 0, 0}, {1, 0, 0}, 10.0, 2.0));
    // The silhouettes lie at y = 2 and y = −2. The pick at 1.5 is 0.5 from the upper and 3.5 from
    // the lower one; the pick at −1.5 mirrors this.
    const KyrMathPoint2D above(5.0, 1.5), below(5.0, -1.5);
    // The bindings refer to the elements of the initializer list, which lives as long as the loop,
    // so the address of pick stays valid while the selection is in use.
    for (const auto& [pick, word, y] : {std::tuple{above, 0, 2.0}, std::tuple{below, 1, -2.0}}) {
        KyrAnnSelection selection(nullptr, element.get(), &pick, 0);
        const KyrAnnWCyl cylinder(kViewXY, selection);
        KyrAnn3DGeometry seen;
        KyrAnnAssociativity record;
        ASSERT_EQ(S_OK, cylinder.Extract(seen, record));
        EXPECT_EQ(word, record.GetInt(1));
        // An exact comparison holds because the axis is a unit vector along x and the radius is 2,
        // so no rounding enters.
        EXPECT_EQ(y, seen.GetPoints()[0].GetY());
    }
    // A parent has no pick: its stored record names the left edge.
    KyrAnnParent parent(nullptr, element.get());
    KyrAnnAssociativity stored;
    stored.SetInt(1, 0);
    stored.SetReal(1, 62100);
    parent.SetAssociativity(stored);
    KyrAnn3DGeometry seen;
    KyrAnnAssociativity record;
    ASSERT_EQ(S_OK, KyrAnnWCyl(kViewXY, parent).Extract(seen, record));
    EXPECT_EQ(0, record.GetInt(1));
    EXPECT_EQ(2.0, seen.GetPoints()[0].GetY());
    // Any other stored word (2: both generators) is kept, the right edge seen.
    for (int word : {2, 4}) {
        // The record is handed to the parent again after each change, so the result does not
        // depend on whether the parent keeps its own copy.
        stored.SetInt(1, word);
        parent.SetAssociativity(stored);
        ASSERT_EQ(S_OK, KyrAnnWCyl(kViewXY, parent).Extract(seen, record));
        // Only word 0 leads to the left edge here. The words 2 and 4 come back unchanged in the
        // record, although the geometry delivered is the right edge at y = −2, so the word must
        // not be rewritten to match what is seen.
        EXPECT_EQ(word, record.GetInt(1));
        EXPECT_EQ(-2.0, seen.GetPoints()[0].GetY()) << word;
    }
}

TEST_F(Ann3DStandIn, AConeHasItsApexHalfAngleAndGenerators) {
    // Base radius 4 at x = 0 closing to 2 at x = 4: the apex at x = 8, tan α = 1/2.
    KyrBaseUnknown_var element = Scripted(KyrAnn3DElement::ConeFace({0, 0, 0}, {1, 0, 0}, 4.0, 4.0, 2.0));
    KyrAnnParent parent(nullptr, element.get());
    const KyrAnnWCone cone(kViewXY, parent);
    KyrMathPoint apex;
    double alpha = 0.0;
    ASSERT_EQ(S_OK, cone.GetApex(apex));
    ASSERT_EQ(S_OK, cone.GetHalfAngle(alpha));
    EXPECT_NEAR(8.0, apex.GetX(), kClose);
    EXPECT_NEAR(std::atan(0.5), alpha, kClose);
    KyrAnn3DGeometry left;
    ASSERT_EQ(S_OK, cone.GetLeftEdge(left));
    // Along a·cos α + s·sin α from the apex (s = +y here): the generator's direction from the apex.
    KyrMathVector along = left.GetPoints()[0] - apex;
    along.Normalize();
    EXPECT_NEAR(-std::cos(alpha), along.GetX(), kClose);
    EXPECT_NEAR(std::sin(alpha), along.GetY(), kClose);
    // A cylinder is no cone.
    KyrBaseUnknown_var cylinder = Scripted(KyrAnn3DElement::CylinderFace({0, 0, 0}, {1, 0, 0}, 4.0, 2.0));
    KyrAnnParent other(nullptr, cylinder.get());
    // The cone object can be built on a cylinder face; the refusal comes with the query, so
    // callers must check the status of each answer.
    EXPECT_EQ(E_FAIL, KyrAnnWCone(kViewXY, other).GetApex(apex));
}

// The answer depends on the angle between axis and view normal: 0 when they are parallel, 1 when
// they are perpendicular, 2 for anything between.
TEST_F(Ann3DStandIn, OrientationOfFacesOfRevolution) {
    struct Case {
        const char* what;
        KyrAnn3DElement face;
        int orientation;
    };
    // The sense of the axis does not count, as the torus along −z still gives 0. The slanted axis
    // (0, 1, 1) is not a unit vector and stands at 45 degrees to the normal.
    const Case cases[] = {
        {"cylinder along the normal", KyrAnn3DElement::CylinderFace({0, 0, 0}, {0, 0, 1}, 5, 1), 0},
        {"cylinder in the plane", KyrAnn3DElement::CylinderFace({0, 0, 0}, {0, 1, 0}, 5, 1), 1},
        {"cone slanted", KyrAnn3DElement::ConeFace({0, 0, 0}, {0, 1, 1}, 5, 2, 1), 2},
        {"torus across", KyrAnn3DElement::TorusFace({0, 0, 0}, {0, 0, -1}, 5, 1), 0},
        {"torus along", KyrAnn3DElement::TorusFace({0, 0, 0}, {1, 0, 0}, 5, 1), 1},
    };
    for (const Case& c : cases) {
        KyrBaseUnknown_var element = Scripted(c.face);
        KyrAnnParent parent(nullptr, element.get());
        int orientation = -1;
        ASSERT_EQ(S_OK, parent.GetOrientation(kViewXY, orientation)) << c.what;
        EXPECT_EQ(c.orientation, orientation) << c.what;
    }
    // Other elements leave the output.
    KyrBaseUnknown_var sphere = Scripted(KyrAnn3DElement::SphereFace({0, 0, 0}, 3));
    KyrAnnParent parent(nullptr, sphere.get());
    // A value that is no valid orientation shows whether the failing call wrote to its output.
    int untouched = 7;
    EXPECT_EQ(E_FAIL, parent.GetOrientation(kViewXY, untouched));
    EXPECT_EQ(7, untouched);
}

// A torus seen from the side with second information 1 gives the equator circle nearest the pick's distance from
// the axis: R − r, R or R + r, word 4 = 1, 2, 3.
TEST_F(Ann3DStandIn, ATorusGivesTheEquatorCircleNearestThePick) {
    // The major radius is 10 and the tube radius 2, with the axis along x in the view plane, so
    // the three candidate circles have radii 8, 10 and 12.
    KyrBaseUnknown_var element = Scripted(KyrAnn3DElement::TorusFace({0, 0, 0}, {1, 0, 0}, 10.0, 2.0));
    struct Case {
        double y;
        int word;
        double radius;
    } cases[] = {{7.5, 1, 8.0}, {10.4, 2, 10.0}, {-11.8, 3, 12.0}};
    for (const Case& c : cases) {
        const KyrMathPoint2D pick(0.0, c.y);
        KyrAnnSelection selection(nullptr, element.get(), &pick, 0);
        // Set before the operator is built from the selection, since it is this information that
        // asks for an equator circle.
        selection.SetSecondInfo(1);
        KyrAnnOperator3D2D op(kViewXY, selection, KyrAnnConfiguration::Default);
        KyrAnn3DGeometry seen;
        KyrAnnAssociativity record;
        KyrBaseUnknown_var cell;
        ASSERT_EQ(S_OK, op.View(seen, record, cell));
        EXPECT_EQ(c.word, record.GetInt(4)) << c.y;
        // AsCircle gives a null pointer for geometry that is not a circle, so the result is tested
        // before it is used.
        const std::unique_ptr<KyrAnnCircle3D> circle = seen.AsCircle(1);
        ASSERT_TRUE(circle) << c.y;
        EXPECT_NEAR(c.radius, circle->GetRadius(), kClose);
        EXPECT_EQ(1, circle->IsValid());
        // In the torus's own plane: seen edge-on, a segment across the view.
        EXPECT_NEAR(1.0, std::fabs(circle->GetNormal().GetX()), kClose);
        // The circle's plane contains the viewing direction, as its normal is along x and the view
        // normal along z. The projection therefore collapses to a segment, type 2.
        KyrAnn2DGeometry flat;
        ASSERT_EQ(S_OK, op.Project(seen, flat));
        EXPECT_EQ(2, flat.GetGeometryType()) << c.y;
    }
    // A parent's record chooses.
    KyrAnnParent parent(nullptr, element.get());
    KyrAnnAssociativity stored;
    // With no pick to measure from, word 4 of the stored record takes over: 3 stands for R + r =
    // 12, and the same word comes back in the new record.
    stored.SetInt(4, 3);
    parent.SetAssociativity(stored);
    KyrAnnOperator3D2D op(kViewXY, parent);
    KyrAnn3DGeometry seen;
    KyrAnnAssociativity record;
    KyrBaseUnknown_var cell;
    ASSERT_EQ(S_OK, op.View(seen, record, cell));
    EXPECT_EQ(3, record.GetInt(4));
    EXPECT_NEAR(12.0, seen.AsCircle(1)->GetRadius(), kClose);
    // A circle of a radius not above t1 is not valid; a line is no circle.
    EXPECT_EQ(0, KyrAnnCircle3D({0, 0, 0}, {0, 0, 1}, 0.0).IsValid());
    EXPECT_FALSE(KyrAnn3DGeometry(2, {{0, 0, 0}, {1, 0, 0}}).AsCircle(1));
}

TEST_F(Ann3DStandIn, WithoutPickATorusGivesItsCentreCircleAndACylinderItsEndCirclesAsLimits) {
    const KyrAnn3DElement torus = KyrAnn3DElement::TorusFace({0, 0, 0}, {1, 0, 0}, 10.0, 2.0);
    int word = 0;
    // A null pick falls back to the middle circle, and the word is written as 2 to match the
    // radius 10.
    const KyrAnn3DGeometry equator = torus.Equator(kViewXY, nullptr, word);
    EXPECT_EQ(2, word);
    EXPECT_NEAR(10.0, equator.AsCircle(1)->GetRadius(), kClose);
    // Cleared first, since the word still holds 2 from the torus. A sphere has no equator circle
    // to offer: it returns empty geometry of type 0 and leaves the word alone.
    word = 0;
    EXPECT_EQ(0, KyrAnn3DElement::SphereFace({0, 0, 0}, 1.0).Equator(kViewXY, nullptr, word).GetGeometryType());
    EXPECT_EQ(0, word);

    KyrBaseUnknown_var element = Scripted(KyrAnn3DElement::CylinderFace({0, 0, 0}, {1, 0, 0}, 10.0, 2.0));
    KyrAnnParent parent(nullptr, element.get());
    std::vector<KyrAnn2DGeometry> limits;
    ASSERT_EQ(S_OK, parent.GetLimiting2DGeometries(limits, 1));
    ASSERT_EQ(2u, limits.size());
    // Its end circles seen from the side: segments across the axis at x = 0 and x = 10.
    EXPECT_EQ(2, limits[0].GetGeometryType());
    // The limits follow the axis, start circle first. The whole second segment lies at x = 10, so
    // it does not matter which of its ends comes first.
    EXPECT_NEAR(10.0, limits[1].GetPoints()[0].GetX(), kClose);
    KyrBaseUnknown_var flat = MarkedElement<KyrEdge>(IID_KyrEdge);
    // Only the 2D geometry is filled in and the 3D one is left empty, so the element's own segment
    // has to serve as its single limit.
    KyrAnnAnnotable::ScriptGeometry(flat.get(), KyrAnn2DGeometry(2, {{0, 0}, {1, 1}}), KyrAnn3DGeometry());
    KyrAnnParent line(nullptr, flat.get());
    ASSERT_EQ(S_OK, line.GetLimiting2DGeometries(limits, 0));
    // The vector still held the two limits of the cylinder; a size of 1 shows that the call
    // replaces the contents instead of appending.
    ASSERT_EQ(1u, limits.size());
    EXPECT_EQ(2, limits[0].GetGeometryType());
    KyrAnnParent nothing(nullptr, MarkedElement<KyrEdge>(IID_KyrEdge).get());
    EXPECT_EQ(E_FAIL, nothing.GetLimiting2DGeometries(limits, 0));
    // A failing call also empties the list, so limits of an earlier element cannot be mistaken for
    // an answer.
    EXPECT_TRUE(limits.empty());
}

TEST_F(Ann3DStandIn, APlaneFaceIsItsOwnGeometryOrItsNearestEdgeWhenSeenEdgeOn) {
    // A cell of dimension 2 is used here instead of a marked edge, because the geometry must later
    // hand back something that answers as a KyrFace.
    KyrBaseUnknown_var face = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedCell(2)));
    // A face in the plane y = 0: edge-on from above.
    KyrAnn3DElement::Script(face.get(), KyrAnn3DElement::PlaneFace({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}));
    const KyrAnn3DElement* data = KyrAnn3DElement::Find(face.get());
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(1, data->IsSeenEdgeOn(kViewXY));
    const KyrMathPoint2D pick(2.0, 0.1);
    const KyrAnn3DGeometry edgeOn = data->Seen(kViewXY, &pick);
    // The sides at z = 0 and z = 3 fall on the same line when seen from above, so only the type of
    // the result is checked, not which of the two was chosen.
    ASSERT_EQ(2, edgeOn.GetGeometryType());
    // Four corners give four sides: the one from the last corner back to the first is included,
    // although the corner list does not repeat its start.
    EXPECT_EQ(4u, data->GetBoundaryEdges().size());
    // Seen from the front (looking along −y... the plane x, z) it is its own geometry, carrying the face.
    const KyrMathPlane front(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1));
    EXPECT_EQ(0, data->IsSeenEdgeOn(front));
    const KyrAnn3DGeometry own = data->Seen(front, &pick);
    EXPECT_EQ(5, own.GetGeometryType());
    KyrBaseUnknown_var carried;
    ASSERT_EQ(S_OK, own.GetFace(carried));
    EXPECT_TRUE(KyrFace_var(carried.get()));
    KyrAnn2DGeometry flat;
    ASSERT_EQ(S_OK, own.ProjectOnPlane(front, flat));
    // The projected outline counts as closed although only the four distinct corners were
    // scripted.
    EXPECT_EQ(1, flat.IsClosed());
}

TEST_F(Ann3DStandIn, GeometryListsLimitingGeometriesAndDrawItems) {
    KyrBaseUnknown_var face = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedCell(2)));
    KyrAnn3DElement::Script(face.get(), KyrAnn3DElement::PlaneFace({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}));
    KyrAnnSelection one(nullptr, face.get(), nullptr, 0);
    int size = -1;
    EXPECT_EQ(S_OK, one.GetGeomListSize(size));
    // The element passed to the constructor is not counted; only appended faces are.
    EXPECT_EQ(0, size);
    KyrAnnSelection faces(nullptr, face.get(), nullptr, 0);
    faces.AppendFace(face.get());
    faces.AppendFace(face.get());
    faces.GetGeomListSize(size);
    // Appending the same face twice gives 2, so duplicates are not merged.
    EXPECT_EQ(2, size);
    KyrListValKyrBaseUnknown_var cells;
    // A parent over an empty list of cells still answers, with size 0.
    KyrAnnParent none(nullptr, cells, KyrAnnAssociativity(), KyrAnnConfiguration::Default);
    none.GetGeomListSize(size);
    EXPECT_EQ(0, size);

    std::vector<KyrAnn2DGeometry> limits;
    ASSERT_EQ(S_OK, one.GetLimiting2DGeometries(limits, 0));
    // A plane face is limited by its sides, in the order of its corners. The second side therefore
    // starts at the second corner, (4, 0).
    ASSERT_EQ(4u, limits.size());
    EXPECT_EQ(2, limits[1].GetGeometryType());
    EXPECT_EQ(KyrMathPoint2D(4, 0), limits[1].GetPoints()[0]);

    // A 3D selection's draw item is the one attached; none otherwise.
    KyrBaseUnknown_var item;
    // Without an attached item the call fails and the handle stays empty, so a caller can test
    // either.
    EXPECT_EQ(E_FAIL, one.GetDrawItem(item));
    EXPECT_FALSE(item);
    KyrBaseUnknown_var generated = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDrawItemStandIn("KyrDrwItemLine")));
    one.SetDrawItem(generated.get());
    ASSERT_EQ(S_OK, one.GetDrawItem(item));
    EXPECT_EQ(generated.get(), item.get());
}

TEST_F(Ann3DStandIn, ABodyTellsTheFacesAnEdgeBoundsAndAParentAsksIt) {
    KyrBaseUnknown_var first = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedCell(2)));
    KyrBaseUnknown_var second = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedCell(2)));
    KyrBaseUnknown_var edge = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedCell(1)));
    // The raw pointer is kept because the scripting methods are not reached through the base
    // handle; it may be used only as long as owner holds the body.
    auto* body = new KyrScriptedBody;
    KyrBaseUnknown_var owner = KyrAdopt(static_cast<KyrBaseUnknown*>(body));
    // The body learns of both faces through the edge; they are not added separately.
    body->AddEdge(edge.get(), {first, second});
    KyrListValKyrBaseUnknown_var all;
    body->GetAllCells(all, 2);
    // The argument 2 asks for cells of dimension 2, so the edge, of dimension 1, is left out of
    // the count.
    EXPECT_EQ(2, all.Size());
    KyrListValKyrBaseUnknown_var bounded;
    ASSERT_EQ(S_OK, KyrEdge_var(edge.get())->GetBoundedCells(owner.get(), bounded));
    ASSERT_EQ(2, bounded.Size());
    // These lists count from 1, so index 2 is the last of two entries. The faces keep the order in
    // which AddEdge received them.
    EXPECT_EQ(second.get(), bounded[2].get());

    KyrAnnParent parent(nullptr, edge.get());
    KyrListValKyrBaseUnknown_var faces;
    // The parent cannot find the faces from the edge alone. SetBody has to come first, after which
    // the same question succeeds.
    EXPECT_EQ(E_FAIL, parent.GetBoundedFaces(faces));
    parent.SetBody(owner.get());
    ASSERT_EQ(S_OK, parent.GetBoundedFaces(faces));
    EXPECT_EQ(2, faces.Size());
    // An edge of no body bounds nothing.
    KyrBaseUnknown_var stray = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedCell(1)));
    EXPECT_EQ(E_FAIL, KyrEdge_var(stray.get())->GetBoundedCells(owner.get(), bounded));
    // The list held two faces from the earlier call; on failure it is emptied.
    EXPECT_EQ(0, bounded.Size());
}

TEST_F(Ann3DStandIn, FilletSurfacesAnswerTheirRadii) {
    auto* constant = new KyrScriptedSurface;
    KyrBaseUnknown_var constantHeld = KyrAdopt(static_cast<KyrBaseUnknown*>(constant));
    // The surface answers as a KyrFilletSurface because of this flag; the legacy surface below,
    // where it is not set, gives an empty handle.
    constant->fillet = true;
    constant->hasRadius = true;
    constant->radius = 3.0;
    KyrFilletSurface_var fillet(constantHeld.get());
    ASSERT_TRUE(fillet);
    double radius = -1.0;
    // This call reports success with 1, not with S_OK, which is 0, so it must not be tested with
    // SUCCEEDED or FAILED.
    EXPECT_EQ(1, fillet->GetRadius(radius));
    EXPECT_EQ(3.0, radius);

    // A generic fillet answers its minimum radius, diagnosis 0.
    KyrBaseUnknown_var generic = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedGenericFillet(1.5, 4.0)));
    int diagnosis = -1;
    ASSERT_EQ(S_OK, KyrGenericFilletRadius(nullptr, generic.get(), KyrSurLimits()).GetRadiusMin(radius, diagnosis));
    EXPECT_EQ(1.5, radius);
    EXPECT_EQ(0, diagnosis);
    // A fillet surface that is not a generic one is refused, and the diagnosis changes from 0 to 1
    // along with the status.
    EXPECT_EQ(E_FAIL, KyrGenericFilletRadius(nullptr, constantHeld.get(), KyrSurLimits()).GetRadiusMin(radius, diagnosis));
    EXPECT_EQ(1, diagnosis);

    // A legacy surface is a connect of its radius, or not; a fillet surface is no legacy surface.
    auto* legacy = new KyrScriptedSurface;
    KyrBaseUnknown_var legacyHeld = KyrAdopt(static_cast<KyrBaseUnknown*>(legacy));
    legacy->legacy = true;
    legacy->connect = true;
    legacy->connectRadius = 2.5;
    int isConnect = -1;
    ASSERT_EQ(S_OK, IsAConnect(legacyHeld.get(), isConnect, radius));
    EXPECT_EQ(1, isConnect);
    EXPECT_EQ(2.5, radius);
    EXPECT_EQ(E_FAIL, IsAConnect(constantHeld.get(), isConnect, radius));
    EXPECT_FALSE(KyrFilletSurface_var(legacyHeld.get()));

    // A variable fillet is primitive 26 with its minimum and maximum.
    KyrBaseUnknown_var face = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedCell(2)));
    KyrBaseUnknown_var body = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedBody));
    // Until a primitive is attached to the face the answer is a null pointer, which callers have
    // to expect.
    EXPECT_EQ(nullptr, KyrCreateSpecialPrimitives(body.get(), face.get()));
    KyrScriptedSurface::SetPrimitive(face.get(), 26, 1.0, 2.0);
    KyrSolPrimitive* primitive = KyrCreateSpecialPrimitives(body.get(), face.get());
    ASSERT_NE(nullptr, primitive);
    EXPECT_EQ(26, primitive->GetPrimitiveType());
    int found = 0;
    double minimum = 0.0, maximum = 0.0;
    // The flag found is separate from the status. The radii start at 0 so that the values 1 and 2
    // can only come from the primitive.
    ASSERT_EQ(S_OK, KyrSolPrimFilletServices::GetMinMaxRadii(primitive, found, minimum, maximum));
    EXPECT_EQ(1, found);
    EXPECT_EQ(1.0, minimum);
    EXPECT_EQ(2.0, maximum);
    // The primitive is returned as a plain pointer and released here by the caller.
    delete primitive;
}

TEST_F(Ann3DStandIn, ASelectingFeatureGivesItsValueThroughTheBRepAccess) {
    // The raw pointer stays at hand to change the status and read the call count while feature
    // owns the object.
    auto* provider = new KyrDimValueProviderStandIn(12.5);
    KyrBaseUnknown_var feature = KyrAdopt(static_cast<KyrBaseUnknown*>(provider));
    KyrBaseUnknown_var access = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrBRepAccessStandIn(feature.get())));
    KyrIBRepAccess_var brep(access.get());
    ASSERT_TRUE(brep);
    KyrBaseUnknown_var selecting;
    // The value is reached in steps: the access gives the selecting feature, which is then asked
    // for its value provider. Each handle is tested before it is used.
    ASSERT_EQ(S_OK, brep->GetSelectingFeature(selecting));
    KyrIDrwDimValueProvider_var value(selecting.get());
    ASSERT_TRUE(value);
    double answer = 0.0;
    EXPECT_EQ(S_OK, value->GetValue(answer));
    EXPECT_EQ(12.5, answer);
    provider->status = E_FAIL;
    // Preset to a value other than 12.5 to show that a failing provider leaves the output
    // unchanged.
    answer = 1.0;
    EXPECT_EQ(E_FAIL, value->GetValue(answer));
    EXPECT_EQ(1.0, answer);
    // The failed call is counted as well, hence 2.
    EXPECT_EQ(2, provider->calls);
    KyrBaseUnknown_var empty = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrBRepAccessStandIn));
    // An access built without a feature still answers as KyrIBRepAccess, but has nothing to give.
    EXPECT_EQ(E_FAIL, KyrIBRepAccess_var(empty.get())->GetSelectingFeature(selecting));
}

TEST_F(Ann3DStandIn, AFurtiveCircleAnswersItsTwoDCircleWhenItHasOne) {
    // The inner cast through KyrDftFurtiveCircle fixes the base path by which the object is
    // reached as KyrBaseUnknown.
    KyrBaseUnknown_var furtive = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<KyrDftFurtiveCircle*>(new KyrDftFurtiveCircleStandIn({1, 2}, 4.0))));
    ASSERT_TRUE(KyrDftFurtiveCircle_var(furtive.get()));
    IDMCircle2D_var circle(furtive.get());
    ASSERT_TRUE(circle);
    KyrMathPoint2D centre;
    double radius = 0.0;
    ASSERT_EQ(S_OK, circle->GetCenter(centre));
    ASSERT_EQ(S_OK, circle->GetRadius(radius));
    EXPECT_EQ(KyrMathPoint2D(1, 2), centre);
    EXPECT_EQ(4.0, radius);
    KyrBaseUnknown_var bare = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<KyrDftFurtiveCircle*>(new KyrDftFurtiveCircleStandIn)));
    EXPECT_TRUE(KyrDftFurtiveCircle_var(bare.get()));
    // Without centre and radius the object is still a furtive circle but does not answer as a 2D
    // circle, so the handle has to be tested before asking for a radius.
    EXPECT_FALSE(IDMCircle2D_var(bare.get()));
}

// ProjectPoint without direction gives the nearest point and its distance; along v the hit nearest the point with
// (P - F) . v, S_FALSE when only the support is met, E_FAIL when nothing is.
TEST_F(Ann3DStandIn, ProjectPointWithAndWithoutDirection) {
    // Type 2 holds the two ends of a segment. Type 3 holds the centre and a start point, which
    // makes a full circle, and a third point ends it as an arc.
    const KyrAnn2DGeometry segment(2, {{0, 0}, {10, 0}});
    const KyrAnn2DGeometry circle(3, {{0, 0}, {5, 0}});
    const KyrAnn2DGeometry arc(3, {{0, 0}, {5, 0}, {0, 5}});  // a quarter, counter-clockwise
    const KyrMathVector2D down(0, -1), slanted(1, -1), along(1, 0);
    struct Case {
        const char* what;
        const KyrAnn2DGeometry* geometry;
        KyrMathPoint2D point;
        // A null pointer asks for the nearest point; a vector asks for a hit along it and need not
        // have unit length.
        const KyrMathVector2D* direction;
        HRESULT status;
        KyrMathPoint2D foot;
        double offset;
    };
    // The slanted case goes from (3, 4) along (1, −1) to (7, 0): (−4, 4) · (1, −1) / √2 = −4√2, so
    // v is normalised. For the arc seen from (0, −8), the hit at (0, −5) lies on the missing part
    // and (0, 5) is taken: (0, −13) · (0, −1) = 13. The line is thus followed both ways, and a
    // positive offset means the foot lies behind the point.
    const Case cases[] = {
        {"nearest point of a segment", &segment, {3, 4}, nullptr, S_OK, {3, 0}, 4.0},
        {"nearest end beyond a segment", &segment, {13, 4}, nullptr, S_OK, {10, 0}, 5.0},
        {"down onto a segment", &segment, {3, 4}, &down, S_OK, {3, 0}, -4.0},
        {"slanted onto a segment", &segment, {3, 4}, &slanted, S_OK, {7, 0}, -4.0 * std::sqrt(2.0)},
        {"beyond the segment: its support only", &segment, {13, 4}, &down, S_FALSE, {13, 0}, -4.0},
        {"parallel to a segment: none", &segment, {3, 4}, &along, E_FAIL, {}, 0.0},
        {"down onto a circle: the nearer hit", &circle, {0, 8}, &down, S_OK, {0, 5}, -3.0},
        {"down through an arc's missing part", &arc, {0, -8}, &down, S_OK, {0, 5}, 13.0},
        {"an arc's support only", &arc, {-3, 8}, &down, S_FALSE, {-3, 4}, -4.0},
    };
    for (const Case& c : cases) {
        KyrMathPoint2D foot(99, 99);
        KyrMathVector2D tangent;
        double offset = 99.0;
        EXPECT_EQ(c.status, c.geometry->ProjectPoint(c.point, c.direction, foot, tangent, offset)) << c.what;
        // FAILED is false for S_FALSE, so a foot on the support alone is checked like a full hit.
        // After E_FAIL the foot must still hold its preset 99.
        if (FAILED(c.status)) {
            EXPECT_EQ(KyrMathPoint2D(99, 99), foot) << c.what;
            continue;
        }
        EXPECT_NEAR(c.foot.GetX(), foot.GetX(), 1e-9) << c.what;
        EXPECT_NEAR(c.foot.GetY(), foot.GetY(), 1e-9) << c.what;
        EXPECT_NEAR(c.offset, offset, 1e-9) << c.what;
        EXPECT_NEAR(1.0, tangent.Norm(), 1e-9) << c.what;
    }
    // The tangent follows the element's sense: a counter-clockwise circle at its top runs towards −x.
    KyrMathPoint2D foot;
    KyrMathVector2D tangent;
    double offset = 0.0;
    circle.ProjectPoint({0, 8}, &down, foot, tangent, offset);
    EXPECT_NEAR(-1.0, tangent.GetX(), 1e-9);
    // Empty geometry fails even for the nearest point, which needs no direction.
    EXPECT_EQ(E_FAIL, KyrAnn2DGeometry().ProjectPoint({0, 0}, nullptr, foot, tangent, offset));
}

TEST_F(Ann3DStandIn, SideSignTellsLeftFromRightOfTheSense) {
    const KyrAnn2DGeometry segment(2, {{0, 0}, {10, 0}});
    const KyrAnn2DGeometry circle(3, {{0, 0}, {5, 0}});
    const KyrMathVector up(0, 0, 1), down(0, 0, -1);
    // The segment runs towards +x, so with the normal up its left side is +y. Reversing the normal
    // swaps the sides.
    EXPECT_EQ(1, segment.SideSign({3, 2}, up));
    EXPECT_EQ(-1, segment.SideSign({3, -2}, up));
    EXPECT_EQ(0, segment.SideSign({3, 0}, up));
    EXPECT_EQ(-1, segment.SideSign({3, 2}, down));
    // Counter-clockwise: the inside is on the left.
    EXPECT_EQ(1, circle.SideSign({1, 1}, up));
    EXPECT_EQ(-1, circle.SideSign({6, 1}, up));
    // 0 also comes back for empty geometry, so it does not by itself prove that the point lies on
    // the curve.
    EXPECT_EQ(0, KyrAnn2DGeometry().SideSign({1, 1}, up));
}

TEST_F(Ann3DStandIn, ExtremesEndNormalsAndLengths) {
    const KyrAnn2DGeometry arc(3, {{0, 0}, {5, 0}, {0, 5}});
    KyrMathPoint2D least, greatest;
    ASSERT_EQ(S_OK, arc.GetTheTwoExtremums(KyrMathVector2D(1, 1), least, greatest));
    // Along (1, 1) the quarter reaches furthest at 45 degrees, at 5 / √2 ≈ 3.54 in both
    // coordinates, which is inside the arc and not at one of its ends.
    EXPECT_NEAR(5.0 / std::sqrt(2.0), greatest.GetX(), 1e-6);
    // Both ends, (5, 0) and (0, 5), are equally far back along (1, 1). Only the sum of the
    // coordinates is checked, as either end is a correct answer.
    EXPECT_NEAR(5.0, least.GetX() + least.GetY(), 1e-6);
    // A zero vector gives no direction to compare along.
    EXPECT_EQ(E_FAIL, arc.GetTheTwoExtremums(KyrMathVector2D(0, 0), least, greatest));

    KyrMathVector2D start, end;
    ASSERT_EQ(S_OK, arc.GetExtremitiesNormals(start, end));
    EXPECT_NEAR(1.0, start.GetX(), 1e-9);  // outward at (5, 0)
    EXPECT_NEAR(1.0, end.GetY(), 1e-9);    // outward at (0, 5)
    // A single point has no ends with a normal.
    EXPECT_EQ(E_FAIL, KyrAnn2DGeometry(1, {{1, 1}}).GetExtremitiesNormals(start, end));

    double length = 0.0;
    ASSERT_EQ(S_OK, arc.GetLength(length));
    // A quarter of a circle of radius 5 measures 5 · π / 2; measuring the whole circle would give
    // four times as much.
    EXPECT_NEAR(2.5 * KyrPI, length, 1e-9);
    ASSERT_EQ(S_OK, KyrAnn3DGeometry::Circle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 2.0).GetLength(length));
    EXPECT_NEAR(4.0 * KyrPI, length, 1e-9);
    ASSERT_EQ(S_OK, KyrAnn3DGeometry(2, {{0, 0, 0}, {1, 2, 2}}).GetLength(length));
    EXPECT_NEAR(3.0, length, 1e-12);
    EXPECT_EQ(E_FAIL, KyrAnn3DGeometry().GetLength(length));

    // Position 1 for a foot in the first half of a curve, else 2.
    const KyrAnn3DGeometry line(2, {{0, 0, 0}, {10, 0, 0}});
    int position = 0;
    EXPECT_NEAR(1.0, line.DistanceToPoint({3, 1, 0}, position), 1e-12);
    EXPECT_EQ(1, position);
    line.DistanceToPoint({7, 1, 0}, position);
    EXPECT_EQ(2, position);
}

TEST_F(Ann3DStandIn, MinimumDistancesBetweenElements) {
    struct Case {
        const char* what;
        KyrAnn2DGeometry first, second;
        double distance;
    };
    // The arc from (−2, 0) counter-clockwise to (2, 0) has no top, so its ends at y = 0 are
    // nearest to the line y = 5 and the distance is 5, where the full circle gives 3. The
    // end-to-end segments are nearest from (1, 0) to (4, 4), √(9 + 16) = 5. The circles apart
    // leave 10 − 2 − 3 = 5, the concentric ones 5 − 2 = 3.
    const Case cases[] = {
        {"point to segment", KyrAnn2DGeometry(1, {{3, 4}}), KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}), 4.0},
        {"crossing segments", KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}), KyrAnn2DGeometry(2, {{5, -1}, {5, 1}}), 0.0},
        {"parallel segments", KyrAnn2DGeometry(2, {{0, 0}, {10, 0}}), KyrAnn2DGeometry(2, {{2, 3}, {4, 3}}), 3.0},
        {"skew segments end to end", KyrAnn2DGeometry(2, {{0, 0}, {1, 0}}), KyrAnn2DGeometry(2, {{4, 4}, {4, 10}}), 5.0},
        {"circle and a segment outside it", KyrAnn2DGeometry(3, {{0, 0}, {2, 0}}),
         KyrAnn2DGeometry(2, {{-5, 5}, {5, 5}}), 3.0},
        {"two circles apart", KyrAnn2DGeometry(3, {{0, 0}, {2, 0}}), KyrAnn2DGeometry(3, {{10, 0}, {13, 0}}), 5.0},
        {"concentric circles", KyrAnn2DGeometry(3, {{0, 0}, {2, 0}}), KyrAnn2DGeometry(3, {{0, 0}, {5, 0}}), 3.0},
        {"an arc turned away", KyrAnn2DGeometry(3, {{0, 0}, {-2, 0}, {2, 0}}),  // the lower half
         KyrAnn2DGeometry(2, {{-5, 5}, {5, 5}}), 5.0},
        {"polyline by segments", KyrAnn2DGeometry(5, {{0, 0}, {4, 0}, {4, 4}}),
         KyrAnn2DGeometry(1, {{6, 2}}), 2.0},
        {"ellipse and a line", KyrAnn2DGeometry(4, {{0, 0}, {4, 0}, {0, 2}}), KyrAnn2DGeometry(2, {{-9, 5}, {9, 5}}),
         3.0},
    };
    for (const Case& c : cases) {
        KyrMathPoint2D a, b;
        double d = -1.0;
        ASSERT_EQ(S_OK, c.first.GetMinDistance(c.second, a, b, d)) << c.what;
        // The distance itself is allowed an error of 1e-3, but it must agree with the two returned
        // points to 1e-9.
        EXPECT_NEAR(c.distance, d, 1e-3) << c.what;
        EXPECT_NEAR(d, a.DistanceTo(b), 1e-9) << c.what;
        // Both points must lie on the bounded elements themselves, not merely on their supporting
        // line or circle.
        EXPECT_EQ(1, c.first.IsIncluded(a, 1)) << c.what;
        EXPECT_EQ(1, c.second.IsIncluded(b, 1)) << c.what;
    }
    KyrMathPoint2D a(7, 7), b;
    double d = 9.0;
    EXPECT_EQ(E_FAIL, KyrAnn2DGeometry().GetMinDistance(cases[0].second, a, b, d));
    // On failure the distance keeps its earlier value, so callers must go by the status.
    EXPECT_EQ(9.0, d);
}

TEST_F(Ann3DStandIn, PCurvesOfAPlaneMeasureAsTheirGeometries) {
    KyrGeoContainer* container = GkxCreateRootContainer("KyrGeoFactory", 0.001);
    ASSERT_NE(nullptr, container);
    KyrGeoFactory* factory = container->GetProtectedFactory();
    // The plane is the xy plane with its origin at zero, so the 2D coordinates carry over
    // unchanged to the curves built on it.
    KyrPlane* plane = factory->CreatePlane(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
    KyrPCurve *line = nullptr, *circle = nullptr, *none = nullptr;
    EXPECT_EQ(S_OK, KyrAnn2DGeometry(2, {{-5, 5}, {5, 5}}).GetPCurve(factory, plane, line));
    EXPECT_EQ(S_OK, KyrAnn2DGeometry(3, {{0, 0}, {2, 0}}).GetPCurve(factory, plane, circle));
    // A point gives S_FALSE, no curve but no failure, while an ellipse gives E_FAIL. The output
    // stays null in both cases, so testing only for failure is not enough before using the curve.
    EXPECT_EQ(S_FALSE, KyrAnn2DGeometry(1, {{0, 0}}).GetPCurve(factory, plane, none));
    EXPECT_EQ(nullptr, none);
    EXPECT_EQ(E_FAIL, KyrAnn2DGeometry(4, {{0, 0}, {4, 0}, {0, 2}}).GetPCurve(factory, plane, none));
    ASSERT_TRUE(line && circle);
    KyrMathPoint2D a, b;
    double d = -1.0;
    ASSERT_EQ(S_OK, KyrAnn2DGeometry::GetMinDistance(line, circle, a, b, d));
    EXPECT_NEAR(3.0, d, 1e-9);
    // The second point belongs to the second curve: it is the top of the circle, (0, 2), which is
    // 3 below the line y = 5.
    EXPECT_NEAR(2.0, b.GetY(), 1e-9);
    EXPECT_EQ(E_FAIL, KyrAnn2DGeometry::GetMinDistance(line, nullptr, a, b, d));
    // Closed last, after the final use of the factory, the plane and the curves that came from it.
    container->Close();
}

TEST_F(Ann3DStandIn, APointProjectsOnAFaceWithinItsBounds) {
    KyrBaseUnknown_var square = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrScriptedCell(2)));
    KyrAnn3DElement::Script(square.get(), KyrAnn3DElement::PlaneFace({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}));
    KyrBaseUnknown_var cylinder = Scripted(KyrAnn3DElement::CylinderFace({0, 0, 0}, {1, 0, 0}, 10.0, 2.0));
    KyrBaseUnknown_var cone = Scripted(KyrAnn3DElement::ConeFace({0, 0, 0}, {1, 0, 0}, 10.0, 3.0, 1.0));
    KyrBaseUnknown_var sphere = Scripted(KyrAnn3DElement::SphereFace({0, 0, 0}, 2.0));
    KyrBaseUnknown_var torus = Scripted(KyrAnn3DElement::TorusFace({0, 0, 0}, {0, 0, 1}, 10.0, 2.0));
    const KyrMathVector n(0, 0, 1);
    struct Case {
        const char* what;
        // A plain pointer; the handles declared at the top of the test keep the faces alive while
        // the cases run.
        KyrBaseUnknown* face;
        KyrMathPoint point;
        int answer;
    };
    // Height along n does not matter, so points above and below a face count alike, and a point on
    // the border is inside. The cone's radius falls from 3 to 1 over a length of 10: at x = 1 it
    // is 2.8, which covers y = 2.5, and at x = 9 it is 1.2, which does not. The torus covers
    // distances from 8 to 12 around its axis, so its hole gives 0.
    const Case cases[] = {
        {"inside the square", square.get(), {2, 2, 7}, 1},
        {"on its side", square.get(), {4, 2, -3}, 1},
        {"beside the square", square.get(), {5, 2, 7}, 0},
        {"over the cylinder", cylinder.get(), {5, 1, 9}, 1},
        {"beyond its end", cylinder.get(), {11, 1, 9}, 0},
        {"beside it", cylinder.get(), {5, 3, 9}, 0},
        {"over the cone's wide end", cone.get(), {1, 2.5, 9}, 1},
        {"beside the cone's narrow end", cone.get(), {9, 2.5, 9}, 0},
        {"over the sphere", sphere.get(), {1, 1, -9}, 1},
        {"beside the sphere", sphere.get(), {3, 3, -9}, 0},
        {"over the torus's tube", torus.get(), {10, 0, 9}, 1},
        {"through the torus's hole", torus.get(), {0, 0, 9}, 0},
    };
    for (const Case& c : cases) {
        KyrListValKyrBaseUnknown_var faces;
        faces.Append(KyrBaseUnknown_var(c.face));
        EXPECT_EQ(c.answer, KyrAnnGkxServices::ProjectPointOnFaces(c.point, faces, n)) << c.what;
    }
    KyrListValKyrBaseUnknown_var both;
    both.Append(square);
    both.Append(cylinder);
    // One face is enough: x = 5 is beyond the square, which ends at 4, but over the cylinder.
    EXPECT_EQ(1, KyrAnnGkxServices::ProjectPointOnFaces({5, 1, 9}, both, n));
    // The point is over the square, yet a zero direction leaves nothing to project along and gives
    // 0.
    EXPECT_EQ(0, KyrAnnGkxServices::ProjectPointOnFaces({2, 2, 7}, both, KyrMathVector(0, 0, 0)));
}

TEST_F(Ann3DStandIn, CanonizeGivesAnEdgeOfCodeFiveTheCircleItCarries) {
    // A polyline edge through points of a circle of radius 3 about z, a quarter from (3, 0) to (0, 3).
    std::vector<KyrMathPoint> points;
    // Seven points in steps of 15 degrees, all at z = 1, so that the circle found must also keep
    // its height.
    for (int i = 0; i <= 6; ++i) points.emplace_back(3 * std::cos(KyrPI / 12 * i), 3 * std::sin(KyrPI / 12 * i), 1.0);
    KyrAnn3DElement edge = KyrAnn3DElement::Edge(KyrAnn3DGeometry::Curve(points));
    // Must be set before the data is attached; together with points that share one circle it lets
    // Canonize replace the polyline.
    edge.edgeType = 5;
    KyrBaseUnknown_var element = Scripted(edge);
    KyrAnnParent parent(nullptr, element.get());
    ASSERT_EQ(S_OK, parent.Canonize());
    KyrAnn3DGeometry canonical;
    // Canonize changes what the parent hands out afterwards: the geometry read here is of type 3,
    // no longer the polyline of type 5.
    ASSERT_EQ(S_OK, parent.Get3DWFGeometry(canonical));
    ASSERT_EQ(3, canonical.GetGeometryType());
    EXPECT_NEAR(3.0, canonical.AsCircle(1)->GetRadius(), 1e-9);
    EXPECT_NEAR(1.0, canonical.GetPoints()[0].GetZ(), 1e-9);
    double length = 0.0;
    canonical.GetLength(length);
    // A quarter of radius 3 measures 3 · π / 2, so the result is an arc between the first and last
    // point and not the whole circle.
    EXPECT_NEAR(1.5 * KyrPI, length, 1e-9);
    EXPECT_EQ(S_FALSE, parent.Canonize());  // already a circle

    // Points off one circle, or another code, stay as they are.
    points[3] = KyrMathPoint(0.5, 0.5, 1.0);
    KyrAnn3DElement bent = KyrAnn3DElement::Edge(KyrAnn3DGeometry::Curve(points));
    bent.edgeType = 5;
    KyrBaseUnknown_var other = Scripted(bent);
    KyrAnnParent kept(nullptr, other.get());
    // S_FALSE means that there was nothing to change and the geometry is still usable; E_FAIL,
    // below, means that the element has no geometry at all.
    EXPECT_EQ(S_FALSE, kept.Canonize());
    KyrAnn3DGeometry same;
    kept.Get3DWFGeometry(same);
    EXPECT_EQ(5, same.GetGeometryType());
    KyrAnnParent nothing(nullptr, MarkedElement<KyrEdge>(IID_KyrEdge).get());
    EXPECT_EQ(E_FAIL, nothing.Canonize());

    // An ellipse wire of equal semi-axes is a circle; one of unequal semi-axes stays an ellipse.
    for (const auto& [minor, answer] : {std::pair{2.0, S_OK}, std::pair{1.0, S_FALSE}}) {
        KyrBaseUnknown_var wire = Scripted(
            KyrAnn3DElement::Wire(KyrAnn3DGeometry::Ellipse({0, 0, 0}, {2, 0, 0}, {0, minor, 0})));
        ASSERT_EQ(5, KyrAnn3DElement::Find(wire.get())->type3D);
        KyrAnnParent ellipse(nullptr, wire.get());
        EXPECT_EQ(answer, ellipse.Canonize()) << minor;
        KyrAnn3DGeometry read;
        ellipse.Get3DWFGeometry(read);
        EXPECT_EQ(answer == S_OK ? 3 : 4, read.GetGeometryType()) << minor;
    }
}
}  // namespace
