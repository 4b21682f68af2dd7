// A bag of draw items: its items, view and box, its local frame, and the services that project a view point
// onto its items, take the one the point belongs to and tell where on it the point falls.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BagSupport.h"
#include "KyrDibTolerances.h"
#include "KyrDrwBagOfItemsServices.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\DRWMARKUP.m\\src\\KyrDrwBagOfItemsServices";

using Items = std::vector<KyrSmartPtr<KyrDrawItemStandIn>>;

class BagOfItemsTest : public VelmoraTest {
protected:
    KyrSmartPtr<KyrDrwBagOfItems> Bag(const Items& items) {
        auto bag = KyrAdopt(new KyrDrwBagOfItems(drawing.view.get()));
        for (const auto& item : items) bag->AddItem(KyrIDrawItem_var(item.get()));
        return bag;
    }
    TestDrawing drawing;
};

TEST_F(BagOfItemsTest, KeepsItsItemsInOrderAndForgetsItsViewWhenEmptied) {
    auto first = Segment({0, 0}, {10, 0});
    auto second = Point({3, 4});
    auto bag = Bag({first, second, first});
    bag->AddItem(nullptr);

    ASSERT_EQ(4, bag->GetNumberOfItems());
    EXPECT_EQ(first.get(), static_cast<KyrDrawItemStandIn*>(bag->GetItem(1).get()));
    EXPECT_EQ(second.get(), static_cast<KyrDrawItemStandIn*>(bag->GetItem(2).get()));
    EXPECT_EQ(first.get(), static_cast<KyrDrawItemStandIn*>(bag->GetItem(3).get()));
    EXPECT_FALSE(bag->GetItem(4));
    EXPECT_FALSE(bag->GetItem(0));
    EXPECT_FALSE(bag->GetItem(5));

    KyrListValKyrIDrawItem_var copy = bag->GetItemList();
    copy.Append(KyrIDrawItem_var(second.get()));
    EXPECT_EQ(4, bag->GetNumberOfItems());

    EXPECT_TRUE(bag->GetReferenceView()->IsEqual(drawing.view.get()));
    bag->EmptyBag();
    EXPECT_EQ(0, bag->GetNumberOfItems());
    EXPECT_FALSE(bag->GetReferenceView());
    EXPECT_TRUE(bag->GetBoundingBox().IsEmpty());
}

TEST_F(BagOfItemsTest, BoxUnitesTheBoxesOfItsItems) {
    auto bag = Bag({Segment({0, 0}, {10, 0}), Arc({20, 0}, 5, 0, 180), Point({-3, -2})});
    bag->AddItem(nullptr);
    const KyrMathBox2D box = bag->GetBoundingBox();
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_TRUE(Near({-3, -2}, box.GetLow(), 1e-9));
    EXPECT_TRUE(Near({25, 5}, box.GetHigh(), 1e-9));
}

TEST_F(BagOfItemsTest, LocalFrameIsTheBoxAsTheUnitSquare) {
    auto bag = Bag({Segment({10, 20}, {30, 60})});
    KyrMathPoint2D local, view;
    ASSERT_EQ(S_OK, bag->ComputeLocalCoordinates({15, 50}, local));
    EXPECT_TRUE(Near({0.25, 0.75}, local));
    ASSERT_EQ(S_OK, bag->ComputeViewCoordinates({0.25, 0.75}, view));
    EXPECT_TRUE(Near({15, 50}, view));
    ASSERT_EQ(S_OK, bag->ComputeViewCoordinates({1.5, -1}, view));
    EXPECT_TRUE(Near({40, -20}, view));
    // Within the drafting tolerance of the lower corner a coordinate is 0.
    ASSERT_EQ(S_OK, bag->ComputeLocalCoordinates({10 + 1e-7, 20 - 1e-7}, local));
    EXPECT_EQ(0.0, local.GetX());
    EXPECT_EQ(0.0, local.GetY());

    // A box of no width: every local x is 0, and local to view gives its xmin.
    auto upright = Bag({Segment({5, 0}, {5, 10})});
    ASSERT_EQ(S_OK, upright->ComputeLocalCoordinates({8, 5}, local));
    EXPECT_TRUE(Near({0, 0.5}, local));
    ASSERT_EQ(S_OK, upright->ComputeViewCoordinates({0.7, 0.5}, view));
    EXPECT_TRUE(Near({5, 5}, view));

    auto empty = Bag({});
    local = KyrMathPoint2D(7, 7);
    EXPECT_EQ(E_FAIL, empty->ComputeLocalCoordinates({1, 1}, local));
    EXPECT_EQ(E_FAIL, empty->ComputeViewCoordinates({1, 1}, local));
    EXPECT_TRUE(Near({7, 7}, local));
}

