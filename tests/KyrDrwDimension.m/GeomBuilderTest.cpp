// The geometric-element builder: which sub-elements give a builder, the items it reads from the legacy
// element, their primitives, boxes and ends, the frame test, and the components it cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Kyr2DAnnotationGPBuilderElemGeom.h"
#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepPolyline.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathPoint2Df.h"
#include "KyrTrace.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilderElemGeom";

KyrLgcDrawnComponent Polyline(std::vector<double> values) {
    return {1, std::move(values)};
}
// Kind 2 needs these five values; the angles are in radians and run counterclockwise from start to
// end.
KyrLgcDrawnComponent Arc(double cx, double cy, double r, double start, double end) {
    return {2, {cx, cy, r, start, end}};
}

// Feeds a drawn sub-element to the builder through the shared draw state and holds what comes
// back. Builder, primitives and box are freed in TearDown; the arrays from GetEndLines are not, so
// each test deletes those itself.
class GeomBuilderTest : public VelmoraTest {
protected:
    void TearDown() override {
        for (void* p : primitives) static_cast<KyrGraphicPrimitive*>(p)->Release();
        delete box;
        delete builder;
        VelmoraTest::TearDown();
    }
    // Draws one sub-element of that type with those components (and flags) and builds it.
    Kyr2DAnnotationGPBuilderElemGeom* Build(int type, std::vector<KyrLgcDrawnComponent> components, int filled = 1,
                                            int contour = 1) {
        // Draw must come before the creation, which is given just the type and the index 1 and
        // reads the geometry from the draw state. The result may be null, and it dies with the
        // next Build call. Primitives and box of an earlier round are left alone.
        KyrLgcDrawing drawing;
        KyrLgcDrawnSub& sub = drawing.Add(type);
        sub.filled = filled;
        sub.contour = contour;
        sub.components = std::move(components);
        KyrLgcDrawState::Get().Draw(drawing);
        delete builder;
        builder = Kyr2DAnnotationGPBuilderElemGeom::createKyr2DAnnotationGPBuilderElemGeom(type, 1);
        return builder;
    }
    // Positions count from 1, so Item(1) is the first. An invalid component leaves a null entry,
    // which has to be tested before it is read.
    Kyr2DRepGeomItem* Item(int position) const { return static_cast<Kyr2DRepGeomItem*>(builder->GetItems()[position]); }
    KyrGraphicPrimitive* Primitive(int position) const {
        return static_cast<KyrGraphicPrimitive*>(primitives[position]);
    }

    // The point counts of the builder's blanking polygons (margin 0.5), and its answer.
    std::vector<int> PolygonCounts(HRESULT* answer = nullptr) {
        KyrRawCollPV polygons;
        HRESULT hr = builder->GetBlankingPolygons(&polygons, 0.5f);
        if (answer) *answer = hr;
        std::vector<int> counts;
        for (void* p : polygons) {
            counts.push_back(static_cast<Kyr2DRepPolyline*>(p)->count);
            // The points are a flat x, y array, hence two floats a point. They are copied before
            // the delete below frees the polygon; with several polygons, those of the last one
            // remain.
            last = {static_cast<Kyr2DRepPolyline*>(p)->points,
                    static_cast<Kyr2DRepPolyline*>(p)->points + 2 * static_cast<Kyr2DRepPolyline*>(p)->count};
            delete static_cast<Kyr2DRepPolyline*>(p);
        }
        return counts;
    }

    Kyr2DAnnotationGPBuilderElemGeom* builder = nullptr;
    std::vector<float> last;  // the points of the last polygon PolygonCounts read
    KyrRawCollPV primitives;
    Kyr2DBoundingBox* box = nullptr;
};

