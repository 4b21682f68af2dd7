// The curve builder of a legacy curve sub-element: the arcs it makes, positions on the chain, its ends and
// primitives, its orientation against the dimension line, and the clipping of a dimension line at its clip point
// or at its value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Kyr2DAnnotationGPBuilderElemCurve.h"
#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepCurveInfo.h"
#include "Kyr2DRepGomette.h"
#include "CurveBuilderScene.h"
#include "DimensionObjectFixture.h"
#include "KyrGeoFactory.h"
#include "KyrGraphicPrimitive.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrLgcDrawing.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathPoint2Df.h"
#include "KyrPCurve.h"
#include "KyrPlane.h"
#include "KyrTrace.h"

namespace {
// Check reports are compared whole against this string, so a report passes only if it names this
// exact path, with no file extension.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilderElemCurve";
constexpr double kPi = 3.14159265358979323846;

// Kind 1 takes its points as one flat list of x, y pairs: {0, 0, 1, 0, 2, 0} is three points and
// so two segments. The count is not set here; a test that needs one sets it afterwards.
KyrLgcDrawnComponent Polyline(std::vector<double> values) {
    return {1, std::move(values)};
}
// Kind 2 takes exactly these five values in this order, with the angles in radians: a start of 0
// and an end of kPi give the upper half circle from (cx + r, cy) to (cx - r, cy).
KyrLgcDrawnComponent Circle(double cx, double cy, double r, double start, double end) {
    return {2, {cx, cy, r, start, end}};
}

// Joins a real dimension object with a builder over a drawn chain. A test usually draws and builds
// the chain with Build, describes the dimension line with Dimension, and then lets ApplyDimClip
// cut the built arcs. The cut changes the builder's own limits, so a case that needs a whole chain
// has to build again first.
class CurveBuilderTest : public DimensionObjectFixture, protected CurveBuilderScene {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DimensionObjectFixture::SetUp());
        OpenScene();
        SetDimType(0);
        // Drops whatever the set-up reported, because tests compare the complete list from
        // Checks() and not just its last entry.
        ClearChecks();
    }
    void TearDown() override {
        // The collection stores untyped pointers, so each primitive is cast back before its
        // reference is given up. This happens while the scene is still open, since CloseScene
        // deletes the builder and closes the container.
        for (void* p : primitives) static_cast<KyrGraphicPrimitive*>(p)->Release();
        // Stays null in tests that never call CreateGPs, where the delete does nothing.
        delete box;
        CloseScene();
        DimensionObjectFixture::TearDown();
    }
    // A dimension line from (x1, y1) to (x2, y2) in a representation, clipped at (cx, cy).
    void Dimension(double x1, double y1, double x2, double y2, int representation, double cx, double cy) {
        // The third point is placed halfway between the ends: (15, 0) for a line from (0, 0) to
        // (30, 0).
        double d1[2] = {x1, y1}, d2[2] = {x2, y2}, d3[2] = {(x1 + x2) / 2, (y1 + y2) / 2};
        KyrIDrwDimDimensionLine_var line = object->GetDimensionLine();
        line->SetPoints(d1, d2, d3);
        // The tests use 0 for a line in one part, 1 for a line in two parts and 2 for a leader;
        // ApplyDimClip cuts each of them by different rules.
        line->SetRepresentation(representation);
        double clip[2] = {cx, cy};
        // The 1 switches clipping on; passing 0 leaves the dimension unclipped whatever the point.
        // A failure here returns from this helper only, and the calling test carries on.
        ASSERT_EQ(S_OK, object->SetClipping(clip, 1));
    }

    // Filled by CreateGPs and indexed from 1. The fixture releases the entries in TearDown, so a
    // test must not release them itself.
    KyrRawCollPV primitives;
    Kyr2DBoundingBox* box = nullptr;
};

