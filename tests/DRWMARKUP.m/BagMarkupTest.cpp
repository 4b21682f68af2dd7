// A bag of items as an element annotations are placed on and oriented by, a detail callout and an axis line as
// ones, and the view of a bag.
#include <gtest/gtest.h>

#include <vector>

#include "BagSupport.h"
#include "IDMCurve2D.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIDrwAxisLine.h"
#include "KyrIDrwEltInView.h"
#include "KyrIDrwMarkupable.h"
#include "KyrIDrwOrientable.h"
#include "KyrMathDirection2D.h"
#include "KyrMathLine2D.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Checks how points are tied to a bag of drawing items and found again, through the interfaces a
// bag, a detail callout and an axis line answer. For a bag, ComputeReferenceData turns a view
// point into a foot, given as a fraction of the bag's box, plus distances, and
// ComputeViewPointFromReferenceData goes the other way; the level argument chooses how the item
// and the foot are picked. Two small feature classes near the end play axis lines with chosen
// lines, end points and status. Most outputs start at values no case expects, so a result that was
// not written is noticed.
const char* const kMarkupSource = "Velmora\\DRWMARKUP.m\\src\\KyrDrwBagOfItemsForMarkupable";
// Start value of the distances. A case that expects it back states that the call must leave that
// output alone.
const double kUnset = 99.0;
const KyrAssPositioningBehavior kBehavior{};
// Value-initialised, so the mode is 0; the axis line test passes its own modes instead.
const KyrAssProjectingMode kMode{};

class BagMarkupTest : public VelmoraTest {
protected:
    // Two parallel segments 10 apart: the box is (0, 0) to (10, 10).
    KyrSmartPtr<KyrDrwBagOfItems> Rails() {
        return BagOf(drawing.view.get(), Segment({0, 0}, {10, 0}), Segment({0, 10}, {10, 10}));
    }
    // A segment and an arc below the point (9.5, 0): the segment is nearer, the point falls inside the arc only.
    KyrSmartPtr<KyrDrwBagOfItems> SegmentAndArc() {
        // The arc is the lower half of a circle of radius 3, so it spans x 6.5 to 12.5 and y 2 to
        // 5. With the segment the box is (6.5, 0) to (20, 5), 13.5 wide and 5 high, which is where
        // the divisors in the expected references come from.
        return BagOf(drawing.view.get(), Segment({10, 0}, {20, 0}), Arc({9.5, 5}, 3, 180, 360));
    }
    TestDrawing drawing;
};

// One level with the reference and the two distances expected for the point (12, 3); kUnset as
// second means it is not written.
struct ReferenceCase {
    int level;
    KyrMathPoint2D reference;
    double first, second;
};