TEST_F(GeomBuilderTest, AFilledAreaNeedsItsFilledFlagAContourItsContourFlagACurveNeither) {
    struct Case {
        // Type 4 is made when filled is 1, and a value of 2 is refused like 0. Type 5 depends on
        // contour instead, and types 2 and 3 are made with both flags 0.
        int type, filled, contour;
        bool made;
    } cases[] = {{4, 0, 1, false}, {4, 1, 0, true}, {4, 2, 1, false}, {5, 1, 0, false},
                 {5, 0, 1, true},  {2, 0, 0, true}, {3, 0, 0, true}};
    for (const Case& c : cases) {
        Build(c.type, {Polyline({0, 0, 1, 0, 1, 1})}, c.filled, c.contour);
        EXPECT_EQ(c.made, builder != nullptr) << c.type << " " << c.filled << " " << c.contour;
    }
    // tcvcov may leave the flags as preset: filled 0, contour 1.
    KyrLgcDrawing drawing;
    KyrLgcDrawnSub& sub = drawing.Add(4);
    sub.flagsAnswered = false;
    sub.components = {Polyline({0, 0, 1, 0})};
    // Puts the same content under both types in one drawing, so the preset flags alone decide:
    // filled 0 gives no builder for type 4, contour 1 gives one for type 5.
    drawing.subs[5] = drawing.subs[4];
    KyrLgcDrawState::Get().Draw(drawing);
    delete builder;
    builder = Kyr2DAnnotationGPBuilderElemGeom::createKyr2DAnnotationGPBuilderElemGeom(4, 1);
    EXPECT_EQ(nullptr, builder);
    builder = Kyr2DAnnotationGPBuilderElemGeom::createKyr2DAnnotationGPBuilderElemGeom(5, 1);
    EXPECT_NE(nullptr, builder);
}

