// A generated edge of a view as an element annotations are placed on: the ratio of a point's foot along the edge
// and its offset along the normal, and the view point they give back, as the edge changes.
#include <gtest/gtest.h>

#include "BagSupport.h"
#include "GeneratedViews.h"
#include "KyrCrvLimits.h"
#include "KyrGeoFactory.h"
#include "KyrIDrwMarkupable.h"
#include "KyrIDrwOrientable.h"
#include "KyrPCircle.h"
#include "KyrPCurve.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "KyrSurParam.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const KyrAssPositioningBehavior kBehavior{};
const KyrAssProjectingMode kMode{};

class GeneratedEdgeTest : public VelmoraTest {
protected:
    // Builds the surface on the view plane's own origin and directions, so the parameters of a
    // curve on it read directly as view coordinates. The expected numbers of the tests rely on
    // this.
    GeneratedEdgeTest() {
        factory = drawing.GeometryFactory();
        const KyrMathPlane plane = GeneratedViews::ViewOf(drawing.view.get())->GetViewPlane();
        surface = factory->CreatePlane(plane.GetOrigin(), KyrMathVector(plane.GetFirstDirection()),
                                       KyrMathVector(plane.GetSecondDirection()));
    }
    // A generated edge of the view on the curve.
    KyrSmartPtr<KyrDrawItemStandIn> Edge(KyrPCurve* curve, bool inView = true) {
        auto edge = KyrAdopt(new KyrDrawItemStandIn("KyrEarlyGenItem"));
        edge->curve = curve;
        // An edge without a view keeps its curve but cannot be placed on, which one of the tests
        // relies on.
        if (inView) edge->view = drawing.view;
        return edge;
    }
    // The points are taken as surface parameters, and the curve's limits run along its length:
    // raising the upper limit by 20 turns a line of 100 into one of 120.
    KyrPCurve* Line(KyrMathPoint2D a, KyrMathPoint2D b) {
        return factory->CreatePLine(KyrSurParam(a.GetX(), a.GetY()), KyrSurParam(b.GetX(), b.GetY()), surface);
    }

    TestDrawing drawing;
    KyrGeoFactory* factory = nullptr;
    KyrPlane* surface = nullptr;
};

TEST_F(GeneratedEdgeTest, RatioAndOffsetFollowTheEdgeWhenItComesBackLonger) {
    ASSERT_TRUE(factory);
    ASSERT_TRUE(surface);
    KyrPCurve* curve = Line({0, 0}, {100, 0});
    auto edge = Edge(curve);
    KyrIDrwMarkupable_var markupable(static_cast<KyrIDrawItem*>(edge.get()));
    ASSERT_TRUE(markupable);
    KyrMathPoint2D local;
    double offset = 0;
    // The foot of (30, -2) is (30, 0), so the ratio is 30 / 100 = 0.3. The offset is (0, -2) along
    // the normal (0, -1), which is 2.
    ASSERT_EQ(S_OK, markupable->ComputeLocalPoint(local, offset, {30, -2}, kBehavior, kMode, 0, 1));
    EXPECT_TRUE(Near({0.3, 0}, local));
    EXPECT_DOUBLE_EQ(2.0, offset);  // the normal of a segment to the right is (0, -1)

    // The edge comes back 20 longer: the annotation stays at 0.3 and 2.
    KyrCrvLimits limits;
    curve->GetLimits(limits);
    // Only the upper limit moves, so the edge keeps its start and direction and ratios are still
    // measured from the same end.
    curve->SetLimits(KyrCrvLimits(limits.GetLow(), limits.GetHigh() + 20.0));
    KyrMathPoint2D view;
    // The foot moves to 0.3 * 120 = 36 and the offset of 2 along (0, -1) gives y = -2. Feeding
    // this point back must return the same pair.
    ASSERT_EQ(S_OK, markupable->ComputeViewPoint(view, local, offset, kBehavior, kMode, 1));
    EXPECT_TRUE(Near({36, -2}, view));
    ASSERT_EQ(S_OK, markupable->ComputeLocalPoint(local, offset, view, kBehavior, kMode, 0, 1));
    EXPECT_TRUE(Near({0.3, 0}, local));
    EXPECT_DOUBLE_EQ(2.0, offset);

    // Reference data are the local point and offset.
    KyrMathPoint2D reference;
    double first = 0, second = 7;
    // On the edge of 120 the foot of (60, 5) is at 60 / 120 = 0.5, with (0, 5) along (0, -1) = -5.
    // The second number keeps its 7: it is not written.
    ASSERT_EQ(S_OK, markupable->ComputeReferenceData(reference, first, second, {60, 5}, kBehavior, kMode, 0, 1));
    EXPECT_TRUE(Near({0.5, 0}, reference));
    EXPECT_DOUBLE_EQ(-5.0, first);
    EXPECT_EQ(7.0, second);
}

