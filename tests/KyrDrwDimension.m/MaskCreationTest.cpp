// The masks of a legacy element: one per filled area, from its polyline and circle arcs in view coordinates,
// closed by version, slots with their discretised half circles, unsupported arcs, the count tcvcoi answers, and
// the roughness text's mask.
#include <gtest/gtest.h>

#include <cmath>

#include "Kyr2DRepGomette.h"
#include "Kyr2DRepInfoIntersect.h"
#include "KyrTrace.h"
#include "KyrGeoFactory.h"
#include "KyrLgcDrawing.h"
#include "KyrMathSetOfPointsND.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "KyrSysLog.h"
#include "LgcAnnotationBuilder.h"
#include "TestDrawing.h"
#include "SupportPlaneFixture.h"
#include "VelmoraTest.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
// Source name the check reports are expected to carry; the report comparison below is exact, so a
// changed name fails there.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\Kyr2DRepGomette";

// A test describes filled areas with Area, then Masks makes the drawing current and builds the
// list, which stays in the masks member until TearDown deletes its contents. Status codes in the
// tests are 0 for inside, 1 for outside and 2 for on the boundary.
class MaskCreationTest : public SupportPlaneTest {
protected:
    void TearDown() override {
        // The list holds void pointers, so each must be cast back before delete for its destructor
        // to run. A test that deletes masks itself has to empty the list, or they would be deleted
        // twice here.
        for (void* mask : masks) delete static_cast<Kyr2DRepGomette*>(mask);
        SupportPlaneTest::TearDown();
    }
    // A filled area of the drawing with these components.
    KyrLgcDrawnSub& Area(std::vector<KyrLgcDrawnComponent> components) {
        KyrLgcDrawnSub& area = drawing.Add(4);
        area.filled = 1;
        area.components = std::move(components);
        return area;
    }
    // The masks of the drawing as the current drawn element.
    const KyrRawCollPV& Masks(int version, KyrBaseUnknown* annotation = nullptr) {
        // CreateGometteList is given no drawing: it reads the current drawn element, so Draw has
        // to come first.
        KyrLgcDrawState::Get().Draw(drawing);
        // The assignment drops the pointers of an earlier call without deleting them. A test that
        // calls this twice with masks in the first result must delete those in between. The
        // returned reference is to the member and changes with the next call.
        masks = Kyr2DRepGomette::CreateGometteList(annotation, plane, factory, version, 1.0);
        return masks;
    }
    // Positions count from 1, as the list does.
    static const Kyr2DRepGomette& MaskAt(const KyrRawCollPV& list, int position) {
        return *static_cast<const Kyr2DRepGomette*>(list[position]);
    }
    // Corners as x and y pairs, read from 1 to the number of points. A mask without polygon, such
    // as a circle, gives an empty vector instead of a null access.
    static std::vector<std::pair<double, double>> PolygonOf(const Kyr2DRepGomette& mask) {
        std::vector<std::pair<double, double>> points;
        if (!mask.GetPolygon()) return points;
        for (int i = 1; i <= mask.GetPolygon()->GetNumberOfPoints(); ++i)
            points.emplace_back(mask.GetPolygon()->GetPoint(i)[0], mask.GetPolygon()->GetPoint(i)[1]);
        return points;
    }

    KyrLgcDrawing drawing;
    KyrRawCollPV masks;
};

using Points = std::vector<std::pair<double, double>>;

TEST_F(MaskCreationTest, AnElementWithoutFilledAreasHasNoMask) {
    drawing.Add(2).components.push_back({1, {0, 0, 10, 0}});
    EXPECT_EQ(0, Masks(64240).Size());
}