TEST_F(GeomBuilderTest, AFilledAreaGivesAFilledArcAndAPolygonAContourAnOpenArcAndALine) {
    struct Case {
        int type;
        int filled;
        const char* polylineClass;
    } cases[] = {{4, 1, "Kyr2DPolygonGP"}, {5, 0, "Kyr2DLineGP"}, {2, 0, "Kyr2DLineGP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(Build(c.type, {Arc(1, 2, 3, 0, 1.5), Polyline({0, 0, 4, 0, 4, 5})}));
        EXPECT_EQ(c.type, builder->GetElementType());
        // Later rounds still hold the primitives and box of the round before. They are freed here,
        // and box goes back to null so that CreateGPs makes a new box instead of widening the old
        // one.
        for (void* p : primitives) static_cast<KyrGraphicPrimitive*>(p)->Release();
        primitives.RemoveAll();
        delete box;
        box = nullptr;
        EXPECT_EQ(S_OK, builder->CreateGPs(&primitives, &box));
        ASSERT_EQ(2, primitives.Size());
        ASSERT_TRUE(Primitive(1)->IsAKindOf("Kyr2DArcCircleGP"));
        auto* arc = static_cast<Kyr2DArcCircleGP*>(Primitive(1));
        EXPECT_EQ(c.filled, arc->GetFilled());
        EXPECT_EQ(0, arc->GetSecondArgument());
        EXPECT_FLOAT_EQ(1.0f, arc->GetCenter().GetX());
        EXPECT_FLOAT_EQ(3.0f, arc->GetRadius());
        EXPECT_FLOAT_EQ(1.5f, arc->GetEndAngle());
        EXPECT_STREQ(c.polylineClass, Primitive(2)->IsA());
        if (c.type == 4) {
            auto* polygon = static_cast<Kyr2DPolygonGP*>(Primitive(2));
            EXPECT_EQ(3, polygon->GetPointCount());
            EXPECT_EQ(1, polygon->GetMode());
        } else {
            auto* line = static_cast<Kyr2DLineGP*>(Primitive(2));
            EXPECT_EQ(3, line->GetPointCount());
            EXPECT_EQ(1, line->GetFirstArgument());
            EXPECT_EQ(1, line->GetSecondArgument());
        }
        // The box holds the arc (from angle 0 through pi/2 to 1.5) and the polyline.
        ASSERT_NE(nullptr, box);
        // The arc alone covers x from 1 + 3 cos 1.5 = 1.21 to 4 and y from 2 to 2 + 3 sin 1.5 =
        // 4.99; the polyline brings both minima down to 0 and y up to 5. A box of the full circle
        // would reach down to -2 and -1.
        EXPECT_FLOAT_EQ(0.0f, box->GetXMin());
        EXPECT_FLOAT_EQ(4.0f, box->GetXMax());
        EXPECT_FLOAT_EQ(0.0f, box->GetYMin());
        EXPECT_FLOAT_EQ(5.0f, box->GetYMax());
    }
}

TEST_F(GeomBuilderTest, AGivenBoxIsWidenedByTheItems) {
    ASSERT_TRUE(Build(5, {Polyline({0, 0, 1, 1})}));
    // The arguments are xMin, xMax, yMin, yMax: this box spans x -2 to -1 and y 3 to 4. Joined
    // with the segment's 0 to 1 on both axes, it becomes x -2 to 1 and y 0 to 4.
    box = new Kyr2DBoundingBox(-2.0f, -1.0f, 3.0f, 4.0f);
    EXPECT_EQ(S_OK, builder->CreateGPs(&primitives, &box));
    EXPECT_FLOAT_EQ(-2.0f, box->GetXMin());
    EXPECT_FLOAT_EQ(1.0f, box->GetXMax());
    EXPECT_FLOAT_EQ(0.0f, box->GetYMin());
    EXPECT_FLOAT_EQ(4.0f, box->GetYMax());
}

// The count tcvcoi writes back may exceed the array sized from tcvcog's count: only that many values are used.
TEST_F(GeomBuilderTest, ACountWrittenBackBeyondTheArrayIsCutToTheArray) {
    // Eight values with a count of 4: two points are used, and (7, 7) and (8, 8) must be left out.
    // The arc likewise has eight values, of which five count.
    KyrLgcDrawnComponent line = Polyline({0, 0, 1, 0, 7, 7, 8, 8});
    line.count = 4;
    KyrLgcDrawnComponent arc = Arc(0, 0, 2, 0, 1);
    arc.values.insert(arc.values.end(), {9, 9, 9});
    arc.count = 5;
    ASSERT_TRUE(Build(5, {line, arc}));
    ASSERT_EQ(2, builder->GetItems().Size());
    // The item's count means points for a polyline but values for an arc: four numbers give 2
    // here, five numbers give 5 below.
    EXPECT_EQ(2, Item(1)->count);
    EXPECT_EQ(5, Item(2)->count);
    EXPECT_EQ(S_OK, builder->CreateGPs(&primitives, &box));
    ASSERT_EQ(2, primitives.Size());
    EXPECT_EQ(2, static_cast<Kyr2DLineGP*>(Primitive(1))->GetPointCount());
    ASSERT_NE(nullptr, box);
    EXPECT_FLOAT_EQ(2.0f, box->GetXMax());
    EXPECT_FLOAT_EQ(0.0f, box->GetYMin());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(GeomBuilderTest, ComponentsWithoutValuesAreSkippedAndAnInvalidKindLeavesANullItem) {
    KyrLgcDrawnComponent empty = Polyline({});
    ASSERT_TRUE(Build(5, {empty, Polyline({0, 0, 1, 0}), {3, {1, 2, 3, 4}}, Polyline({5, 5, 6, 6})}));
    // Four components give three items: the empty one takes up no position, while the unknown kind
    // 3 holds position 2 with null.
    ASSERT_EQ(3, builder->GetItems().Size());
    EXPECT_NE(nullptr, Item(1));
    EXPECT_EQ(nullptr, Item(2));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Invalid Geometry Type", kSource}}), Checks());
    ClearChecks();
    // The primitives are made up to the null item, which is reported.
    EXPECT_EQ(E_UNEXPECTED, builder->CreateGPs(&primitives, &box));
    // The third item is valid but stands behind the null one, so it gets no primitive. The first
    // item's primitive stays in the collection although the call failed.
    EXPECT_EQ(1, primitives.Size());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
    ClearChecks();
    EXPECT_EQ(S_OK, builder->IsFrameCandidate());  // more than one item
    KyrMathPoint2Df* points = nullptr;
    KyrMathDirection2Df* directions = nullptr;
    EXPECT_EQ(2, builder->GetEndLines(&points, &directions));
    // The end is read from the last item, so the null item between the two polylines does not
    // matter: 6 is the x of the last point (6, 6).
    EXPECT_FLOAT_EQ(6.0f, points[1].GetX());
    delete[] points;
    delete[] directions;

    // Nothing to read at all: no builder.
    EXPECT_EQ(nullptr, Build(2, {empty, empty}));
    EXPECT_EQ(nullptr, Build(2, {}));
    // A single invalid component: a builder of one null item, which is no frame.
    ASSERT_TRUE(Build(2, {{7, {1, 2}}}));
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, builder->IsFrameCandidate());
    EXPECT_EQ(0, builder->GetEndLines(&points, &directions));
    EXPECT_EQ(2u, Checks().size());
}

TEST_F(GeomBuilderTest, AnArcWithoutItsFiveValuesIsKeptAndDrawsNothing) {
    // The shortage is reported at creation, but the item stays with the four values it has.
    // CreateGPs then still answers S_OK and leaves box null, so the empty result shows in the two
    // reports and not in the status.
    KyrLgcDrawnComponent arc = {2, {1, 1, 1, 0}};
    ASSERT_TRUE(Build(5, {arc}));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    ASSERT_EQ(1, builder->GetItems().Size());
    ASSERT_NE(nullptr, Item(1));
    EXPECT_EQ(4, Item(1)->count);
    ClearChecks();
    EXPECT_EQ(S_OK, builder->CreateGPs(&primitives, &box));
    EXPECT_EQ(0, primitives.Size());
    EXPECT_EQ(nullptr, box);
    EXPECT_EQ(2u, Checks().size());  // no primitive, no box
}

TEST_F(GeomBuilderTest, EndsOfPolylinesAndArcs) {
    struct Case {
        KyrLgcDrawnComponent component;
        // A polyline's directions point out of it at both ends: for (0, 0) to (2, 0) they are -1
        // and 1 along x. An arc's follow the growing angle at both: with centre (1, 1) and radius
        // 2 it starts at (3, 1) heading (0, 1) and ends at (1, 3) heading (-1, 0).
        float start[4], end[4];  // point, then direction
    } cases[] = {
        {Polyline({0, 0, 1, 0, 2, 0}), {0, 0, -1, 0}, {2, 0, 1, 0}},
        {Polyline({0, 0, 0, 3}), {0, 0, 0, -1}, {0, 3, 0, 1}},
        {Polyline({4, 5}), {4, 5, 0, 0}, {4, 5, 0, 0}},  // one point: no direction
        {Arc(1, 1, 2, 0, static_cast<double>(M_PI / 2)), {3, 1, 0, 1}, {1, 3, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component.values.size());
        ASSERT_TRUE(Build(5, {c.component}));
        KyrMathPoint2Df* points = nullptr;
        KyrMathDirection2Df* directions = nullptr;
        ASSERT_EQ(2, builder->GetEndLines(&points, &directions));
        const float* expected[2] = {c.start, c.end};
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(expected[k][0], points[k].GetX(), 1e-6);
            EXPECT_NEAR(expected[k][1], points[k].GetY(), 1e-6);
            EXPECT_NEAR(expected[k][2], directions[k].GetX(), 1e-6);
            EXPECT_NEAR(expected[k][3], directions[k].GetY(), 1e-6);
        }
        delete[] points;
        delete[] directions;
    }
}

TEST_F(GeomBuilderTest, FrameCandidates) {
    struct Case {
        // A lone segment of two points is refused, while a third point, an arc or a second item is
        // enough to make a candidate.
        std::vector<KyrLgcDrawnComponent> components;
        HRESULT answer;
    } cases[] = {
        {{Polyline({0, 0, 1, 0})}, E_FAIL},
        {{Polyline({0, 0, 1, 0, 1, 1})}, S_OK},
        {{Arc(0, 0, 1, 0, 1)}, S_OK},
        {{Polyline({0, 0, 1, 0}), Polyline({1, 0, 2, 0})}, S_OK},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Build(5, c.components));
        EXPECT_EQ(c.answer, builder->IsFrameCandidate()) << c.components.size();
    }
}