struct ProjectionCase {
    std::string name;
    std::function<Items()> items;
    KyrMathPoint2D point;
    unsigned char mode;
    int level;
    HRESULT status;
    int taken;  // position of the item taken, 0 for none
    KyrMathPoint2D projected;
};

std::ostream& operator<<(std::ostream& out, const ProjectionCase& c) {
    return out << c.name;
}

class BagProjectionTest : public BagOfItemsTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(BagProjectionTest, TakesTheItemThePointBelongsTo) {
    const ProjectionCase& c = GetParam();
    Items items = c.items();
    auto bag = Bag(items);
    const KyrMathPoint2D untouched(-77, -77);
    KyrMathPoint2D projected = untouched, first = untouched, last = untouched;
    KyrMathVector2D normal(-77, -77);
    KyrIDrawItem_var item;
    EXPECT_EQ(c.status, KyrDrwBagOfItemsServices::ComputeProjection(c.point, bag.get(), c.mode, c.level, 0,
                                                                    projected, normal, first, last, item));
    if (c.taken == 0) {
        EXPECT_FALSE(item);
        EXPECT_TRUE(Near(untouched, projected));
        EXPECT_TRUE(Near(untouched, first));
        return;
    }
    ASSERT_TRUE(item);
    EXPECT_EQ(items[c.taken - 1].get(), static_cast<KyrDrawItemStandIn*>(item.get()));
    EXPECT_TRUE(Near(c.projected, projected, 1e-6));
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, BagProjectionTest,
    ::testing::Values(
        // A segment always sets S_OK: beyond its end the foot is on its carrier.
        ProjectionCase{"SegmentBeyondItsEnd", [] { return Items{Segment({0, 0}, {10, 0})}; }, {12, 3}, 1, 1, S_OK, 1,
                       {12, 0}},
        // An arc whose projection falls beyond its end is still taken, with S_FALSE.
        ProjectionCase{"ArcBeyondItsEnd", [] { return Items{Arc({0, 0}, 10, 0, 90)}; }, {10, -5}, 1, 1, S_FALSE, 1,
                       {8.94427191, -4.47213595}},
        // From level 6 a point competes, but the first segment replaces it whatever their distances.
        ProjectionCase{"SegmentReplacesPointAtLevel6",
                       [] { return Items{Point({0, 1}), Segment({0, -10}, {10, -10})}; }, {0, 0.5}, 1, 6, S_OK, 2,
                       {0, -10}},
        // A curve the point falls inside of, met before a segment, stays taken in both modes.
        ProjectionCase{"InsideCurveBeforeSegmentStaysInsideFirst",
                       [] { return Items{Arc({0, 0}, 10, 0, 180), Segment({-5, 14}, {5, 14})}; }, {0, 11}, 1, 1, S_OK,
                       1, {0, 10}},
        ProjectionCase{"InsideCurveBeforeSegmentStaysNearest",
                       [] { return Items{Arc({0, 0}, 10, 0, 180), Segment({-5, 14}, {5, 14})}; }, {0, 11}, 0, 1, S_OK,
                       1, {0, 10}},
        // Both outside: the segment replaces the curve.
        ProjectionCase{"SegmentReplacesOutsideCurve",
                       [] { return Items{Arc({0, 0}, 10, 0, 90), Segment({20, 0}, {30, 0})}; }, {10, -5}, 1, 1, S_OK,
                       2, {10, 0}},
        // Two curves the point falls inside of at the same distance: the later one.
        ProjectionCase{"LaterOfTwoInsideCurvesInsideFirst",
                       [] { return Items{Arc({0, 0}, 10, 0, 180), Arc({0, 22}, 10, 180, 360)}; }, {0, 11}, 1, 1, S_OK,
                       2, {0, 12}},
        ProjectionCase{"LaterOfTwoInsideCurvesNearest",
                       [] { return Items{Arc({0, 0}, 10, 0, 180), Arc({0, 22}, 10, 180, 360)}; }, {0, 11}, 0, 1, S_OK,
                       2, {0, 12}},
        // Two points at the same distance: from level 6 the first stays; below it every point is taken.
        ProjectionCase{"FirstOfTwoPointsAtLevel6", [] { return Items{Point({0, 1}), Point({0, -1})}; }, {0, 0}, 1, 6,
                       S_OK, 1, {0, 1}},
        ProjectionCase{"LastOfTwoPointsAtLevel5", [] { return Items{Point({0, 1}), Point({0, -1})}; }, {0, 0}, 1, 5,
                       S_OK, 2, {0, -1}},
        // Below level 6 a point never becomes the best: a later curve competes with the curve before it.
        ProjectionCase{"PointBetweenCurvesAtLevel5",
                       [] { return Items{Arc({0, 0}, 10, 0, 180), Point({50, 50}), Arc({0, 0}, 14, 0, 180)}; },
                       {0, 11}, 1, 5, S_OK, 2, {50, 50}},
        ProjectionCase{"PointBetweenCurvesAtLevel6",
                       [] { return Items{Arc({0, 0}, 10, 0, 180), Point({50, 50}), Arc({0, 0}, 14, 0, 180)}; },
                       {0, 11}, 1, 6, S_OK, 1, {0, 10}},
        // The modes differ: an inside curve farther than an outside segment is taken only inside-first.
        ProjectionCase{"InsideFirstPrefersInsideCurve",
                       [] { return Items{Segment({10, 0}, {20, 0}), Arc({9.5, 5}, 3, 180, 360)}; }, {9.5, 0}, 1, 1,
                       S_OK, 2, {9.5, 2}},
        ProjectionCase{"NearestKeepsNearerSegment",
                       [] { return Items{Segment({10, 0}, {20, 0}), Arc({9.5, 5}, 3, 180, 360)}; }, {9.5, 0}, 0, 1,
                       S_OK, 1, {9.5, 0}},
        // A curve that gives no parameter is passed over.
        ProjectionCase{"CurveWithoutParameterIsSkipped",
                       [] {
                           auto blind = Segment({0, 0}, {10, 0});
                           blind->noProjection = true;
                           return Items{blind};
                       },
                       {5, 1}, 1, 1, E_FAIL, 0, {}},
        ProjectionCase{"CurveWithoutParameterBeforeOther",
                       [] {
                           auto blind = Segment({0, 0}, {10, 0});
                           blind->noProjection = true;
                           return Items{blind, Segment({0, 5}, {10, 5})};
                       },
                       {5, 1}, 1, 1, S_OK, 2, {5, 5}},
        // An item of no 2D geometry is passed over silently; a non-finite point takes nothing.
        ProjectionCase{"ItemWithoutGeometryIsSkipped",
                       [] { return Items{KyrAdopt(new KyrDrawItemStandIn("KyrEarlyGenItem"))}; }, {5, 1}, 1, 1, E_FAIL,
                       0, {}},
        ProjectionCase{"NonFinitePointTakesNothing",
                       [] { return Items{Segment({0, 0}, {10, 0}), Point({1, 1}), Arc({0, 0}, 3, 0, 90)}; },
                       {kNaN, 1}, 1, 6, E_FAIL, 0, {}}),
    [](const ::testing::TestParamInfo<ProjectionCase>& info) { return info.param.name; });