TEST_F(BagMarkupTest, ReferenceDataByLevel) {
    // Beyond the end of the lower rail: below level 6 the foot stays on its carrier, from level 6 it is the exact
    // (clamped) projection and the second distance is the offset along the rail.
    const ReferenceCase cases[] = {
        {0, {1.2, 0}, -3, kUnset}, {1, {1.2, 0}, -3, kUnset}, {5, {1.2, 0}, -3, kUnset},
        {6, {1, 0}, -3, 2},        {15, {1, 0}, -3, 2},
    };
    auto bag = Rails();
    KyrIDrwMarkupable_var markupable(bag.get());
    ASSERT_TRUE(markupable);
    for (const ReferenceCase& c : cases) {
        KyrMathPoint2D reference(-1, -1);
        double first = kUnset, second = kUnset;
        const unsigned char keep = 0;
        EXPECT_EQ(S_OK, markupable->ComputeReferenceData(reference, first, second, {12, 3}, kBehavior, kMode, keep,
                                                         c.level))
            << c.level;
        EXPECT_TRUE(Near(c.reference, reference)) << c.level;
        EXPECT_DOUBLE_EQ(c.first, first) << c.level;
        EXPECT_DOUBLE_EQ(c.second, second) << c.level;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BagMarkupTest, LevelsBelow15SelectTheModeByTheirLowByte) {
    // Level 0 takes the nearest item (the segment under the point), level 1 the arc the point falls inside of,
    // 256 (low byte 0) the nearest again; level 15 runs inside-first at its own level.
    struct {
        int level;
        KyrMathPoint2D reference;
        // The segment's foot is (9.5, 0) on its carrier: (9.5 - 6.5) / 13.5 = 3 / 13.5 and
        // distance 0. The arc's foot is its lowest point (9.5, 2): the same x, 2 / 5 = 0.4 in y
        // and distance 2.
        double first;
    } const cases[] = {{0, {3 / 13.5, 0}, 0}, {1, {3 / 13.5, 0.4}, 2}, {15, {3 / 13.5, 0.4}, 2}};
    auto bag = SegmentAndArc();
    KyrIDrwMarkupable_var markupable(bag.get());
    for (const auto& c : cases) {
        KyrMathPoint2D reference;
        double first = kUnset, second = kUnset;
        EXPECT_EQ(S_OK, markupable->ComputeReferenceData(reference, first, second, {9.5, 0}, kBehavior, kMode, 0,
                                                         c.level))
            << c.level;
        EXPECT_TRUE(Near(c.reference, reference)) << c.level;
        EXPECT_NEAR(c.first, first, 1e-12) << c.level;
    }
}

// Feeds the output of the first call straight into the second, with the same level, since the
// level decides what the distances mean. The points cover both sides of a rail, one past its end,
// and the arc.
TEST_F(BagMarkupTest, ViewPointFromReferenceDataComesBackToThePoint) {
    auto rails = Rails();
    KyrIDrwMarkupable_var onRails(rails.get());
    auto mixed = SegmentAndArc();
    KyrIDrwMarkupable_var onMixed(mixed.get());
    struct {
        KyrIDrwMarkupable* element;
        KyrMathPoint2D point;
        int level;
    } const cases[] = {{onRails.get(), {4, 3}, 1},  {onRails.get(), {12, 3}, 6}, {onRails.get(), {7, -2}, 15},
                       {onMixed.get(), {9.5, 0}, 1}, {onMixed.get(), {9.5, 0}, 6}};
    for (const auto& c : cases) {
        KyrMathPoint2D reference;
        // Zero and not kUnset, because levels below 6 leave the second distance unwritten and it
        // is passed on as it stands.
        double first = 0, second = 0;
        ASSERT_EQ(S_OK,
                  c.element->ComputeReferenceData(reference, first, second, c.point, kBehavior, kMode, 0, c.level));
        KyrMathPoint2D back(-1, -1);
        EXPECT_EQ(S_OK, c.element->ComputeViewPointFromReferenceData(back, reference, first, second, kBehavior, kMode,
                                                                     c.level))
            << c.level;
        EXPECT_TRUE(Near(c.point, back, 1e-9)) << c.level;
    }
}

TEST_F(BagMarkupTest, ReferenceOutsideTheUnitSquareNeedsNoDistance) {
    auto bag = Rails();
    KyrIDrwMarkupable_var markupable(bag.get());
    KyrMathPoint2D view(-1, -1);
    // The reference scales to (12, 5) in the box of the rails, 10 by 10. With both distances 0
    // this succeeds.
    EXPECT_EQ(S_OK, markupable->ComputeViewPointFromReferenceData(view, {1.2, 0.5}, 0, 0, kBehavior, kMode, 1));
    // (12, 5) is as far from both rails, outside both: the first rail met keeps it, on its carrier.
    EXPECT_TRUE(Near({12, 0}, view));
    view = KyrMathPoint2D(-1, -1);
    // The same reference with a distance of 3 is refused, and the view point must stay as it was
    // reset above.
    EXPECT_EQ(E_FAIL, markupable->ComputeViewPointFromReferenceData(view, {1.2, 0.5}, 3, 0, kBehavior, kMode, 1));
    EXPECT_TRUE(Near({-1, -1}, view));
    // The origin counts as outside below level 6 only.
    EXPECT_EQ(E_FAIL, markupable->ComputeViewPointFromReferenceData(view, {0, 0}, 3, 0, kBehavior, kMode, 5));
    // From level 6 the origin is an ordinary foot, the start of the lower rail. Distance 3 is
    // positive, so the point lies below it, at (0, -3).
    EXPECT_EQ(S_OK, markupable->ComputeViewPointFromReferenceData(view, {0, 0}, 3, 0, kBehavior, kMode, 6));
    EXPECT_TRUE(Near({0, -3}, view));
}

TEST_F(BagMarkupTest, KeptElementFindsTheFootAgainOnThePreviousItem) {
    auto bag = Rails();
    KyrIDrwMarkupable_var markupable(bag.get());
    // The previous reference is on the lower rail; the point is nearer the upper one.
    KyrMathPoint2D reference(0.4, 0);
    double first = kUnset, second = kUnset;
    EXPECT_EQ(S_OK, markupable->ComputeReferenceData(reference, first, second, {7, 8}, kBehavior, kMode, 1, 1));
    EXPECT_TRUE(Near({0.7, 0}, reference));
    // With a kept element both distances come back as 0, not as the -8 that separates the point
    // from this rail.
    EXPECT_EQ(0.0, first);
    EXPECT_EQ(0.0, second);
}

TEST_F(BagMarkupTest, MarkupRefusesEmptyBags) {
    auto empty = BagOf(drawing.view.get());
    KyrIDrwMarkupable_var markupable(empty.get());
    KyrMathPoint2D reference(0.5, 0.5), view(-1, -1);
    double first = kUnset, second = kUnset;
    // An empty bag fails both ways and leaves the reference, the view point and the first distance
    // untouched.
    EXPECT_EQ(E_FAIL, markupable->ComputeReferenceData(reference, first, second, {1, 1}, kBehavior, kMode, 0, 6));
    EXPECT_EQ(E_FAIL, markupable->ComputeViewPointFromReferenceData(view, reference, 0, 0, kBehavior, kMode, 6));
    EXPECT_TRUE(Near({0.5, 0.5}, reference));
    EXPECT_TRUE(Near({-1, -1}, view));
    EXPECT_EQ(kUnset, first);
    // No characteristic points, on an empty bag or not: nothing is appended to what the caller holds.
    for (const KyrIDrwMarkupable_var& bag : {markupable, KyrIDrwMarkupable_var(Rails().get())}) {
        KyrListValKyrMathPoint2D characteristic;
        // One point put in first shows both that nothing is added and that the caller's list is
        // not cleared.
        characteristic.Append(KyrMathPoint2D(-1, -1));
        EXPECT_EQ(E_NOTIMPL, bag->GetCharacteristicPoints(0, characteristic));
        EXPECT_EQ(1, characteristic.Size());
    }

    // A bag whose items take no point: no item taken is a failed check.
    auto blind = Segment({0, 0}, {10, 0});
    // The bag is not empty here, so it gets past the E_FAIL of an empty one and fails later, when
    // no item accepts the point.
    blind->noProjection = true;
    auto unusable = BagOf(drawing.view.get(), blind);
    KyrIDrwMarkupable_var onUnusable(unusable.get());
    EXPECT_EQ(E_UNEXPECTED,
              onUnusable->ComputeReferenceData(reference, first, second, {1, 1}, kBehavior, kMode, 0, 6));
    // Compares the whole list, so exactly one report with this text and source is allowed.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kMarkupSource}}), Checks());
    EXPECT_TRUE(Near({0.5, 0.5}, reference));
}

TEST_F(BagMarkupTest, OrientationsOfASegment) {
    auto bag = BagOf(drawing.view.get(), Segment({0, 0}, {10, 0}));
    KyrIDrwOrientable_var orientable(bag.get());
    ASSERT_TRUE(orientable);
    struct {
        double angle;
        // The expected direction is (-cos, -sin) of the angle for this segment along x: 90 degrees
        // gives (0, -1) and 180 gives (1, 0).
        KyrMathPoint2D direction;
    } const cases[] = {{0, {-1, 0}}, {90, {0, -1}}, {180, {1, 0}}};
    for (const auto& c : cases) {
        KyrRawCollPV points, directions;
        EXPECT_EQ(1, orientable->ComputeOrientation({5, 2}, c.angle, points, directions, 0, 1));
        // Stops the test before the entries are read. They come in a fixed order, counted from 1:
        // the foot of (5, 2), then the two ends of the segment.
        ASSERT_EQ(3, points.Size());
        ASSERT_EQ(1, directions.Size());
        EXPECT_TRUE(Near({5, 0}, *static_cast<KyrMathPoint2D*>(points[1])));
        EXPECT_TRUE(Near({0, 0}, *static_cast<KyrMathPoint2D*>(points[2])));
        EXPECT_TRUE(Near({10, 0}, *static_cast<KyrMathPoint2D*>(points[3])));
        auto* direction = static_cast<KyrMathDirection2D*>(directions[1]);
        EXPECT_NEAR(c.direction.GetX(), direction->GetX(), 1e-12) << c.angle;
        EXPECT_NEAR(c.direction.GetY(), direction->GetY(), 1e-12) << c.angle;
        // The collections hold untyped pointers to objects the caller must delete, so each is cast
        // back to its real type first: points in one, directions in the other.
        for (int i = 1; i <= 3; ++i) delete static_cast<KyrMathPoint2D*>(points[i]);
        delete direction;
    }
    EXPECT_EQ(S_OK, orientable->HasOwnOrientation());
    EXPECT_EQ(S_OK, orientable->ResetOrientation());
}

TEST_F(BagMarkupTest, OrientationOutsideAnArcAnswers2AndNoneWithoutItems) {
    auto bag = BagOf(drawing.view.get(), Arc({0, 0}, 10, 0, 90));
    KyrIDrwOrientable_var orientable(bag.get());
    KyrRawCollPV points, directions;
    // The arc covers 0 to 90 degrees and (10, -5) lies below its start, outside that range. The
    // answer is then 2 where the segment above gave 1, still with three points.
    EXPECT_EQ(2, orientable->ComputeOrientation({10, -5}, 0, points, directions, 0, 1));
    EXPECT_EQ(3, points.Size());
    for (int i = 1; i <= points.Size(); ++i) delete static_cast<KyrMathPoint2D*>(points[i]);
    for (int i = 1; i <= directions.Size(); ++i) delete static_cast<KyrMathDirection2D*>(directions[i]);

    auto empty = BagOf(drawing.view.get());
    KyrIDrwOrientable_var onEmpty(empty.get());
    KyrRawCollPV none, noDirections;
    // Without items the answer is 0 and both collections stay empty, so there is nothing to
    // delete.
    EXPECT_EQ(0, onEmpty->ComputeOrientation({0, 0}, 0, none, noDirections, 0, 1));
    EXPECT_EQ(0, none.Size());
    EXPECT_EQ(0, noDirections.Size());
}

TEST_F(BagMarkupTest, DetailCalloutKeepsThePointAsItIs) {
    KyrISpecObject_var callout = drawing.Instanciate("DrwDetailCallout");
    ASSERT_TRUE(callout);
    KyrIDrwMarkupable_var markupable(callout.get());
    ASSERT_TRUE(markupable);
    KyrMathPoint2D local, view, reference;
    double distance = kUnset, first = kUnset, second = kUnset;
    // The local point is the view point itself, and the distance is not written.
    EXPECT_EQ(S_OK, markupable->ComputeLocalPoint(local, distance, {3, 4}, kBehavior, kMode, 0, 1));
    EXPECT_TRUE(Near({3, 4}, local));
    EXPECT_EQ(kUnset, distance);
    // The distance of 2.0 is ignored on the way back: (5, 6) stays (5, 6).
    EXPECT_EQ(S_OK, markupable->ComputeViewPoint(view, {5, 6}, 2.0, kBehavior, kMode, 1));
    EXPECT_TRUE(Near({5, 6}, view));
    EXPECT_EQ(S_OK, markupable->ComputeReferenceData(reference, first, second, {7, 8}, kBehavior, kMode, 0, 1));
    // The reference is the raw point too, not a fraction of a box as for a bag.
    EXPECT_TRUE(Near({7, 8}, reference));
    KyrListValKyrMathPoint2D characteristic;
    // E_FAIL here, where a bag answers E_NOTIMPL; callers that compare codes see a difference.
    EXPECT_EQ(E_FAIL, markupable->GetCharacteristicPoints(0, characteristic));
    EXPECT_EQ(0, characteristic.Size());

    KyrIDrwOrientable_var orientable(callout.get());
    ASSERT_TRUE(orientable);
    KyrRawCollPV points, directions;
    EXPECT_EQ(S_OK, orientable->HasOwnOrientation());
    // Succeeds without adding points, so a caller must look at the size before reading any. S_OK
    // is 0, the same number an empty bag answers.
    EXPECT_EQ(S_OK, orientable->ComputeOrientation({1, 1}, 30, points, directions, 0, 1));
    EXPECT_EQ(S_OK, orientable->ResetOrientation());
    EXPECT_EQ(0, points.Size());
}

TEST_F(BagMarkupTest, BagIsAnElementOfItsView) {
    auto bag = Rails();
    KyrIDrwEltInView_var inView(bag.get());
    ASSERT_TRUE(inView);
    KyrIView_var view = inView->GetView();
    ASSERT_TRUE(view);
    // Asks the objects whether they are the same, since handles on different interfaces of one
    // object may hold different addresses.
    EXPECT_TRUE(view->IsEqual(drawing.view.get()));
    // As annotations see it, the bag is in its view's context.
    KyrIAnnEltInContext_var inContext(bag.get());
    ASSERT_TRUE(inContext);
    KyrIAnn2DPresentationContext_var context;
    EXPECT_EQ(S_OK, inContext->GetPresentationContext(context));
    EXPECT_TRUE(context->IsEqual(drawing.view.get()));

    // Emptying the bag also takes away its view. The handle queried before stays usable and
    // answers null, without a failed check.
    bag->EmptyBag();
    EXPECT_FALSE(inView->GetView());
    EXPECT_TRUE(Checks().empty());
}
}  // namespace

