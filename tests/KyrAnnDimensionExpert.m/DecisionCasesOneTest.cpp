// The decision expert's case analysis of one selection, read from the candidates it traces: a point; 2D lines by
// characteristic and direction, an axis; 3D elements seen as lines by 3D type, circle, edge type, surface type and
// cutting profile, with the plain flag of the view-axis and direction modes; circles and arcs with the fillet
// condition and the torus switch; ellipses; open and closed curves.
#include <gtest/gtest.h>

#include "DecisionCaseScene.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrScriptedCell.h"

namespace {
using S = DecisionCaseScene;
using Selections = std::vector<KyrAnnSelection*>;

// One 2D element.
std::function<Selections(S&)> One2D(KyrAnn2DGeometry geometry) {
    // The geometry is captured by value, but the element and its selection are made only when Run
    // calls the function. Run has called UseView for the row by then, so Flats selects the element
    // in that row's view and not in the view of the row before.
    return [geometry](S& s) { return s.Flats({geometry}); };
}
// One 3D element seen as the 2D geometry; a cutting profile answering the flag when flag is 0 or more.
std::function<Selections(S&)> One3D(KyrAnn2DGeometry geometry, int type3D, int surfaceType = 0, int edgeType = 0,
                                    KyrAnn3DGeometry geometry3D = S::Line3D(), int profileFlag = -1) {
    // Captures copies for the same late call as One2D. Seen first gives the element its 2D
    // geometry, then scripts the 3D type, surface type, edge type and 3D geometry onto it. The
    // scene's elements and selections own what is made here, so the raw pointer returned stays
    // valid until the test ends.
    return [=](S& s) {
        KyrAnnSelection* selection = s.Select(s.Seen(geometry, type3D, surfaceType, edgeType, geometry3D));
        // Flag 0 is a real answer of a profile and gives other candidates than no profile at all,
        // so the absence of a profile needs a negative value.
        if (profileFlag >= 0) s.Profiled(selection, profileFlag);
        return Selections{selection};
    };
}

// The common start point of the segments below; elsewhere it is the single point of geometries
// left incomplete on purpose, such as kind 2 without an end or kind 3 without a point on the
// circle.
const KyrMathPoint2D O(0, 0);
KyrAnn2DGeometry Horizontal() {
    return S::Segment(O, {40, 0});
}
KyrAnn2DGeometry Vertical() {
    return S::Segment(O, {0, 40});
}
// Parallel to neither view axis: 30 across and 40 up, so 50 long. Along x or y it is offered 2
// alone, while in true value it gets 2, 12 and 8 like a segment parallel to the measured axis.
KyrAnn2DGeometry Oblique() {
    return S::Segment(O, {30, 40});
}
KyrAnn2DGeometry FullCircle() {
    return S::Circle({10, 10}, 10);
}
// Same centre and radius as the full circle, running counter-clockwise from (20, 10) to (10, 20).
// Rows that swap one for the other therefore differ in closure alone.
KyrAnn2DGeometry QuarterArc() {
    return S::Arc({10, 10}, 10);
}
// An open quarter turn of radius 10, like QuarterArc, but centred on the origin instead of (10,
// 10). Rows in measuring mode 5 use Circle3DAt instead, which puts the 3D circle where the 2D one
// is seen.
KyrAnn3DGeometry Arc3D() {
    return KyrAnn3DGeometry::Circle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 10, false, 0, KyrPIBY2);
}

// The row functions take the base scene, so nothing needs adding here. GoogleTest builds a new
// fixture for each test: views, elements and selections pile up over the rows of one test but do
// not pass to the next.
class DecisionCasesOne : public DecisionCaseScene {};