TEST_F(GeneratedEdgeTest, ClampKeepsTheFootOnTheEdge) {
    auto edge = Edge(Line({0, 0}, {10, 0}));
    KyrIDrwMarkupable_var markupable(static_cast<KyrIDrawItem*>(edge.get()));
    KyrMathPoint2D local;
    double offset = 0;
    // Without the clamp the foot lies beyond the end: 15 / 10 = 1.5.
    ASSERT_EQ(S_OK, markupable->ComputeLocalPoint(local, offset, {15, 3}, kBehavior, kMode, 0, 1));
    EXPECT_TRUE(Near({1.5, 0}, local));
    EXPECT_DOUBLE_EQ(-3.0, offset);
    // Clamped: ratio 1, the distance measured from the edge's end along the normal there.
    ASSERT_EQ(S_OK, markupable->ComputeLocalPoint(local, offset, {15, 3}, kBehavior, kMode, 1, 1));
    EXPECT_TRUE(Near({1, 0}, local));
    EXPECT_DOUBLE_EQ(-3.0, offset);
}

TEST_F(GeneratedEdgeTest, ArcKeepsTheNearerOfItsTwoSolutions) {
    KyrPCurve* arc = factory->CreatePCircle(10, KyrSurParam(0, 0), 0, KyrPI, surface);
    ASSERT_TRUE(arc);
    auto edge = Edge(arc);
    KyrIDrwMarkupable_var markupable(static_cast<KyrIDrawItem*>(edge.get()));
    KyrMathPoint2D local;
    double offset = 0;
    // The line through the centre meets the full circle at angles pi/2 and 3pi/2, at distances 2
    // and 22. The nearer one is halfway along the arc from 0 to pi, hence 0.5, and 12 - 10 gives
    // 2.
    ASSERT_EQ(S_OK, markupable->ComputeLocalPoint(local, offset, {0, 12}, kBehavior, kMode, 0, 1));
    EXPECT_NEAR(0.5, local.GetX(), 1e-12);
    EXPECT_NEAR(2.0, offset, 1e-12);  // outwards: the tangent turned clockwise on a counter-clockwise arc
}

TEST_F(GeneratedEdgeTest, EdgeOfNoRangeHasRatio0) {
    KyrPCurve* curve = Line({0, 0}, {10, 0});
    KyrCrvLimits limits;
    curve->GetLimits(limits);
    // Equal limits leave a range of zero, by which a ratio cannot be divided; the expected answer
    // is 0 and the call still succeeds.
    curve->SetLimits(KyrCrvLimits(limits.GetLow(), limits.GetLow()));
    auto edge = Edge(curve);
    KyrIDrwMarkupable_var markupable(static_cast<KyrIDrawItem*>(edge.get()));
    KyrMathPoint2D local(-1, -1);
    double offset = 0;
    ASSERT_EQ(S_OK, markupable->ComputeLocalPoint(local, offset, {4, 1}, kBehavior, kMode, 1, 1));
    EXPECT_EQ(0.0, local.GetX());
    EXPECT_EQ(0.0, local.GetY());
    // The foot is the edge's only point, (0, 0): from there (4, 1) lies -1 along the normal (0,
    // -1).
    EXPECT_DOUBLE_EQ(-1.0, offset);
}

TEST_F(GeneratedEdgeTest, EdgeInNoViewOrOfNoCurveFails) {
    auto loose = Edge(Line({0, 0}, {10, 0}), false);
    auto bare = Edge(nullptr);
    // Both failures behave alike: E_FAIL, with the caller's point and offset left at the values
    // set here.
    for (KyrDrawItemStandIn* edge : {loose.get(), bare.get()}) {
        KyrIDrwMarkupable_var markupable(static_cast<KyrIDrawItem*>(edge));
        ASSERT_TRUE(markupable);
        KyrMathPoint2D local(-1, -1);
        double offset = 9;
        EXPECT_EQ(E_FAIL, markupable->ComputeLocalPoint(local, offset, {4, 1}, kBehavior, kMode, 0, 1));
        EXPECT_TRUE(Near({-1, -1}, local));
        EXPECT_EQ(9.0, offset);
    }
    KyrIDrwMarkupable_var noCurve(static_cast<KyrIDrawItem*>(bare.get()));
    KyrMathPoint2D view(-1, -1);
    EXPECT_EQ(E_FAIL, noCurve->ComputeViewPoint(view, {0.5, 0}, 1, kBehavior, kMode, 1));
    EXPECT_TRUE(Near({-1, -1}, view));
    // No characteristic points: nothing is appended to what the caller holds.
    KyrListValKyrMathPoint2D characteristic;
    characteristic.Append(KyrMathPoint2D(-1, -1));
    EXPECT_EQ(E_NOTIMPL, noCurve->GetCharacteristicPoints(0, characteristic));
    EXPECT_EQ(1, characteristic.Size());

    KyrIDrwOrientable_var orientable(static_cast<KyrIDrawItem*>(bare.get()));
    ASSERT_TRUE(orientable);
    KyrRawCollPV points, directions;
    // The orientation calls succeed even on the edge without a curve, and computing one adds no
    // points.
    EXPECT_EQ(S_OK, orientable->HasOwnOrientation());
    EXPECT_EQ(S_OK, orientable->ComputeOrientation({1, 1}, 0, points, directions, 0, 1));
    EXPECT_EQ(S_OK, orientable->ResetOrientation());
    EXPECT_EQ(0, points.Size());
}
}  // namespace