// Segments are counted after repeated points are skipped: (0,0) (1,0) (1,0) (2,0) has three steps,
// one of them of zero length, hence two arcs. Arcs of successive components add up in one chain, 1
// + 2 = 3 in the last case. When no arc remains, no builder is made at all.
TEST_F(CurveBuilderTest, APolylineGivesOneArcPerSegmentOfNonZeroLength) {
    struct Case {
        std::vector<KyrLgcDrawnComponent> arcs;
        int made;  // -1: no builder
    } cases[] = {
        {{}, -1},
        {{Polyline({1, 1, 1, 1, 1, 1})}, -1},
        {{Polyline({0, 0})}, -1},
        {{Polyline({0, 0, 1, 0, 2, 0, 2, 3})}, 3},
        {{Polyline({0, 0, 1, 0, 1, 0, 2, 0})}, 2},
        {{Polyline({0, 0, 1, 0}), Polyline({1, 0, 1, 1, 2, 1})}, 3},
    };
    for (const Case& c : cases) {
        Build(c.arcs);
        if (c.made < 0) {
            // There is nothing further to ask of a null builder, so the case ends here.
            EXPECT_EQ(nullptr, builder) << c.arcs.size();
            continue;
        }
        ASSERT_NE(nullptr, builder);
        EXPECT_EQ(c.made, builder->GetCurveInfos().Size());
        // Until something is clipped the drawn range is the whole chain, counted from 1 with both
        // ends included.
        EXPECT_EQ(1, builder->GetFirstDrawnArc());
        EXPECT_EQ(c.made, builder->GetLastDrawnArc());
        EXPECT_EQ(1, builder->GetCurveKind());
    }
}

// The first component fixes the kind, and a component of the other kind is left out with one
// failed check. Circle, polyline, circle therefore keeps two arcs and reports once.
TEST_F(CurveBuilderTest, ACurveIsAllPolylinesOrAllCircles) {
    Build({Circle(0, 0, 1, 0, 1), Polyline({0, 0, 1, 0}), Circle(5, 0, 1, 0, 2)});
    ASSERT_NE(nullptr, builder);
    EXPECT_EQ(2, builder->GetCurveKind());
    EXPECT_EQ(2, builder->GetCurveInfos().Size());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    // Without this the second comparison would also see the report of the first build.
    ClearChecks();
    Build({Polyline({0, 0, 1, 0}), Circle(0, 0, 1, 0, 1)});
    EXPECT_EQ(1, builder->GetCurveKind());
    EXPECT_EQ(1, builder->GetCurveInfos().Size());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}

// The count tcvcoi writes back may exceed the array sized from tcvcog's count: only that many values are used.
TEST_F(CurveBuilderTest, ACountWrittenBackBeyondTheArrayIsCutToTheArray) {
    KyrLgcDrawnComponent line = Polyline({0, 0, 4, 0, 9, 9, 9, 0});
    // Eight values are drawn but only four are announced, so just (0, 0) and (4, 0) are used: one
    // arc with limits 0 to 4, and the points with a 9 never make a segment.
    line.count = 4;
    ASSERT_TRUE(Build({line}));
    EXPECT_EQ(1, builder->GetCurveInfos().Size());
    EXPECT_EQ(std::make_pair(0.0, 4.0), Limits(1));
}

// Among these chains only the lone segment is refused. Two segments are enough even though they do
// not close, and a single circle arc is enough by itself.
TEST_F(CurveBuilderTest, FrameCandidates) {
    struct Case {
        std::vector<KyrLgcDrawnComponent> arcs;
        HRESULT answer;
    } cases[] = {
        {{Circle(0, 0, 1, 0, 1)}, S_OK},
        {{Polyline({0, 0, 1, 0})}, E_FAIL},
        {{Polyline({0, 0, 1, 0, 1, 1})}, S_OK},
        {{Circle(0, 0, 1, 0, 1), Circle(0, 0, 2, 0, 1)}, S_OK},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Build(c.arcs));
        EXPECT_EQ(c.answer, builder->IsFrameCandidate()) << c.arcs.size();
    }
}