TEST_F(GeomBuilderTest, TheCreationIsTraced) {
    // The trace switch is shared, so it is turned off again after the two builds. Clearing the
    // output first keeps earlier traces from satisfying the searches below.
    KyrTrace::SetActive("AnnDimRep", 1);
    KyrTrace::ClearSessionOutput();
    Build(4, {Arc(1, 2, 3, 0.5, 1)}, 1, 0);
    Build(4, {Arc(1, 2, 3, 0.5, 1)}, 0, 1);
    KyrTrace::SetActive("AnnDimRep", 0);
    const std::string& out = KyrTrace::SessionOutput();
    for (const char* line :
         {"Kyr2DAnnotationGPBuilderElemCurve::createKyr2DAnnotationGPBuilderElemGeom", "iElemIndex=1, iGeomType=4\n",
          "La geometrie est PLEINE et son contour est NON TRACE\n", "La geometrie est composée des 1 arcs suivants:\n",
          "\tUn cercle de centre (1.000000, 2.000000), de rayon 3.000000, StartAngle = 0.500000 "
          "et EndAngle = 1.000000\n",
          "La geometrie est VIDE et son contour est TRACE\n",
          "On ignore cette geometrie puisqu'il n'y a rien a tracer\n"})
        EXPECT_NE(std::string::npos, out.find(line)) << line;
}
}  // namespace