TEST_F(BagOfItemsTest, ProjectionReportsItsItemsAndNormal) {
    auto segment = Segment({0, 0}, {10, 0});
    auto bag = Bag({segment});
    KyrMathPoint2D projected, first, last;
    KyrMathVector2D normal;
    KyrIDrawItem_var item;
    ASSERT_EQ(S_OK, KyrDrwBagOfItemsServices::ComputeProjection({4, 2}, bag.get(), 1, 1, 0, projected, normal, first,
                                                                last, item));
    EXPECT_TRUE(Near({0, 0}, first));
    EXPECT_TRUE(Near({10, 0}, last));
    EXPECT_DOUBLE_EQ(0.0, normal.GetX());
    EXPECT_DOUBLE_EQ(-1.0, normal.GetY());

    auto point = Point({3, 3});
    auto points = Bag({point});
    ASSERT_EQ(S_OK, KyrDrwBagOfItemsServices::ComputeProjection({4, 2}, points.get(), 1, 6, 0, projected, normal,
                                                                first, last, item));
    EXPECT_TRUE(Near({3, 3}, projected));
    EXPECT_TRUE(Near({3, 3}, first));
    EXPECT_TRUE(Near({3, 3}, last));
    EXPECT_DOUBLE_EQ(1.0, normal.GetX());
    EXPECT_DOUBLE_EQ(0.0, normal.GetY());
}