TEST_F(CurveBuilderTest, PositionsOnTheChain) {
    // Two segments (0, 0) -> (10, 0) -> (10, 10).
    ASSERT_TRUE(Build({Polyline({0, 0, 10, 0, 10, 10})}));
    struct Case {
        double x, y;
        int arc;
        double param;
    } cases[] = {
        {4, 1, 1, 4},                            // nearer the first arc
        {9, 3, 2, 3},                            // nearer the second
        {10, 0.0001, 1, 10},                     // within the resolution of both: the first in index order
        {10, 5, 2, 5},       {-3.0e6, 0, 0, 0},  // beyond the tolerance of kind 0 from every arc
    };
    for (const Case& c : cases) {
        // For (9, 3) the first arc is 3 away and the second only 1, so the answer is arc 2 at
        // parameter 3, its distance from the corner (10, 0).
        Kyr2DRepCurvePosition p = builder->ProjectPoint(c.x, c.y);
        EXPECT_EQ(c.arc, p.arc) << c.x << " " << c.y;
        // Arc 0 means that no position was found, and the parameter then has no meaning to
        // compare.
        if (c.arc) {
            EXPECT_NEAR(c.param, p.param.GetParam(), 1e-6) << c.x << " " << c.y;
        }
    }
    // Before: by arc, then by parameter beyond the resolution.
    Kyr2DRepCurvePosition a{1, KyrCrvParam(5.0)}, b{1, KyrCrvParam(5.0005)}, c{1, KyrCrvParam(5.01)}, d{2, {}};
    // Parameters 5.0 and 5.0005 count as the same place, so neither is before the other, while
    // 5.01 is far enough to be ordered. Position d has no set parameter: its higher arc number
    // alone puts it after c.
    EXPECT_FALSE(builder->IsBefore(a, b));
    EXPECT_FALSE(builder->IsBefore(b, a));
    EXPECT_TRUE(builder->IsBefore(a, c));
    EXPECT_FALSE(builder->IsBefore(c, a));
    EXPECT_TRUE(builder->IsBefore(c, d));
}

TEST_F(CurveBuilderTest, SegmentsMeetTheChainOnTheSideAsked) {
    // Three segments along x: 0..10, 10..20, 20..30; a vertical segment at x = 5 and one at x = 25.
    ASSERT_TRUE(Build({Polyline({0, 0, 10, 0, 20, 0, 30, 0})}));
    Kyr2DRepCurvePosition out;
    Kyr2DRepCurvePosition from{2, KyrCrvParam(5.0)};  // x = 15
    // Direction 2 searches towards the end of the chain and direction 1 towards its start. The
    // crossing at x = 25 lies on arc 3, which begins at x = 20, so its parameter is 25 - 20 = 5.
    EXPECT_TRUE(builder->IntersectSegment(25, -1, 25, 1, from, out, 2));
    EXPECT_EQ(3, out.arc);
    EXPECT_NEAR(5.0, out.param.GetParam(), 1e-9);
    EXPECT_TRUE(builder->IntersectSegment(5, -1, 5, 1, from, out, 1));
    EXPECT_EQ(1, out.arc);
    EXPECT_NEAR(5.0, out.param.GetParam(), 1e-9);
    // The output still holds arc 1 from the call before; a search that finds nothing must empty
    // it, so that a stale position cannot be taken for a result.
    EXPECT_FALSE(builder->IntersectSegment(5, -1, 5, 1, from, out, 2));
    EXPECT_TRUE(out.IsEmpty());
    // On the start arc itself: at or after the start for direction 2, strictly before it for 1.
    EXPECT_TRUE(builder->IntersectSegment(15, -1, 15, 1, from, out, 2));
    EXPECT_EQ(2, out.arc);
    EXPECT_FALSE(builder->IntersectSegment(15, -1, 15, 1, from, out, 1));
    // An empty start position gives no result, although this segment does cross arc 1.
    EXPECT_FALSE(builder->IntersectSegment(5, -1, 5, 1, Kyr2DRepCurvePosition(), out, 1));
}

// Both directions follow the run of the chain: (1, 0) at the start (0, 0) and (0, 1) at the end
// (10, 10). The first one therefore points into the chain, not away from it.
TEST_F(CurveBuilderTest, EndLinesAreTheStartOfTheFirstDrawnArcAndTheEndOfTheLast) {
    ASSERT_TRUE(Build({Polyline({0, 0, 10, 0, 10, 10})}));
    KyrMathPoint2Df* points = nullptr;
    KyrMathDirection2Df* directions = nullptr;
    ASSERT_EQ(2, builder->GetEndLines(&points, &directions));
    EXPECT_FLOAT_EQ(0.0f, points[0].GetX());
    EXPECT_FLOAT_EQ(1.0f, directions[0].GetX());
    EXPECT_FLOAT_EQ(10.0f, points[1].GetY());
    EXPECT_FLOAT_EQ(1.0f, directions[1].GetY());
    // GetEndLines allocates both arrays and leaves them to the caller, who frees them with the
    // array form of delete.
    delete[] points;
    delete[] directions;
}