TEST_F(MaskCreationTest, AClosedPolylineGivesItsSidesAndAClosedPolygon) {
    // Ten values are five points, the last equal to the first: four sides, and a polygon whose
    // closing point is not added a second time.
    Area({{1, {0, 0, 10, 0, 10, 10, 0, 10, 0, 0}}});
    const KyrRawCollPV& list = Masks(64240);
    ASSERT_EQ(1, list.Size());
    const Kyr2DRepGomette& mask = MaskAt(list, 1);
    EXPECT_EQ(4, mask.GetGeometries()->Size());
    for (void* side : *mask.GetGeometries()) EXPECT_TRUE(static_cast<KyrPCurve*>(side)->IsA("KyrPLine"));
    EXPECT_EQ((Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), PolygonOf(mask));
    EXPECT_EQ(64240, mask.GetVersion());
    EXPECT_EQ(0, mask.ComputePointStatus(5, 5));
}

TEST_F(MaskCreationTest, OlderPolygonsCloseAfterEveryArcNewerOnesOnceAtTheEnd) {
    struct Case {
        int version;
        Points polygon;
    } cases[] = {
        {62119, {{0, 0}, {10, 0}, {10, 10}, {0, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {62120, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
    };
    // Both versions read this one area. At 62119 the first polyline is followed by a return to (0,
    // 0), so the second starts again at (10, 10) and seven points result. At 62120 the shared
    // corner is kept once, which leaves five. The extra closing point goes to the polygon only:
    // the geometry list has four sides either way.
    Area({{1, {0, 0, 10, 0, 10, 10}}, {1, {10, 10, 0, 10, 0, 0}}});
    for (const Case& c : cases) {
        const KyrRawCollPV& list = Masks(c.version);
        ASSERT_EQ(1, list.Size()) << c.version;
        EXPECT_EQ(c.polygon, PolygonOf(MaskAt(list, 1))) << c.version;
        EXPECT_EQ(4, MaskAt(list, 1).GetGeometries()->Size());
        // Masks overwrites the list in the next round, so this round's are deleted now, and the
        // list emptied to keep TearDown from deleting them again.
        for (void* mask : masks) delete static_cast<Kyr2DRepGomette*>(mask);
        masks.RemoveAll();
    }
}

TEST_F(MaskCreationTest, OneCircleIsACircleMaskWithoutPolygon) {
    // Values of a circle component: centre (3, 4), radius 2, start and end angle in radians. (3,
    // 5) is 1 from the centre, thus inside; (5, 4) is exactly 2 away, thus on the boundary.
    Area({{2, {3, 4, 2, 0, 2 * Pi}}});
    const KyrRawCollPV& list = Masks(64240);
    ASSERT_EQ(1, list.Size());
    const Kyr2DRepGomette& mask = MaskAt(list, 1);
    EXPECT_EQ(nullptr, mask.GetPolygon());
    ASSERT_EQ(1, mask.GetGeometries()->Size());
    // dynamic_cast cannot start from a void pointer, so the entry is first cast to KyrPCurve, the
    // type the list is read as everywhere here.
    auto* circle = dynamic_cast<KyrPCircle*>(static_cast<KyrPCurve*>((*mask.GetGeometries())[1]));
    ASSERT_NE(nullptr, circle);
    EXPECT_DOUBLE_EQ(2.0, circle->GetRadius());
    EXPECT_EQ(0, mask.ComputePointStatus(3, 5));
    EXPECT_EQ(2, mask.ComputePointStatus(5, 4));
}

TEST_F(MaskCreationTest, ASlotDiscretisesEachHalfCircleInFivePoints) {
    // Counterclockwise: right half circle, top line, left half circle, bottom line. The polygon
    // has 5 + 2 + 5 + 2 points and one to close, 15 in all, while the geometry list keeps the half
    // circles as single curves and so has 4 entries.
    Area({{2, {10, 0, 2, -Pi / 2, Pi / 2}},
          {1, {10, 2, 0, 2}},
          {2, {0, 0, 2, Pi / 2, 3 * Pi / 2}},
          {1, {0, -2, 10, -2}}});
    const KyrRawCollPV& list = Masks(64240);
    ASSERT_EQ(1, list.Size());
    const Kyr2DRepGomette& mask = MaskAt(list, 1);
    EXPECT_EQ(4, mask.GetGeometries()->Size());
    Points polygon = PolygonOf(mask);
    ASSERT_EQ(15u, polygon.size());
    const double degree = Pi / 180.0;
    for (int k = 0; k < 5; ++k) {
        // Samples lie 30 degrees apart and leave out both ends of the arc: -60 to 60 degrees on
        // the right, 120 to 240 on the left. The ends come from the lines, whose points follow
        // each group of five.
        double right = -Pi / 2 + 30.0 * (k + 1) * degree, left = Pi / 2 + 30.0 * (k + 1) * degree;
        EXPECT_NEAR(10 + 2 * std::cos(right), polygon[k].first, 1e-6);
        EXPECT_NEAR(2 * std::sin(right), polygon[k].second, 1e-6);
        EXPECT_NEAR(2 * std::cos(left), polygon[7 + k].first, 1e-6);
        EXPECT_NEAR(2 * std::sin(left), polygon[7 + k].second, 1e-6);
    }
    // Index 5 is the start of the top line, after the five right samples; index 12 is the start of
    // the bottom line, after two line points and five left samples.
    EXPECT_EQ((std::pair<double, double>{10, 2}), polygon[5]);
    EXPECT_EQ((std::pair<double, double>{0, -2}), polygon[12]);
    EXPECT_EQ(polygon.front(), polygon.back());
    EXPECT_EQ(0, mask.ComputePointStatus(5, 0));
    // The sample at 0 degrees is a corner at (12, 0), so 11.5 is still inside although the cap is
    // only approximated.
    EXPECT_EQ(0, mask.ComputePointStatus(11.5, 0));
    EXPECT_EQ(1, mask.ComputePointStatus(5, 3));
}

TEST_F(MaskCreationTest, AnUnsupportedArcIsReportedAndTheMaskMadeFromTheRest) {
    // Component type 3 stands between two polylines of two sides each. It is left out and the four
    // sides around it still make the mask.
    Area({{1, {0, 0, 10, 0, 10, 10}}, {3, {1, 2, 3}}, {1, {10, 10, 0, 10, 0, 0}}});
    const KyrRawCollPV& list = Masks(64240);
    ASSERT_EQ(1, list.Size());
    EXPECT_EQ(4, MaskAt(list, 1).GetGeometries()->Size());
    EXPECT_EQ((std::vector<CheckReport>{{"", "Geometrie de gomette non supportée", kSource}}), Checks());
}

TEST_F(MaskCreationTest, AnArcWithoutValuesIsSkippedAndAnAreaWithoutArcsHasNoMask) {
    // The empty component adds nothing, and the polyline after it gives the three sides. The
    // second area adds no entry at all, not even a null one, hence a list of one.
    Area({{1, {}}, {1, {0, 0, 10, 0, 10, 10, 0, 0}}});
    Area({});
    const KyrRawCollPV& list = Masks(64240);
    ASSERT_EQ(1, list.Size());
    EXPECT_EQ(3, MaskAt(list, 1).GetGeometries()->Size());
}

TEST_F(MaskCreationTest, MoreValuesReportedThanAllocatedAreNotRead) {
    // tcvcog gives 10 values; tcvcoi writes those and answers 40.
    Area({{1, {0, 0, 10, 0, 10, 10, 0, 10, 0, 0}, 10, 40}});
    const KyrRawCollPV& list = Masks(64240);
    ASSERT_EQ(1, list.Size());
    // Five points give four sides; reading on to 40 values would give more sides and stray
    // corners.
    EXPECT_EQ(4, MaskAt(list, 1).GetGeometries()->Size());
    EXPECT_EQ((Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), PolygonOf(MaskAt(list, 1)));
}

TEST_F(MaskCreationTest, MasksAreInViewCoordinates) {
    drawing.hasViewAxis = true;
    // The first four numbers are the two axis directions, unturned here, and the last two the
    // origin: (10, 10) becomes (110, 60).
    const float axis[6] = {1, 0, 0, 1, 100, 50};
    std::copy(axis, axis + 6, drawing.viewAxis);
    Area({{1, {0, 0, 10, 0, 10, 10, 0, 0}}});
    Area({{2, {0, 0, 2, 0, Pi}}});
    const KyrRawCollPV& list = Masks(64240);
    ASSERT_EQ(2, list.Size());
    EXPECT_EQ((Points{{100, 50}, {110, 50}, {110, 60}, {100, 50}}), PolygonOf(MaskAt(list, 1)));
    // The moved centre is (100, 50), so this point is 0.5 away from it, well within the radius of
    // 2.
    EXPECT_EQ(0, MaskAt(list, 2).ComputePointStatus(100, 50.5));
}

TEST_F(MaskCreationTest, WithoutPlaneOrFactoryTheListIsFatalAndAMaskNull) {
    EXPECT_THROW(Kyr2DRepGomette::CreateGometteList(nullptr, nullptr, factory, 64240, 1.0), KyrFatalErrorRaised);
    EXPECT_THROW(Kyr2DRepGomette::CreateGometteList(nullptr, plane, nullptr, 64240, 1.0), KyrFatalErrorRaised);
    Area({{1, {0, 0, 10, 0, 10, 10, 0, 0}}});
    KyrLgcDrawState::Get().Draw(drawing);
    // Creating a single mask answers null where creating the list raises a fatal error. The second
    // call has its plane and factory but asks for area 2 of a drawing that has one.
    EXPECT_EQ(nullptr, Kyr2DRepGomette::Create2DRepGomette(1, nullptr, factory, 64240, 1.0));
    EXPECT_EQ(nullptr, Kyr2DRepGomette::Create2DRepGomette(2, plane, factory, 64240, 1.0));
}

// Adds what a roughness mask depends on: a text in the drawing, the value at roughness[7], and an
// annotation feature to pass to Masks.
class RoughnessMaskTest : public MaskCreationTest {
protected:
    void Text(float x, float y, float height, float angle) {
        drawing.texts.push_back({});
        drawing.texts.back().position[0] = x;
        drawing.texts.back().position[1] = y;
        drawing.texts.back().height = height;
        drawing.texts.back().angle = angle;
    }
    // Must stay declared before the builder, which is constructed from it; members are initialised
    // in declaration order.
    TestDrawing sheet;
    LgcAnnotationBuilder rough{sheet, "DrwRough", "Roughness"};
};

TEST_F(RoughnessMaskTest, ARoughnessSymbolOfTheRightKindHasAMaskAroundItsText) {
    Text(10, 20, 2, 0);
    drawing.roughness[7] = 2;
    const KyrRawCollPV& list = Masks(64240, rough.feature.get());
    ASSERT_EQ(1, list.Size());
    const Kyr2DRepGomette& mask = MaskAt(list, 1);
    EXPECT_EQ(4, mask.GetGeometries()->Size());
    // For height 2 and no turn, the box runs from the text position 9 to the right, 1 down and 5
    // up: x from 10 to 19, y from 19 to 25.
    EXPECT_EQ((Points{{10, 19}, {19, 19}, {19, 25}, {10, 25}, {10, 19}}), PolygonOf(mask));
}

TEST_F(RoughnessMaskTest, ATurnedTextTurnsItsMask) {
    Text(0, 0, 2, 90);
    drawing.roughness[7] = 2;
    const KyrRawCollPV& list = Masks(64240, rough.feature.get());
    ASSERT_EQ(1, list.Size());
    Points polygon = PolygonOf(MaskAt(list, 1));
    // The unturned box has corners (0, -1), (9, -1), (9, 5) and (0, 5). A quarter turn about the
    // text position takes (x, y) to (-y, x), so (9, -1) becomes (1, 9). The angle is given in
    // degrees.
    const Points expected{{1, 0}, {1, 9}, {-5, 9}, {-5, 0}, {1, 0}};
    ASSERT_EQ(expected.size(), polygon.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i].first, polygon[i].first, 1e-5);
        EXPECT_NEAR(expected[i].second, polygon[i].second, 1e-5);
    }
}

TEST_F(RoughnessMaskTest, OnlyTheRightKindOfRoughnessSymbolHasOne) {
    Text(10, 20, 2, 0);
    drawing.roughness[7] = 1;
    EXPECT_EQ(0, Masks(64240, rough.feature.get()).Size());
    // Another annotation has none, whatever the roughness routine says.
    drawing.roughness[7] = 2;
    EXPECT_EQ(0, Masks(64240, nullptr).Size());
}

TEST_F(RoughnessMaskTest, ATextOfHeightZeroHasNoMask) {
    Text(10, 20, 0, 0);
    drawing.roughness[7] = 2;
    Area({{1, {0, 0, 10, 0, 10, 10, 0, 0}}});
    const KyrRawCollPV& list = Masks(64240, rough.feature.get());
    ASSERT_EQ(1, list.Size());  // the filled area's alone
    // Three sides identify the triangle; a text mask would have four.
    EXPECT_EQ(3, MaskAt(list, 1).GetGeometries()->Size());
    EXPECT_THROW(Kyr2DRepGomette::CreateRoughnessGomette(nullptr, factory, 64240), KyrFatalErrorRaised);
}
}  // namespace

namespace {
TEST_F(MaskCreationTest, TheMasksAndTheirCrossingsAreTracedOnTheRepresentationChannel) {
    Area({{1, {0, 0, 10, 0, 10, 10, 0, 0}}});
    Area({{2, {0, 0, 2, 0, 2 * Pi}}});
    // Creation is traced while it happens, so the channel is switched on and earlier output
    // cleared before Masks runs.
    KyrTrace::SetActive("AnnDimRep", 1);
    KyrTrace::ClearSessionOutput();
    const KyrRawCollPV& list = Masks(64240);
    ASSERT_EQ(2, list.Size());
    // At y = 1 the line meets the circle of radius 2 at x = -1.732051 and 1.732051, the root of 3;
    // the first is the traced point.
    KyrPLine* line = factory->CreatePLine(KyrSurParam(-5, 1), KyrSurParam(5, 1), plane);
    KyrRawCollPV records = MaskAt(list, 2).ComputeIntersects(line, 1, factory);
    // The caller owns the records and deletes them; only the trace matters here.
    for (void* record : records) delete static_cast<Kyr2DRepInfoIntersect*>(record);
    const std::string& output = KyrTrace::SessionOutput();
    // This loop variable hides the KyrPLine of the same name. The triangle is traced with 4
    // corners because its closing point counts.
    for (const char* line : {"Creation de la liste des 2 gomettes", "Gomette 1 / 2", "Gomette 2 / 2",
                             "Gomette de type polyline de 4 sommets: (0.000000, 0.000000) (10.000000, 0.000000) ",
                             "Gomette de type cercle: Centre = (0.000000, 0.000000), rayon = 2.000000, angdeb = "
                             "0.000000, angfin = 6.283185",
                             "La courbe a intersecter avec la gommette est un KyrPLine",
                             "* Intersection avec le sous elt 1 / 1 de la gomette",
                             "    On a trouve 2 intersections avec le sous elt 1 de la gommette",
                             "      Intersection numero 1 / 2 est (-1.732051, 1.000000)"})
        EXPECT_NE(std::string::npos, output.find(line)) << line << "\n" << output;
    EXPECT_EQ(std::string::npos, output.find("roughness"));
}
}  // namespace