TEST_F(DecisionCasesOne, PointAnd2DLines) {
    // Columns are the name, the measuring mode (1 along x, 2 along y, 3 true value, 4 along the 30
    // degree direction), the selections, the candidates and the preferred index. The index counts
    // from 1: a list holding just 2 has index 1. Here an empty list goes with -1. Types 12 and 8
    // join 2 when the segment is parallel to the measured axis or is measured in true value.
    Run({
        {"a point proposes nothing", 3, One2D(S::Point(5, 5)), {}, -1},
        {"a horizontal segment along x", 1, One2D(Horizontal()), {2, 12, 8}, 1},
        {"a vertical segment along x", 1, One2D(Vertical()), {2}, 1},
        {"a vertical segment along y", 2, One2D(Vertical()), {2, 12, 8}, 1},
        {"a horizontal segment along y", 2, One2D(Horizontal()), {2}, 1},
        {"an oblique segment along x", 1, One2D(Oblique()), {2}, 1},
        {"an oblique segment along y", 2, One2D(Oblique()), {2}, 1},
        {"an oblique segment in true value", 3, One2D(Oblique()), {2, 12, 8}, 1},
        {"a segment along a direction", 4, One2D(Horizontal()), {2}, 1},
        {"a line with one end infinite", 3, One2D(S::HalfLine(O, {1, 0})), {}, -1},
        {"an infinite line", 3, One2D(S::Infinite(O, {0, 1})), {}, -1},
        {"an axis", 3, One2D(S::Axis(O, {40, 0})), {}, -1},
        {"a line without its end", 3, One2D(KyrAnn2DGeometry(2, {O})), {}, -1},
    });
}

// With one 2D selection the case's answer is the expert's: an axis proposes nothing and succeeds, a line that is
// not a segment fails, as do a point and a circle that cannot be read; a curve succeeds whatever its runs prove.
TEST_F(DecisionCasesOne, OneSelectionAnswersItsCase) {
    struct Answer {
        const char* what;
        KyrAnn2DGeometry geometry;
        HRESULT result;
    };
    const std::vector<Answer> answers = {
        {"an axis", S::Axis(O, {40, 0}), S_OK},
        {"a line with one end infinite", S::HalfLine(O, {1, 0}), E_FAIL},
        {"a point", S::Point(1, 2), E_FAIL},
        {"a circle without a point on it", KyrAnn2DGeometry(3, {O}), E_FAIL},
        {"an open curve", S::Curve(O, false), S_OK},
        {"a full circle", FullCircle(), S_OK},
    };
    // Calls Analyse directly because Run compares candidates and index but not the answer of
    // GetTypeList. No UseView is needed: the first Select makes a view of kind 2, and the later
    // answers share it.
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.what);
        const DecisionCandidates traced = Analyse(Flats({answer.geometry}), 3);
        // Must come before the comparison. An analysis that was not traced leaves the result at
        // its default S_OK, which would pass for the axis, the curve and the circle.
        ASSERT_TRUE(traced.traced);
        EXPECT_EQ(answer.result, traced.result);
    }
}

TEST_F(DecisionCasesOne, LinesOf3DWiresAndEdges) {
    // Rows that name no 3D geometry get Line3D, so the same 3D type appears with and without a
    // circle. For a wire line, Circle3D turns {2, 3} into {12, 8, 3, 2}, and index 1 then means 12
    // instead of 2. Type 3 is dropped for a wire circle and for an edge of edge type 2, but kept
    // for arcs. The wire circle answers alike with edge type 0 and 2.
    Run({
        {"a wire line on a circle", 3, One3D(Horizontal(), 2, 0, 0, Circle3D()), {12, 8, 3, 2}, 1},
        {"a wire circle seen edge-on", 3, One3D(Horizontal(), 3, 0, 0, Circle3D()), {12, 8, 2}, 1},
        {"a wire circle seen edge-on, edge type 2", 3, One3D(Horizontal(), 3, 0, 2, Circle3D()), {12, 8, 2}, 1},
        {"a wire arc seen edge-on", 3, One3D(Horizontal(), 4, 0, 0, Circle3D()), {12, 8, 3, 2}, 1},
        {"a wire ellipse on a circle", 3, One3D(Horizontal(), 5, 0, 0, Circle3D()), {12, 8, 3, 2}, 1},
        {"a wire curve on a circle", 3, One3D(Horizontal(), 6, 0, 0, Circle3D()), {12, 8, 3, 2}, 1},
        {"a wire line", 3, One3D(Horizontal(), 2), {2, 3}, 1},
        {"a wire circle without its circle", 3, One3D(Horizontal(), 3), {2, 3}, 1},
        {"a wire arc without its circle", 3, One3D(Horizontal(), 4), {2, 3}, 1},
        {"a wire ellipse", 3, One3D(Horizontal(), 5), {2, 3}, 1},
        {"a wire curve", 3, One3D(Horizontal(), 6), {2, 3}, 1},
        {"a closed circle edge seen edge-on", 3, One3D(Horizontal(), 10, 0, 2, Circle3D()), {12, 8, 2}, 1},
        {"an arc edge seen edge-on", 3, One3D(Horizontal(), 10, 0, 3, Circle3D()), {12, 8, 3, 2}, 1},
        {"a line edge", 3, One3D(Horizontal(), 10, 0, 1), {2, 3}, 1},
        {"3D type 0", 3, One3D(Horizontal(), 0), {}, -1},
        {"a vertex", 3, One3D(Horizontal(), 1), {}, -1},
        {"3D type 7", 3, One3D(Horizontal(), 7), {}, -1},
        {"3D type 9", 3, One3D(Horizontal(), 9), {}, -1},
        {"3D type 12", 3, One3D(Horizontal(), 12), {}, -1},
    });
}