TEST_F(CurveBuilderTest, PrimitivesOfTheDrawnArcsAndArcOneWhenItStaysDrawn) {
    // A two-part dimension line clipped on the side of its secondary part keeps its arc 1 drawn.
    ASSERT_TRUE(Build({Polyline({0, 0, 10, 0, 20, 0, 30, 0})}));
    Dimension(0, 0, 30, 0, 1, 15, 0);
    // The first value is the overrun of the secondary part and the second is the side it lies on,
    // here the same side 2 that is clipped below.
    object->GetDimensionLine()->SetDimLineSecondaryPartInfos(5.0, 2);
    const float frame[8] = {};
    // The clip point x = 15 lies 5 into arc 2, so arc 2 keeps 5 to 10 and arc 3 stays whole. Arc 1
    // falls outside the drawn range and survives only through its flag.
    builder->ApplyDimClip(object, 2, frame);
    EXPECT_TRUE(builder->GetFirstArcFlag());
    EXPECT_EQ(2, builder->GetFirstDrawnArc());
    EXPECT_EQ(3, builder->GetLastDrawnArc());
    EXPECT_EQ(std::make_pair(5.0, 10.0), Limits(2));
    EXPECT_EQ(S_OK, builder->CreateGPs(&primitives, &box));
    ASSERT_EQ(3, primitives.Size());
    // Arcs 2 and 3 first, then arc 1.
    auto* last = static_cast<Kyr2DLineGP*>(primitives[3]);
    // Points are stored flat as x, y pairs, so index 0 is the x of the first point and index 2 the
    // x of the second.
    ASSERT_EQ(2, last->GetPointCount());
    EXPECT_FLOAT_EQ(0.0f, last->GetPoints()[0]);
    EXPECT_FLOAT_EQ(10.0f, last->GetPoints()[2]);
    auto* first = static_cast<Kyr2DLineGP*>(primitives[1]);
    EXPECT_FLOAT_EQ(15.0f, first->GetPoints()[0]);
    ASSERT_NE(nullptr, box);
    // The box has to include the separately drawn arc 1; with the drawn range alone it would start
    // at 15.
    EXPECT_FLOAT_EQ(0.0f, box->GetXMin());
    EXPECT_FLOAT_EQ(30.0f, box->GetXMax());
}

TEST_F(CurveBuilderTest, ATwoPartLineClippedOppositeItsSecondaryPartIsLeftWhole) {
    ASSERT_TRUE(Build({Polyline({0, 0, 10, 0, 20, 0, 30, 0})}));
    Dimension(0, 0, 30, 0, 1, 15, 0);
    object->GetDimensionLine()->SetDimLineSecondaryPartInfos(5.0, 2);
    const float frame[8] = {};
    // Only the side differs from the previous test: side 1 is asked while the secondary part is on
    // side 2, and neither the range nor the limits change.
    builder->ApplyDimClip(object, 1, frame);
    EXPECT_FALSE(builder->GetFirstArcFlag());
    EXPECT_EQ(1, builder->GetFirstDrawnArc());
    EXPECT_EQ(3, builder->GetLastDrawnArc());
    EXPECT_EQ(std::make_pair(0.0, 10.0), Limits(2));  // each arc's parameter runs from 0
}