TEST_F(BagOfItemsTest, ProjectionRefusesMissingBagsAndSkipsNullItems) {
    KyrMathPoint2D projected, first, last;
    KyrMathVector2D normal;
    KyrIDrawItem_var item;
    EXPECT_EQ(E_UNEXPECTED, KyrDrwBagOfItemsServices::ComputeProjection({0, 0}, nullptr, 1, 1, 0, projected, normal,
                                                                        first, last, item));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
    ClearChecks();

    auto empty = Bag({});
    EXPECT_EQ(E_FAIL, KyrDrwBagOfItemsServices::ComputeProjection({0, 0}, empty.get(), 1, 1, 0, projected, normal,
                                                                  first, last, item));
    EXPECT_FALSE(item);
    EXPECT_TRUE(Checks().empty());

    auto segment = Segment({0, 0}, {10, 0});
    auto bag = Bag({});
    bag->AddItem(nullptr);
    bag->AddItem(KyrIDrawItem_var(segment.get()));
    EXPECT_EQ(S_OK, KyrDrwBagOfItemsServices::ComputeProjection({5, 1}, bag.get(), 1, 1, 0, projected, normal, first,
                                                                last, item));
    EXPECT_EQ(segment.get(), static_cast<KyrDrawItemStandIn*>(item.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

// The drafting tolerances are read at each call: a setting changed between two searches of the same bag changes
// which item the second one takes, and where a local coordinate snaps to the box's corner.
TEST_F(BagOfItemsTest, ToleranceSetBetweenTwoSearchesRulesTheSecond) {
    const KyrMathPoint2D at(0, 0);
    // Points at level 6: the later one, 0.9 away, replaces the one 1 away only when 0.9 < 1 - t.
    auto farPoint = Point({0, 1});
    auto nearPoint = Point({0.9, 0});
    auto points = Bag({farPoint, nearPoint});
    // Segments in the inside-first mode: the later one, 1.3 away, replaces the one 1 away only when 1.3 < 1 + t.
    auto below = Segment({-5, -1}, {5, -1});
    auto above = Segment({-5, 1.3}, {5, 1.3});
    auto segments = Bag({below, above});
    struct Search {
        const char* what;
        KyrDrwBagOfItems* bag;
        unsigned char mode;
        int level;
        double tolerance;  // of type 1; 0 for the host's own
        KyrDrawItemStandIn* taken;
    };
    const double own = KyrDibTolerances::GetTolerance(1);
    ASSERT_LT(own, 0.1);
    const Search searches[] = {
        {"points, the host's tolerance", points.get(), 0, 6, 0, nearPoint.get()},
        {"points, tolerance 0.5", points.get(), 0, 6, 0.5, farPoint.get()},
        {"points, tolerance 0.05", points.get(), 0, 6, 0.05, nearPoint.get()},
        {"segments, the host's tolerance", segments.get(), 1, 1, 0, below.get()},
        {"segments, tolerance 0.5", segments.get(), 1, 1, 0.5, above.get()},
        {"segments, tolerance 0.2", segments.get(), 1, 1, 0.2, below.get()},
    };
    for (const Search& s : searches) {
        KyrDibTolerances::SetTolerance(1, s.tolerance > 0 ? s.tolerance : own);
        KyrMathPoint2D projected, first, last;
        KyrMathVector2D normal;
        KyrIDrawItem_var item;
        ASSERT_EQ(S_OK, KyrDrwBagOfItemsServices::ComputeProjection(at, s.bag, s.mode, s.level, 0, projected,
                                                                    normal, first, last, item))
            << s.what;
        EXPECT_EQ(s.taken, static_cast<KyrDrawItemStandIn*>(item.get())) << s.what;
        // The bag's own search, in its inside-first mode, runs the same projection.
        if (s.mode == 1) {
            KyrBaseUnknown* result = nullptr;
            ASSERT_EQ(S_OK, s.bag->GetObjectFromPoint(at, 0, 0.0, s.level, &result)) << s.what;
            EXPECT_TRUE(result->IsEqual(s.taken)) << s.what;
            result->Release();
        }
    }

    // Type 3: a view point 0.05 right of the box's corner is 0.05 / 10 across, or on the corner once the
    // tolerance is 0.1.
    auto square = Bag({Segment({0, 0}, {10, 10})});
    KyrMathPoint2D local;
    ASSERT_EQ(S_OK, square->ComputeLocalCoordinates({0.05, 5}, local));
    EXPECT_TRUE(Near({0.005, 0.5}, local, 1e-12));
    KyrDibTolerances::SetTolerance(3, 0.1);
    ASSERT_EQ(S_OK, square->ComputeLocalCoordinates({0.05, 5}, local));
    EXPECT_TRUE(Near({0, 0.5}, local, 1e-12));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BagOfItemsTest, ObjectFromPointIsTheItemTaken) {
    auto near = Segment({0, 0}, {10, 0});
    auto far = Segment({0, 10}, {10, 10});
    auto bag = Bag({near, far});
    KyrBaseUnknown* result = nullptr;
    ASSERT_EQ(S_OK, bag->GetObjectFromPoint({5, 8}, 0, 0.0, 1, &result));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsEqual(far.get()));
    result->Release();

    // A local point is turned into view coordinates first.
    ASSERT_EQ(S_OK, bag->GetObjectFromPoint({0.5, 0.1}, 1, 0.0, 1, &result));
    EXPECT_TRUE(result->IsEqual(near.get()));
    result->Release();

    // With an offset the nearest item is taken: the outside segment near the point, not the farther arc.
    auto mixed = Bag({Segment({10, 0}, {20, 0}), Arc({9.5, 5}, 3, 180, 360)});
    KyrMathPoint2D local;
    ASSERT_EQ(S_OK, mixed->ComputeLocalCoordinates({9.5, 0}, local));
    ASSERT_EQ(S_OK, mixed->GetObjectFromPoint(local, 1, 0.0, 1, &result));
    EXPECT_TRUE(result->IsEqual(mixed->GetItem(2).get()));
    result->Release();
    ASSERT_EQ(S_OK, mixed->GetObjectFromPoint(local, 1, 2.0, 1, &result));
    EXPECT_TRUE(result->IsEqual(mixed->GetItem(1).get()));
    result->Release();
}

TEST_F(BagOfItemsTest, ObjectFromPointRefusesWhatItCannotUse) {
    auto empty = Bag({});
    KyrBaseUnknown* result = reinterpret_cast<KyrBaseUnknown*>(0x1);
    EXPECT_EQ(E_FAIL, empty->GetObjectFromPoint({0, 0}, 0, 0.0, 1, &result));
    EXPECT_EQ(nullptr, result);
    result = reinterpret_cast<KyrBaseUnknown*>(0x1);
    EXPECT_EQ(E_FAIL, empty->GetObjectFromPoint({0, 0}, 1, 0.0, 1, &result));
    EXPECT_EQ(nullptr, result);
    EXPECT_TRUE(Checks().empty());

    EXPECT_EQ(E_UNEXPECTED, empty->GetObjectFromPoint({0, 0}, 0, 0.0, 1, nullptr));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwBagOfItemsServices::GetObjectFromPoint(nullptr, {0, 0}, 0, 0.0, 1, &result));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}, {"ON POINTER ", "NULL handler", kSource}}),
              Checks());
}