// Types 8 and 11 by surface type and cutting profile: the same proposals for both.
TEST_F(DecisionCasesOne, LinesOf3DFacesBySurfaceAndProfile) {
    struct Face {
        const char* what;
        int surface;
        int profileFlag;  // -1 without profile
        std::vector<int> candidates;
    };
    // A profile acts differently by surface. A cylinder or cone keeps its own types with flag 1
    // and falls back to 2 with flag 0. A plane gains 2 with either flag, having nothing without a
    // profile, and a torus loses its 2 with either flag. Surfaces 0, 4 and 6 give 2 in all their
    // rows.
    const std::vector<Face> faces = {
        {"surface 0", 0, -1, {2}},
        {"surface 0 in a section", 0, 0, {2}},
        {"a plane", 1, -1, {}},
        {"a plane in a section, flag 0", 1, 0, {2}},
        {"a plane in a section, flag 1", 1, 1, {2}},
        {"a cylinder", 2, -1, {11, 7, 2}},
        {"a cylinder in a section, flag 0", 2, 0, {2}},
        {"a cylinder in a section, flag 1", 2, 1, {11, 7, 2}},
        {"a cone", 3, -1, {4, 2}},
        {"a cone in a section, flag 0", 3, 0, {2}},
        {"a cone in a section, flag 1", 3, 1, {4, 2}},
        {"a sphere", 4, -1, {2}},
        {"a sphere in a section", 4, 0, {2}},
        {"a torus", 5, -1, {2}},
        {"a torus in a section, flag 0", 5, 0, {}},
        {"a torus in a section, flag 1", 5, 1, {}},
        {"surface 6", 6, -1, {2}},
        {"surface 6 in a section", 6, 1, {2}},
    };
    std::vector<DecisionCaseRow> rows;
    std::vector<std::string> names;
    // The rows hold pointers into these strings. If the vector grew, the strings would move, and
    // short ones that keep their characters inside the object would leave those pointers dangling.
    // The 18 faces for two 3D types need 36 places, so another 3D type in the loop needs a larger
    // factor here.
    names.reserve(2 * faces.size());
    for (int type3D : {8, 11})
        for (const Face& face : faces) {
            names.push_back("3D type " + std::to_string(type3D) + ", " + face.what);
            // The row takes its name by pointer, so names has to outlive Run. The index follows
            // from the list: -1 when it is empty, otherwise 1. Context kind and torus switch keep
            // their defaults, 2 and off.
            rows.push_back({names.back().c_str(), 3,
                            One3D(Horizontal(), type3D, face.surface, 0, S::Line3D(), face.profileFlag),
                            face.candidates, face.candidates.empty() ? -1 : 1});
        }
    Run(rows);
}