TEST_F(CurveBuilderTest, AOnePartLineIsCutAtTheClipPointOrThroughItsValue) {
    // A chain from (0, 0) to (100, 0) around a dimension line from (10, 0) to (90, 0); the value's frame spans
    // x 60 to 70 around the line.
    const float frame[8] = {60, -2, 70, -2, 70, 2, 60, 2};
    struct Case {
        const char* what;
        int side;
        double clipX, anchorX;
        double low, high;
    } cases[] = {
        {"side 1, value beyond the clip point: up to the far side of the frame", 1, 30, 65, 0, 70},
        {"side 1, value before the clip point: at the clip point", 1, 80, 65, 0, 80},
        {"side 2, value beyond the clip point: from the near side of the frame", 2, 80, 65, 60, 100},
        {"side 2, value after the clip point: at the clip point", 2, 30, 65, 30, 100},
        {"value beyond the dimension line: the anchor itself", 1, 30, 95, 0, 95},
        {"clip point before both ends: the earlier end", 2, -20, 65, 10, 100},
        {"clip point after both ends: the later end", 1, 130, 65, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new builder, whose arc runs from 0 to 100 again; otherwise the cut of
        // the case before would still be in its limits.
        ASSERT_TRUE(Build({Polyline({0, 0, 100, 0})}, c.anchorX, 0.0));
        Dimension(10, 0, 90, 0, 0, c.clipX, 0);
        // Side 1 keeps the start of the chain up to the later of the clip point and the value's
        // limit: 30 against 70 gives 70, 80 against 70 gives 80. Side 2 keeps the end from the
        // earlier of the two: 80 against 60 gives 60. A clip point off the dimension line is first
        // brought to its nearer end, so -20 becomes 10 and 130 becomes 90.
        builder->ApplyDimClip(object, c.side, frame);
        EXPECT_NEAR(c.low, Limits(1).first, 1e-9);
        EXPECT_NEAR(c.high, Limits(1).second, 1e-9);
    }
}

TEST_F(CurveBuilderTest, WithoutAFrameEdgeOnTheKeptSideTheCornersAreProjected) {
    // Two arcs (0..50, 50..100); the frame stands above the line without touching it, its corners projecting to
    // x 60 and 70: the nearest projected corner beyond the anchor (x 55) cuts.
    const float frame[8] = {60, 5, 70, 5, 70, 9, 60, 9};
    ASSERT_TRUE(Build({Polyline({0, 0, 50, 0, 100, 0})}, 55.0, 0.0));
    Dimension(0, 0, 100, 0, 0, 20, 0);
    // Both projected corners, 60 and 70, lie beyond the anchor at 55. The nearer one cuts, and x
    // 60 is 10 into arc 2.
    builder->ApplyDimClip(object, 1, frame);
    EXPECT_EQ(2, builder->GetLastDrawnArc());
    EXPECT_NEAR(10.0, Limits(2).second, 1e-9);
    // No corner beyond the anchor either: the clip point alone decides.
    ASSERT_TRUE(Build({Polyline({0, 0, 50, 0, 100, 0})}, 80.0, 0.0));
    Dimension(0, 0, 100, 0, 0, 20, 0);
    // With the anchor at 80 both corners project before it, so the cut falls at the clip point x
    // 20 and arc 2 is no longer drawn.
    builder->ApplyDimClip(object, 1, frame);
    EXPECT_EQ(1, builder->GetLastDrawnArc());
    EXPECT_NEAR(20.0, Limits(1).second, 1e-9);
}

TEST_F(CurveBuilderTest, AFarClipPointOnSeveralArcsCutsNothingUnlessTheValueDecides) {
    const float frame[8] = {60, -2, 70, -2, 70, 2, 60, 2};
    ASSERT_TRUE(Build({Polyline({0, 0, 50, 0, 100, 0})}, 65.0, 0.0));
    Dimension(0, 0, 100, 0, 0, 0, 3.0e6);
    // The clip point is too far away to have a position on the chain, but the value still has one:
    // the far edge of its frame, x 70, cuts arc 2 at 20.
    builder->ApplyDimClip(object, 1, frame);
    EXPECT_EQ(1, builder->GetFirstDrawnArc());
    EXPECT_EQ(2, builder->GetLastDrawnArc());
    EXPECT_NEAR(70.0 - 50.0, Limits(2).second, 1e-9);
    // A leader without a middle point, or an unclipped dimension: nothing is cut.
    ASSERT_TRUE(Build({Polyline({0, 0, 50, 0, 100, 0})}, 65.0, 0.0));
    Dimension(0, 0, 100, 0, 0, 0, 3.0e6);
    double none[2] = {0, 0};
    ASSERT_EQ(S_OK, object->SetClipping(none, 0));
    // The anchor and frame are those that cut at x 70 above, yet with clipping off the value is
    // not consulted and arc 2 keeps its full length of 50.
    builder->ApplyDimClip(object, 1, frame);
    EXPECT_EQ(2, builder->GetLastDrawnArc());
    EXPECT_NEAR(50.0, Limits(2).second, 1e-9);
    builder->ApplyDimClip(KyrIDrwDimDimension_var(), 1, frame);
    EXPECT_EQ(2, builder->GetLastDrawnArc());
}

TEST_F(CurveBuilderTest, ALeaderWithoutAMiddlePointIsCutAtTheClipPoint) {
    const float frame[8] = {60, -2, 70, -2, 70, 2, 60, 2};
    ASSERT_TRUE(Build({Polyline({0, 0, 100, 0})}, 65.0, 0.0));
    Dimension(0, 0, 100, 0, 2, 20, 0);
    double middle[2] = {};
    // Makes sure of the case under test: a leader that has a middle point could be cut there
    // instead. A line in one part with this same frame would be cut at 70, not 20.
    ASSERT_NE(S_OK, object->GetDimensionLine()->GetMiddlePoint(middle));
    builder->ApplyDimClip(object, 1, frame);
    EXPECT_NEAR(20.0, Limits(1).second, 1e-9);
}

// True means that the chain runs from the line's first point to its second. The half circle goes
// from (10, 0) to (-10, 0), so it agrees with ends 10, -10 and disagrees once they are swapped.
TEST_F(CurveBuilderTest, OrientationAgainstTheDimensionLine) {
    struct Case {
        std::vector<KyrLgcDrawnComponent> arcs;
        double x1, x2;
        bool oriented;
    } cases[] = {
        {{Polyline({0, 0, 100, 0})}, 0, 100, true},        {{Polyline({100, 0, 0, 0})}, 0, 100, false},
        {{Polyline({0, 0, 50, 0, 100, 0})}, 0, 100, true}, {{Polyline({100, 0, 50, 0, 0, 0})}, 0, 100, false},
        {{Polyline({100, 0, 50, 0, 0, 0})}, 100, 0, true}, {{Circle(0, 0, 10, 0, kPi)}, 10, -10, true},
        {{Circle(0, 0, 10, 0, kPi)}, -10, 10, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Build(c.arcs));
        double d1[2] = {c.x1, 0}, d2[2] = {c.x2, 0}, d3[2] = {0, 0};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        EXPECT_EQ(c.oriented, builder->IsOrientedLikeDimLine(object->GetDimensionLine(), object->GetExtensionLine()))
            << c.x1 << " " << c.x2 << " " << c.arcs.size();
    }
    // Without a dimension line there is nothing to disagree with, and the answer is true.
    EXPECT_TRUE(builder->IsOrientedLikeDimLine(KyrIDrwDimDimensionLine_var(), object->GetExtensionLine()));
}
}  // namespace