TEST_F(BagOfItemsTest, ExactProjectionClampsIntoTheItem) {
    KyrMathPoint2D projected;
    KyrMathVector2D normal;
    // Beyond the end of an arc, nearer round the circle to its start: the start.
    ASSERT_EQ(S_OK, KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(KyrIDrawItem_var(Arc({0, 0}, 10, 0, 90).get()),
                                                                        {10, -5}, projected, normal));
    EXPECT_TRUE(Near({10, 0}, projected));
    EXPECT_NEAR(1.0, normal.GetX(), 1e-12);
    EXPECT_NEAR(0.0, normal.GetY(), 1e-12);
    // Nearer to its end: the end.
    ASSERT_EQ(S_OK, KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(KyrIDrawItem_var(Arc({0, 0}, 10, 0, 90).get()),
                                                                        {-5, 10}, projected, normal));
    EXPECT_TRUE(Near({0, 10}, projected));
    ASSERT_EQ(S_OK, KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(
                        KyrIDrawItem_var(Segment({0, 0}, {10, 0}).get()), {12, 3}, projected, normal));
    EXPECT_TRUE(Near({10, 0}, projected));
    ASSERT_EQ(S_OK, KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(KyrIDrawItem_var(Point({2, 2}).get()),
                                                                        {12, 3}, projected, normal));
    EXPECT_TRUE(Near({2, 2}, projected));
    EXPECT_EQ(1.0, normal.GetX());
    EXPECT_TRUE(Checks().empty());

    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(nullptr, {0, 0}, projected, normal));
    auto bare = KyrAdopt(new KyrDrawItemStandIn("KyrEarlyGenItem"));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(KyrIDrawItem_var(bare.get()), {0, 0},
                                                                                 projected, normal));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}, {"ON POINTER ", "", kSource}}),
              Checks());
}