// Along a view axis or a direction a 3D line gives its length only when plain; outside any sheet a plane face
// is no plain line and a cutting profile does not count.
TEST_F(DecisionCasesOne, PlainFlagAndViewsOutsideAnySheet) {
    // The last number is the context kind; 3 is a view outside any sheet, and rows without it use
    // 2. Losing the length there concerns a plane of 3D type 11: the plane of type 8 and the
    // cylinder still give 2. In true value the plane with a profile of flag 1 also proposes
    // nothing, whereas a kind 2 view gives it 2.
    Run({
        {"a plane face along x", 1, One3D(Horizontal(), 11, 1), {2}, 1},
        {"a plane face along x outside any sheet", 1, One3D(Horizontal(), 11, 1), {}, -1, 3},
        {"a cylinder face along x outside any sheet", 1, One3D(Horizontal(), 11, 2), {2}, 1, 3},
        {"a plane edge along x outside any sheet", 1, One3D(Horizontal(), 8, 1), {2}, 1, 3},
        {"a plane face along y outside any sheet", 2, One3D(Horizontal(), 11, 1), {}, -1, 3},
        {"a plane face along y", 2, One3D(Horizontal(), 11, 1), {2}, 1},
        {"a plane face along a direction outside any sheet", 4, One3D(Horizontal(), 11, 1), {}, -1, 3},
        {"a wire line along a direction", 4, One3D(Horizontal(), 2), {2}, 1},
        {"a plane face in a section outside any sheet", 3, One3D(Horizontal(), 11, 1, 0, S::Line3D(), 1), {}, -1, 3},
        {"a cylinder face in a section outside any sheet",
         3,
         One3D(Horizontal(), 11, 2, 0, S::Line3D(), 1),
         {11, 7, 2},
         1,
         3},
    });
}

TEST_F(DecisionCasesOne, CirclesAndArcs) {
    // Full circle and arc share their list and differ in the preferred index: in {9, 5, 4, 22}
    // index 1 picks 9 for the circle and index 2 picks 5 for the arc. The fillet condition inserts
    // 23 before 22, in true value but not along x. The circle that cannot be read keeps index 1
    // beside an empty list, so an empty list does not imply -1.
    Run({
        {"a full circle in true value", 3, One2D(FullCircle()), {9, 5, 4, 22}, 1},
        {"an arc in true value", 3, One2D(QuarterArc()), {9, 5, 4, 22}, 2},
        {"a full circle along x", 1, One2D(FullCircle()), {10, 6, 2, 22}, 1},
        {"an arc along y", 2, One2D(QuarterArc()), {10, 6, 2, 22}, 2},
        {"a full circle along a direction", 4, One2D(FullCircle()), {10, 6, 2, 22}, 1},
        {"an arc along a direction", 4, One2D(QuarterArc()), {10, 6, 2, 22}, 2},
        {"an arc edge: fillet", 3, One3D(QuarterArc(), 10, 0, 3, Arc3D()), {9, 5, 4, 23, 22}, 2},
        {"an arc of a face in a section: fillet", 3, One3D(QuarterArc(), 11, 2, 0, Arc3D(), 0), {9, 5, 4, 23, 22}, 2},
        {"an arc of a face without section", 3, One3D(QuarterArc(), 11, 2, 0, Arc3D()), {9, 5, 4, 22}, 2},
        {"a closed circle edge", 3, One3D(FullCircle(), 10, 0, 2, Circle3D()), {9, 5, 4, 22}, 1},
        {"a wire arc", 3, One3D(QuarterArc(), 4, 0, 0, Arc3D()), {9, 5, 4, 22}, 2},
        {"a circle without a point on it: preferred set first", 3, One2D(KyrAnn2DGeometry(3, {O})), {}, 1},
        {"an arc edge along x: no fillet", 1, One3D(QuarterArc(), 10, 0, 3, Arc3D()), {10, 6, 2, 22}, 2},
    });
}

TEST_F(DecisionCasesOne, TorusSwitchAndItsConditions) {
    // Holds the 3D type at 11 and the shape at a full circle, so the rows vary just the surface
    // type, the profile, the mode and the switch.
    const auto torus = [](int surface, int profileFlag = -1) {
        return One3D(FullCircle(), 11, surface, 0, Circle3D(), profileFlag);
    };
    // The context kind 2 is written out because the switch is the field after it. Types 25 and 24
    // are appended when the switch is on, the surface is 5 and there is no profile; taking away
    // one of these gives the plain circle list again. Run creates the switch per row and destroys
    // it at the end of that row, so the third row runs without it.
    Run({
        {"a torus face", 3, torus(5), {9, 5, 4, 22, 25, 24}, 1, 2, true},
        {"a torus face along x", 1, torus(5), {10, 6, 2, 22, 25, 24}, 1, 2, true},
        {"a torus face without the switch", 3, torus(5), {9, 5, 4, 22}, 1},
        {"a torus face in a section", 3, torus(5, 1), {9, 5, 4, 22}, 1, 2, true},
        {"a cylinder face", 3, torus(2), {9, 5, 4, 22}, 1, 2, true},
        {"a 2D circle", 3, One2D(FullCircle()), {9, 5, 4, 22}, 1, 2, true},
    });
}