namespace {
TEST_F(CurveBuilderTest, ThePrimitivesOfADimensionLineAreCutAroundTheMaskOfItsValue) {
    // The line from (0, 0) to (100, 0) through the mask x 40 to 60, y -2 to 2.
    KyrLgcDrawing drawing;
    drawing.Add(2).components = {Polyline({0, 0, 100, 0})};
    // Sub-element 4 holds the mask outline, whose first point is repeated to close it; sub-element
    // 2 is the curve, as in CurveBuilderScene::Build. That helper draws the curve only, so this
    // test draws and creates the builder by itself.
    drawing.Add(4).components = {Polyline({40, -2, 60, -2, 60, 2, 40, 2, 40, -2})};
    KyrLgcDrawState::Get().Draw(drawing);
    Kyr2DRepGomette* mask = Kyr2DRepGomette::Create2DRepGomette(1, plane, factory, 64240, 1.0);
    ASSERT_NE(nullptr, mask);
    // The builder gets the address of this collection, so the mask is added before the builder is
    // made and must stay alive until CreateGPs has run.
    masks.Append(mask);
    builder =
        Kyr2DAnnotationGPBuilderElemCurve::createKyr2DAnnotationGPBuilderElemCurve(1, plane, factory, &masks, 64240);
    ASSERT_NE(nullptr, builder);
    EXPECT_EQ(S_OK, builder->CreateGPs(&primitives, &box));
    ASSERT_EQ(2, primitives.Size());
    // Start and end x of each piece: the mask takes out 40 to 60 and leaves two lines.
    const float expected[2][2] = {{0, 40}, {60, 100}};
    for (int i = 0; i < 2; ++i) {
        auto* line = static_cast<Kyr2DLineGP*>(primitives[i + 1]);
        ASSERT_EQ(2, line->GetPointCount());
        EXPECT_NEAR(expected[i][0], line->GetPoints()[0], 1e-4);
        EXPECT_NEAR(expected[i][1], line->GetPoints()[2], 1e-4);
    }
    delete mask;
    // The builder lives until TearDown and was given this collection, so the deleted mask must not
    // remain in it.
    masks.RemoveAll();
}
}  // namespace