namespace {
// An axis line feature whose 2D lines are the ones given.
class TestAxisLine2D : public KyrSpecObject, public KyrIDrwAxisLine {
public:
    // The late type "DrwAxisLine" is what brings in the markup interface the tests ask for.
    explicit TestAxisLine2D(std::vector<KyrMathLine2D> lines) : KyrSpecObject("DrwAxisLine", "Axis"), lines(lines) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        // The class has several bases, so the cast must pick the part for the requested interface:
        // the pointer leaves as void* and no later conversion can correct it. Other identifiers go
        // on to the base class.
        if (iid == IID_KyrIDrwAxisLine) return static_cast<KyrIDrwAxisLine*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT Get2DLines(KyrRawCollPV& answer, KyrRawColldouble& starts, KyrRawColldouble& ends) override {
        for (const KyrMathLine2D& line : lines) {
            // Hands out new copies that the caller has to delete. The three collections grow
            // together, so one index finds a line, its start and its end.
            answer.Append(new KyrMathLine2D(line));
            starts.Append(0.0);
            ends.Append(1.0);
        }
        return S_OK;
    }
    std::vector<KyrMathLine2D> lines;
};

// An axis line feature that is also a 2D curve, whose end points are the ones given, read with the status given.
class TestAxisCurve : public KyrSpecObject, public KyrIDrwAxisLine, public IDMCurve2D {
public:
    TestAxisCurve(KyrMathPoint2D start, KyrMathPoint2D end, HRESULT status)
        : KyrSpecObject("DrwAxisLine", "Axis"), start(start), end(end), status(status) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwAxisLine) return static_cast<KyrIDrwAxisLine*>(this);
        if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT GetParamExtremities(double& first, double& last) override {
        first = 0;
        last = 1;
        return S_OK;
    }
    HRESULT GetEndPoints(KyrMathPoint2D& first, KyrMathPoint2D& last) override {
        // Only a failing status leaves the end points unwritten. S_FALSE passes FAILED as a
        // success, so the points are given and the status is returned with them.
        if (FAILED(status)) return status;
        first = start;
        last = end;
        return status;
    }
    KyrMathPoint2D start, end;
    HRESULT status;
};