TEST_F(DecisionCasesOne, EllipsesAndCurves) {
    const KyrAnn2DGeometry ellipse = S::Ellipse({0, 0}), halfEllipse = S::EllipseArc({0, 0});
    const KyrAnn2DGeometry open = S::Curve(O, false), closed = S::Curve(O, true);
    // Half an ellipse, used for both ellipse edge rows. As the codes are equal too, the closed 2D
    // ellipse alone is what keeps 23 out of the second row. The two curve edge rows share curve3D
    // in the same way.
    const KyrAnn3DGeometry ellipse3D = KyrAnn3DGeometry::Ellipse({0, 0, 0}, {20, 0, 0}, {0, 10, 0}, false, 0, KyrPI);
    const KyrAnn3DGeometry curve3D = KyrAnn3DGeometry::Curve({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}});
    // The index stays 1 for whatever can be read, so the order of the list decides the preferred
    // type: 5 for an ellipse in true value, 2 along an axis or direction, 23 for the open ellipse
    // edge. In an open curve 23 comes after 2, which stays preferred. A closed curve has no 2 in
    // true value but gains it along x.
    Run({
        {"an ellipse in true value", 3, One2D(ellipse), {5, 3}, 1},
        {"an ellipse without its axes", 3, One2D(KyrAnn2DGeometry(4, {O})), {}, -1},
        {"an ellipse along x", 1, One2D(ellipse), {2, 5, 3}, 1},
        {"an ellipse along y", 2, One2D(ellipse), {2, 5, 3}, 1},
        {"an ellipse along a direction", 4, One2D(ellipse), {2, 5, 3}, 1},
        {"an open ellipse edge: fillet", 3, One3D(halfEllipse, 10, 0, 4, ellipse3D), {23, 5, 3}, 1},
        {"a closed ellipse edge", 3, One3D(ellipse, 10, 0, 4, ellipse3D), {5, 3}, 1},
        {"an open curve in true value", 3, One2D(open), {2, 5, 3}, 1},
        {"a closed curve in true value", 3, One2D(closed), {5, 3}, 1},
        {"a closed curve along x", 1, One2D(closed), {2, 5, 3}, 1},
        {"an open curve along a direction", 4, One2D(open), {2, 5, 3}, 1},
        {"an open curve edge: fillet", 3, One3D(open, 10, 0, 4, curve3D), {2, 23, 5, 3}, 1},
        {"an open curve of a face in a section: fillet", 3, One3D(open, 11, 2, 0, curve3D, 1), {2, 23, 5, 3}, 1},
        {"a closed curve edge", 3, One3D(closed, 10, 0, 4, curve3D), {5, 3}, 1},
    });
}
// True 3D (measuring mode 5) on one 3D element lying in the model's XY plane: the true-3D branches of the line,
// circle, ellipse and curve cases; no torus types.
TEST_F(DecisionCasesOne, TrueDimensionOfOneElement) {
    // P is the end of Horizontal and C the centre of FullCircle and QuarterArc, so the 3D
    // geometries built from them coincide with what the view shows.
    const KyrMathPoint2D P(40, 0), C(10, 10);
    const KyrAnn3DGeometry segment = S::Lifted(O, P);
    const KyrAnn3DGeometry ellipse3D = KyrAnn3DGeometry::Ellipse({0, 0, 0}, {20, 0, 0}, {0, 10, 0});
    // The four points of S::Curve from the origin, with z at 0. If the 2D curve in the scene
    // changes, these have to change with it.
    const KyrAnn3DGeometry curve3D = KyrAnn3DGeometry::Curve({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 8, 0}});
    // Against true value in mode 3, the line and face rows keep their lists, while circles and
    // arcs lose 4 and the open curve loses 2. The torus row has the switch on and still gets
    // neither 25 nor 24.
    Run({
        {"a wire line", 5, One3D(Horizontal(), 2, 0, 0, segment), {2, 3}, 1},
        {"a line edge", 5, One3D(Horizontal(), 10, 0, 1, segment), {2, 3}, 1},
        {"a cylinder face", 5, One3D(Horizontal(), 11, 2, 0, segment), {11, 7, 2}, 1},
        {"a cone face", 5, One3D(Horizontal(), 11, 3, 0, segment), {4, 2}, 1},
        {"a plane face", 5, One3D(Horizontal(), 11, 1, 0, segment), {}, -1},
        {"3D type 7", 5, One3D(Horizontal(), 7, 0, 0, segment), {}, -1},
        {"a full circle", 5, One3D(FullCircle(), 3, 0, 0, S::Circle3DAt(C, 10)), {9, 5, 22}, 1},
        {"an arc", 5, One3D(QuarterArc(), 4, 0, 0, S::Circle3DAt(C, 10, false)), {9, 5, 22}, 2},
        {"a torus face with the switch",
         5,
         One3D(FullCircle(), 11, 5, 0, S::Circle3DAt(C, 10)),
         {9, 5, 22},
         1,
         2,
         true},
        {"an ellipse", 5, One3D(S::Ellipse(O), 5, 0, 0, ellipse3D), {5, 3}, 1},
        {"an open curve", 5, One3D(S::Curve(O, false), 6, 0, 0, curve3D), {5, 3}, 1},
    });
}
// Faces of a body seen in the view by the stand-in itself (a selection of 3D geometry picked in the view): the
// silhouette of a cylinder or cone lying along the view, the end circle of a cylinder seen along its axis, the
// outline of a sphere, the rim of a torus, the edge of a plane seen edge-on.
TEST_F(DecisionCasesOne, FacesSeenInTheView) {
    // Unlike One3D, this scripts no 2D geometry: the selection is given the view, the face and a
    // pick point. The address passed is that of the closure's own copy of the point, which lives
    // as long as the row. The face and the selection go into the scene's lists because the caller
    // receives bare pointers.
    const auto seen = [](KyrAnn3DElement data, KyrMathPoint2D pick) {
        return [=](S& s) {
            KyrBaseUnknown_var face = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(2));
            KyrAnn3DElement::Script(face.get(), data);
            s.elements.push_back(face);
            s.seenSelections.push_back(
                std::make_unique<KyrAnn3D2DSelection>(s.View(), face.get(), &pick, 0, KyrAnnConfiguration::Default));
            return Selections{s.seenSelections.back().get()};
        };
    };
    const KyrMathVector X(1, 0, 0), Z(0, 0, 1);
    // The picks lie on or near the expected outline. The cylinder of radius 5 along X has
    // silhouette lines at y = 5 and -5, so (20, 6) is 1 away from the upper one at mid-length;
    // along Z it shows a circle through (5, 0). The torus has its outer rim at 20 + 4 = 24. The
    // plane lies in y = 0 and is seen as the segment from x = 0 to 40, picked at its middle.
    Run({
        {"a cylinder along the view",
         3,
         seen(KyrAnn3DElement::CylinderFace({0, 0, 0}, X, 40, 5), {20, 6}),
         {11, 7, 2},
         1},
        {"a cylinder seen along its axis",
         3,
         seen(KyrAnn3DElement::CylinderFace({0, 0, 0}, Z, 40, 5), {5, 0}),
         {9, 5, 4, 22},
         1},
        {"a cone along the view", 3, seen(KyrAnn3DElement::ConeFace({0, 0, 0}, X, 40, 5, 2), {20, 4}), {4, 2}, 1},
        {"a sphere", 3, seen(KyrAnn3DElement::SphereFace({0, 0, 0}, 5), {5, 0}), {9, 5, 4, 22}, 1},
        {"a torus seen along its axis",
         3,
         seen(KyrAnn3DElement::TorusFace({0, 0, 0}, Z, 20, 4), {24, 0}),
         {9, 5, 4, 22, 25, 24},
         1,
         2,
         true},
        {"a plane seen edge-on",
         3,
         seen(KyrAnn3DElement::PlaneFace({{0, 0, 0}, {40, 0, 0}, {40, 0, 10}, {0, 0, 10}}), {20, 0}),
         {},
         -1},
    });
}
}  // namespace