namespace {
TEST_F(CurveBuilderTest, TheBuildAndTheClippingAreTraced) {
    KyrTrace::SetActive("AnnDimRep", 1);
    // The output belongs to the session, so text from earlier traces has to go before the search
    // below.
    KyrTrace::ClearSessionOutput();
    const float frame[8] = {60, -2, 70, -2, 70, 2, 60, 2};
    ASSERT_TRUE(Build({Polyline({0, 0, 50, 0, 100, 0})}, 65.0, 0.0));
    Dimension(0, 0, 100, 0, 0, 30, 0);
    builder->ApplyDimClip(object, 1, frame);
    builder->CreateGPs(&primitives, &box);
    // A second build covers the circle branch and the line in two parts. Side 1 is asked while the
    // overrun of 4 is on side 2, which leads to the final message that nothing is clipped.
    ASSERT_TRUE(Build({Circle(0, 0, 2, 0, 1)}));
    Dimension(0, 0, 100, 0, 1, 30, 0);
    object->GetDimensionLine()->SetDimLineSecondaryPartInfos(4.0, 2);
    builder->ApplyDimClip(object, 1, frame);
    // Switched off before the checks, so that later tests in the same process are not traced.
    KyrTrace::SetActive("AnnDimRep", 0);
    const std::string& out = KyrTrace::SessionOutput();
    // Each text is searched for anywhere in the output: wording and six-decimal numbers must
    // match, but the order of the messages is not checked.
    for (const char* line :
         {"Kyr2DAnnotationGPBuilderElemCurve::createKyr2DAnnotationGPBuilderElemCurve", "iElemIndex=1, Version=64240\n",
          "La courbe est composée des 1 arcs suivants:\n", "Kyr2DAnnotationGPBuilderElemCurve::AppendPolyline",
          "Une polyline de 3 points: ", "(0.000000, 0.000000) (50.000000, 0.000000) \n",
          "Cas ligne de cote 1 partie. Le point d'ancrage de la valeur sur la dimline (ptcour) est (65.000000, "
          "0.000000)\n",
          "On va clipper au niveau du point la valeur selectionne\n",
          "Application du clipping et creation des GPs pour les differents arcs\n",
          "Kyr2DAnnotationGPBuilderElemCurve::AppendCircle",
          "Un cercle de centre (0.000000, 0.000000), de rayon 2.000000, StartAngle = 0.000000 et EndAngle = 1.000000\n",
          "on est dans le cas ldc 2 parties avec cote 2 et overrun de 4.000000\n",
          "Finalement, on ne clippe pas notre repcurve\n"})
        EXPECT_NE(std::string::npos, out.find(line)) << line;
}
}  // namespace

namespace {
// With a funnel both ends are measured along the first drawn arc alone.
TEST_F(CurveBuilderTest, WithAFunnelBothEndsAreComparedOnTheFirstArc) {
    ASSERT_TRUE(Build({Polyline({0, 0, 50, 0, 100, 0})}));
    double d1[2] = {40, 0}, d2[2] = {10, 0}, d3[2] = {25, 0};
    object->GetDimensionLine()->SetPoints(d1, d2, d3);
    KyrIDrwDimExtensionLineLinear_var linear(object->GetExtensionLine().get());
    ASSERT_TRUE(linear);
    // The line runs from 40 to 10, against the chain, and still counts as oriented like it,
    // because both points lie on arc 1 and no funnel is set. Asked before SetFunnel, this shows
    // that the change below comes from the funnel alone.
    EXPECT_TRUE(builder->IsOrientedLikeDimLine(object->GetDimensionLine(), object->GetExtensionLine()));
    linear->SetFunnel(1);
    ASSERT_TRUE(linear->HasFunnel());
    // Along arc 1 the first point is now at 40 and the second at 10, so the order is reversed;
    // with the ends swapped to 10 and 40 it agrees again.
    EXPECT_FALSE(builder->IsOrientedLikeDimLine(object->GetDimensionLine(), object->GetExtensionLine()));
    d1[0] = 10;
    d2[0] = 40;
    object->GetDimensionLine()->SetPoints(d1, d2, d3);
    EXPECT_TRUE(builder->IsOrientedLikeDimLine(object->GetDimensionLine(), object->GetExtensionLine()));
}
}  // namespace