namespace {
TEST_F(GeomBuilderTest, BlankingPolygonsOfArcsAndPolylines) {
    // Rounding to float gives 1.5707964, slightly above pi/2, so the arc counts as a whole
    // quarter.
    const double quarter = static_cast<float>(M_PI / 2);
    struct Case {
        KyrLgcDrawnComponent component;
        int count;
    } cases[] = {
        {Arc(0, 0, 2, 0, quarter), 16},    // a quarter circle: the circle's polygon
        {Arc(0, 0, 2, 0, 1.5), 4},         // just below: around its chord and middle
        {Polyline({0, 0, 4, 0}), 4},       // a segment: the line polygon
        {Polyline({0, 0, 4, 0, 4, 3}), 4}  // more points: the points polygon
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Build(5, {c.component}));
        HRESULT answer = E_FAIL;
        EXPECT_EQ(std::vector<int>{c.count}, PolygonCounts(&answer)) << c.count;
        EXPECT_EQ(S_OK, answer);
    }
    // The narrow arc's polygon holds its ends and its middle grown by the margin.
    ASSERT_TRUE(Build(5, {Arc(0, 0, 2, 0, 1.5)}));
    PolygonCounts();
    ASSERT_EQ(8u, last.size());
    float xMin = last[0], xMax = last[0], yMin = last[1], yMax = last[1];
    for (size_t i = 0; i < 8; i += 2) {
        xMin = std::min(xMin, last[i]);
        xMax = std::max(xMax, last[i]);
        yMin = std::min(yMin, last[i + 1]);
        yMax = std::max(yMax, last[i + 1]);
    }
    // Half the arc's sweep is 0.75, and k = 2 (1 - cos 0.75) = 0.537 is how far the arc rises
    // above its chord. Moving the chord's ends by k along the angle 0.75 and adding the margin 0.5
    // gives x from -0.36 to 2.89 and y from -0.5 to 2.86.
    double c = std::cos(0.75), k = (1 - c) * 2;
    EXPECT_NEAR(2 * std::cos(1.5) - 0.5, xMin, 1e-5);
    EXPECT_NEAR(2 + k * c + 0.5, xMax, 1e-5);
    EXPECT_NEAR(-0.5, yMin, 1e-5);
    EXPECT_NEAR(2 * std::sin(1.5) + k * std::sin(0.75) + 0.5, yMax, 1e-5);
}