TEST_F(BagMarkupTest, AxisLineCharacteristicPointsAreItsEndsAndMidpoint) {
    struct {
        const char* name;
        KyrMathPoint2D start, end;
        HRESULT status;
        // Points expected after the one already in the list: start, middle, end. For (6, -1) to
        // (-2, 3) the middle is ((6 - 2) / 2, (-1 + 3) / 2) = (2, 1). A line of one point gives it
        // three times, and a failed read gives nothing.
        std::vector<KyrMathPoint2D> appended;
    } const cases[] = {
        {"a slanted line", {0, 0}, {4, 2}, S_OK, {{0, 0}, {2, 1}, {4, 2}}},
        {"a line running back", {6, -1}, {-2, 3}, S_OK, {{6, -1}, {2, 1}, {-2, 3}}},
        {"a line of one point", {1, 1}, {1, 1}, S_OK, {{1, 1}, {1, 1}, {1, 1}}},
        {"ends read with S_FALSE", {0, 2}, {2, 2}, S_FALSE, {{0, 2}, {1, 2}, {2, 2}}},
        {"ends that cannot be read", {0, 0}, {4, 2}, E_FAIL, {}},
        {"a curve that gives no ends", {0, 0}, {4, 2}, E_NOTIMPL, {}},
    };
    for (const auto& c : cases) {
        auto axis = KyrAdopt(new TestAxisCurve(c.start, c.end, c.status));
        // Queried through the feature base, one of three bases of the class.
        KyrIDrwMarkupable_var markupable(static_cast<KyrSpecObject*>(axis.get()));
        ASSERT_TRUE(markupable) << c.name;
        // Appended after what the caller holds.
        KyrListValKyrMathPoint2D points;
        points.Append(KyrMathPoint2D(-9, -9));
        // The status of GetEndPoints comes through unchanged, S_FALSE and E_NOTIMPL included.
        EXPECT_EQ(c.status, markupable->GetCharacteristicPoints(0, points)) << c.name;
        ASSERT_EQ(1 + static_cast<int>(c.appended.size()), points.Size()) << c.name;
        EXPECT_TRUE(Near({-9, -9}, points[1])) << c.name;
        // The list counts from 1 and its first place is taken, so expected point 0 is at index 2.
        for (size_t i = 0; i < c.appended.size(); ++i)
            EXPECT_TRUE(Near(c.appended[i], points[static_cast<int>(i) + 2])) << c.name << " point " << i + 1;
    }
    // An axis line that is no curve has none.
    auto plain = KyrAdopt(new TestAxisLine2D({KyrMathLine2D({0, 1}, {2, 0})}));
    KyrIDrwMarkupable_var onPlain(static_cast<KyrSpecObject*>(plain.get()));
    KyrListValKyrMathPoint2D none;
    EXPECT_EQ(E_FAIL, onPlain->GetCharacteristicPoints(0, none));
    EXPECT_EQ(0, none.Size());
}