TEST_F(BagOfItemsTest, ParameterOnACircleIsBroughtIntoOneTurn) {
    auto arc = Arc({0, 0}, 10, 90, 180);
    IDMCurve2D_var curve(arc.get());
    double s = 0, e = 0;
    ASSERT_EQ(S_OK, curve->GetParamExtremities(s, e));
    const double inside[2] = {-10, 10};
    EXPECT_NEAR(s + KyrPI / 4 * 10, KyrDrwBagOfItemsServices::ComputeParamAtPoint(curve, inside), 1e-9);
    // Beyond the end, nearer round the circle to the start: just below the start.
    const double nearStart[2] = {10, 1};
    EXPECT_LT(KyrDrwBagOfItemsServices::ComputeParamAtPoint(curve, nearStart), s);
    const double nearEnd[2] = {-10, -1};
    EXPECT_GT(KyrDrwBagOfItemsServices::ComputeParamAtPoint(curve, nearEnd), e);
    // A segment's parameter is its own projection's.
    IDMCurve2D_var line(Segment({0, 0}, {10, 0}).get());
    const double beyond[2] = {14, 2};
    EXPECT_DOUBLE_EQ(14.0, KyrDrwBagOfItemsServices::ComputeParamAtPoint(line, beyond));
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(0.0, KyrDrwBagOfItemsServices::ComputeParamAtPoint(nullptr, beyond));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

TEST_F(BagOfItemsTest, CircleOfNoPositivePeriodKeepsTheRawParameter) {
    for (double period : {0.0, -5.0, kNaN}) {
        ClearChecks();
        auto arc = Arc({0, 0}, 10, 0, 90);
        arc->period = period;
        IDMCurve2D_var curve(arc.get());
        const double point[2] = {0, -10};  // raw parameter three quarters round
        EXPECT_NEAR(1.5 * KyrPI * 10, KyrDrwBagOfItemsServices::ComputeParamAtPoint(curve, point), 1e-9) << period;
        EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks()) << period;
    }
}
}  // namespace