TEST_F(GeomBuilderTest, ASlotGivesOneOblongPolygonOtherwiseTheFirstItemAlone) {
    // The four parts form a closed outline run through counterclockwise: the right half circle
    // ends at (10, 1), where top starts, and so on round to bottom, which ends at (10, -1), where
    // right began. The cases below break either this order or the two-point sides.
    const KyrLgcDrawnComponent right = Arc(10, 0, 1, -M_PI / 2, M_PI / 2);
    const KyrLgcDrawnComponent top = Polyline({10, 1, 0, 1});
    const KyrLgcDrawnComponent left = Arc(0, 0, 1, M_PI / 2, 3 * M_PI / 2);
    const KyrLgcDrawnComponent bottom = Polyline({0, -1, 10, -1});
    ASSERT_TRUE(Build(5, {right, top, left, bottom}));
    EXPECT_EQ(std::vector<int>{18}, PolygonCounts());
    EXPECT_TRUE(Checks().empty());
    // Another order: the first item's polygon alone (an arc), or the polylines up to the first arc.
    ASSERT_TRUE(Build(5, {right, left, top, bottom}));
    EXPECT_EQ(std::vector<int>{16}, PolygonCounts());
    ASSERT_TRUE(Build(5, {top, right, bottom, left}));
    EXPECT_EQ(std::vector<int>{4}, PolygonCounts());
    // The checks are not cleared between the last two builds, so this one report is all that both
    // orders raise together.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    ClearChecks();
    // A side of three points is no slot.
    ASSERT_TRUE(Build(5, {right, Polyline({10, 1, 5, 1, 0, 1}), left, bottom}));
    // The side has the right ends but also a middle point (5, 1), so the first item, a half
    // circle, is used alone and gives the circle's 16 points.
    EXPECT_EQ(std::vector<int>{16}, PolygonCounts());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Unexpected geometry", kSource}}), Checks());
    ClearChecks();
    // A first item of an invalid kind.
    ASSERT_TRUE(Build(5, {{9, {1, 2}}, top}));
    ClearChecks();
    HRESULT answer = S_OK;
    EXPECT_TRUE(PolygonCounts(&answer).empty());
    EXPECT_EQ(E_UNEXPECTED, answer);
}
}  // namespace

namespace {
TEST_F(GeomBuilderTest, ACurveToDiscretiseBecomesAPolylineItem) {
    // Three leading values, then the curve's points (0, 0), (2, 0), (2, 4), ten steps a span.
    ASSERT_TRUE(Build(5, {{4, {0, 0, 0, 0, 0, 2, 0, 2, 4}}}));
    ASSERT_EQ(1, builder->GetItems().Size());
    EXPECT_EQ(1, Item(1)->kind);
    // Three points make two spans of ten steps each, plus the starting point: 2 * 10 + 1 = 21. The
    // item now has kind 1, so the calls below treat it as a polyline.
    EXPECT_EQ(21, Item(1)->count);
    EXPECT_EQ(S_OK, builder->IsFrameCandidate());
    KyrMathPoint2Df* points = nullptr;
    KyrMathDirection2Df* directions = nullptr;
    ASSERT_EQ(2, builder->GetEndLines(&points, &directions));
    EXPECT_FLOAT_EQ(2.0f, points[1].GetX());
    EXPECT_FLOAT_EQ(4.0f, points[1].GetY());
    EXPECT_FLOAT_EQ(1.0f, directions[1].GetY());
    delete[] points;
    delete[] directions;
}
}  // namespace