TEST_F(BagMarkupTest, AxisLineKeepsTheFootOnItsOneLine) {
    // A line is given by a point and a direction: y = 1 and x = 3. The direction (2, 0) is not of
    // unit length, which the expected distance of 4 must not show.
    const KyrMathLine2D horizontal({0, 1}, {2, 0}), upright({3, 0}, {0, 1});
    struct {
        const char* name;
        std::vector<KyrMathLine2D> lines;
        KyrAssProjectingMode mode;
        HRESULT answer;
        // Only mode 0 writes, and only with exactly one line. Modes 1 and 2 answer S_OK and write
        // nothing, whatever the number of lines, so success alone does not mean there is a point.
        bool written;
    } const cases[] = {
        {"one line, mode 0", {horizontal}, KyrAssProjectingNone, S_OK, true},
        {"one line, mode 1", {horizontal}, KyrAssProjectingOnElement, S_OK, false},
        {"one line, mode 2", {horizontal}, KyrAssProjectingLocal, S_OK, false},
        {"one line, mode 3", {horizontal}, KyrAssProjectingEdges, E_FAIL, false},
        {"two lines, mode 0", {horizontal, upright}, KyrAssProjectingNone, E_FAIL, false},
        {"two lines, mode 1", {horizontal, upright}, KyrAssProjectingOnElement, S_OK, false},
        {"two lines, mode 2", {horizontal, upright}, KyrAssProjectingLocal, S_OK, false},
        {"no line, mode 0", {}, KyrAssProjectingNone, E_FAIL, false},
    };
    for (const auto& c : cases) {
        auto axis = KyrAdopt(new TestAxisLine2D(c.lines));
        KyrIDrwMarkupable_var markupable(static_cast<KyrSpecObject*>(axis.get()));
        ASSERT_TRUE(markupable) << c.name;
        KyrMathPoint2D local(-1, -1), view(-1, -1);
        double distance = kUnset;
        EXPECT_EQ(c.answer, markupable->ComputeLocalPoint(local, distance, {4, 5}, kBehavior, c.mode, 0, 1)) << c.name;
        EXPECT_EQ(c.answer, markupable->ComputeViewPoint(view, {7, -2}, 3.0, kBehavior, c.mode, 1)) << c.name;
        if (c.written) {
            // The foot of (4, 5) on y = 1 is (4, 1), at distance 5 - 1 = 4. It lies past the end
            // parameter 1.0, so it is not clamped to the line's extent.
            EXPECT_TRUE(Near({4, 1}, local)) << c.name;
            EXPECT_DOUBLE_EQ(4.0, distance) << c.name;
            // On the way back (7, -2) is put on the line and the distance of 3.0 is not applied.
            EXPECT_TRUE(Near({7, 1}, view)) << c.name;
        } else {
            EXPECT_TRUE(Near({-1, -1}, local)) << c.name;
            EXPECT_EQ(kUnset, distance) << c.name;
            EXPECT_TRUE(Near({-1, -1}, view)) << c.name;
        }
    }
    // A feature of the late type that is no axis line.
    auto plain = KyrAdopt(new KyrSpecObject("DrwAxisLine", "Plain"));
    KyrIDrwMarkupable_var onPlain(plain.get());
    ASSERT_TRUE(onPlain);
    KyrMathPoint2D local;
    double distance = 0;
    EXPECT_EQ(E_FAIL, onPlain->ComputeLocalPoint(local, distance, {4, 5}, kBehavior, KyrAssProjectingNone, 0, 1));
}
}  // namespace
