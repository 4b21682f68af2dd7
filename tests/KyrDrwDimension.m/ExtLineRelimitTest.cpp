// The relimitation of extension lines on drawn 2D items: scenes of lines, arcs and circles against the straight
// extension lines of a distance and the circular extension of a radius, with the behaviour numbers on and off;
// the limit points and visibility codes written, and no temporary geometry left in the drawing's factory.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KyrAnnDescription.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwDimExtLineRelimit.h"
#include "KyrGeoFactory.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
// Versions with none and with all of the behaviours in effect.
constexpr int kOldest = 0, kNewest = 99999;

// One item of a scene: a segment or an arc (centre, radius, angles in degrees), or an item without curve.
struct Item {
    bool circle = false;
    KyrMathPoint2D a, b;  // segment ends, or (centre, (radius, unused))
    double from = 0.0, to = 0.0;
    bool none = false;
};
Item Segment(double x1, double y1, double x2, double y2) {
    return {false, {x1, y1}, {x2, y2}};
}
Item Arc(double cx, double cy, double r, double from, double to) {
    return {true, {cx, cy}, {r, 0.0}, from, to};
}

class ExtLineRelimit : public VelmoraTest {
protected:
    void SetUp() override {
        factory = drawing.GeometryFactory();
        ASSERT_NE(nullptr, factory);
    }
    KyrListValKyrIDrawItem_var Items(const std::vector<Item>& scene) {
        KyrListValKyrIDrawItem_var list;
        for (const Item& i : scene) {
            auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemCurve"));
            if (!i.none) {
                if (i.circle)
                    item->curve =
                        factory->CreatePCircle(i.b.GetX(), KyrSurParam(i.a.GetX(), i.a.GetY()), i.from * Pi / 180.0,
                                               i.to * Pi / 180.0, factory->GetViewPlane());
                else
                    item->curve = factory->CreatePLine(KyrSurParam(i.a.GetX(), i.a.GetY()),
                                                       KyrSurParam(i.b.GetX(), i.b.GetY()), factory->GetViewPlane());
            }
            list.Append(KyrIDrawItem_var(item.get()));
        }
        return list;
    }
    // A distance from O1 (0, 0) and O2 (20, 0) up to (0, 10) and (20, 10), following the configuration version.
    static KyrAnnDescription Distance(int version, int type = 0) {
        KyrAnnDescription description(type);
        KyrMathPoint2D points[7] = {{0, 0}, {20, 0}, {}, {0, 10}, {20, 10}, {}, {}};
        description.SetPoints(points);
        description.SetConfiguration(KyrAnnConfiguration(version, 0, 1.0, 0));
        return description;
    }
    void Relimit(KyrAnnDescription& description, const KyrListValKyrIDrawItem_var* first,
                 const KyrListValKyrIDrawItem_var* second) {
        const int objects = factory->GetObjectCount(), removed = factory->GetRemovedCount();
        const KyrListValKyrIDrawItem_var* lists[2] = {first, second};
        RelimitDescriptionExtLines(drawing.container, description, lists);
        EXPECT_EQ(objects, factory->GetObjectCount());
        lastTemporaries = factory->GetRemovedCount() - removed;
    }
    static void ExpectPoint(const KyrMathPoint2D& expected, const KyrMathPoint2D& point) {
        EXPECT_NEAR(expected.GetX(), point.GetX(), 1.0e-6);
        EXPECT_NEAR(expected.GetY(), point.GetY(), 1.0e-6);
    }
    TestDrawing drawing;
    KyrGeoFactory* factory = nullptr;
    int lastTemporaries = 0;
};

TEST_F(ExtLineRelimit, AStraightLineStopsOnTheNearestItemEndingOnIt) {
    struct Case {
        const char* what;
        int version;
        std::vector<Item> scene;
        KyrMathPoint2D limit;
        int visibility;
    } cases[] = {
        {"a segment ending on the line", kOldest, {Segment(0, 3, 5, 3)}, {0, 3}, 1},
        {"a segment crossing it in its middle", kOldest, {Segment(-5, 3, 5, 3)}, {0, 10}, 1},
        {"candidates at 4 and -3", kOldest, {Segment(0, 4, 5, 4), Segment(0, -3, 5, -3)}, {0, -3}, 1},
        {"an arc crossed at its end", kOldest, {Arc(3, 5, 5, 200, 233.13010235415598)}, {0, 1}, 1},
        // The arc has a tangent along the line elsewhere (at (-2, 5)): the crossings are counted as none, so only
        // the first (its start, at 9) is weighed.
        {"an arc crossed at both ends", kOldest, {Arc(3, 5, 5, 126.86989764584402, 233.13010235415598)}, {0, 9}, 1},
        {"an arc touching the line", kOldest, {Arc(5, 6, 5, 180, 270)}, {0, 6}, 1},
        {"a circle centred on the limit point", kOldest, {Arc(0, 10, 2, 0, 360), Segment(0, 3, 5, 3)}, {0, 10}, 1},
        {"the origin inside an item on the line", kOldest, {Segment(0, -2, 0, 5)}, {0, 10}, 2},
        {"an item on the line starting at the origin", kOldest, {Segment(0, 0, 0, 5)}, {0, 0}, 2},
        {"the same, 51900 on and 62150 off", 52000, {Segment(0, 0, 0, 5)}, {0, 0}, 1},
        {"the same, 62150 on", kNewest, {Segment(0, 0, 0, 5)}, {0, 0}, 2},
        {"an item on the line ending at the origin", kOldest, {Segment(0, 5, 0, 0)}, {0, 0}, 2},
        {"an item on the line beyond the origin", kOldest, {Segment(0, 2, 0, 6)}, {0, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrAnnDescription description = Distance(c.version);
        KyrListValKyrIDrawItem_var items = Items(c.scene);
        Relimit(description, &items, nullptr);
        ExpectPoint(c.limit, description.GetPoint(4));
        ExpectPoint({20, 10}, description.GetPoint(5));
        int left = 0, right = 0;
        description.GetExtLineVisibility(left, right);
        EXPECT_EQ(c.visibility, left);
        EXPECT_EQ(1, right);
    }
}

// Both lines search their own lists; one list may serve both.
TEST_F(ExtLineRelimit, EachLineSearchesItsList) {
    KyrAnnDescription description = Distance(kOldest);
    KyrListValKyrIDrawItem_var shared = Items({Segment(-5, 4, 0, 4), Segment(20, 7, 25, 7)});
    Relimit(description, &shared, &shared);
    ExpectPoint({0, 4}, description.GetPoint(4));
    ExpectPoint({20, 7}, description.GetPoint(5));
    EXPECT_EQ(2, lastTemporaries);
}

TEST_F(ExtLineRelimit, DegenerateDirectionsTakeTheOtherLinesOrStop) {
    KyrListValKyrIDrawItem_var items = Items({Segment(0, 3, 5, 3), Segment(20, 3, 25, 3)});
    // Line 1 without direction takes line 2's (up): it stops at (0, 3).
    KyrAnnDescription distance = Distance(kOldest);
    distance.SetPoint(4, {0, 0});
    Relimit(distance, &items, &items);
    ExpectPoint({0, 3}, distance.GetPoint(4));
    ExpectPoint({20, 3}, distance.GetPoint(5));
    // An angle with one such line, or any type with both, is left as it is.
    KyrAnnDescription angle = Distance(kOldest, 4);
    angle.SetPoint(4, {0, 0});
    Relimit(angle, &items, &items);
    ExpectPoint({0, 0}, angle.GetPoint(4));
    ExpectPoint({20, 10}, angle.GetPoint(5));
    KyrAnnDescription both = Distance(kOldest);
    both.SetPoint(4, {0, 0});
    both.SetPoint(5, {20, 0});
    Relimit(both, &items, &items);
    ExpectPoint({20, 0}, both.GetPoint(5));
    EXPECT_EQ(0, lastTemporaries);
}

// An item without curve abandons the relimitation; what was found stays.
TEST_F(ExtLineRelimit, AnItemWithoutCurveAbandonsKeepingWhatWasFound) {
    KyrAnnDescription description = Distance(kOldest);
    Item none;
    none.none = true;
    KyrListValKyrIDrawItem_var first = Items({Segment(0, 3, 5, 3)});
    KyrListValKyrIDrawItem_var second = Items({Segment(20, 5, 25, 5), none, Segment(20, 2, 25, 2)});
    Relimit(description, &first, &second);
    ExpectPoint({0, 3}, description.GetPoint(4));
    ExpectPoint({20, 5}, description.GetPoint(5));
}

// A radius measured at (10, 0) on the circle of radius 10 round the origin.
TEST_F(ExtLineRelimit, ARadiusStopsOnTheArcsOfItsCircle) {
    struct Case {
        const char* what;
        std::vector<Item> scene;
        KyrMathPoint2D limit;
        int visibility;
        int version = kOldest;
    } cases[] = {
        {"an arc holding the dimension point", {Arc(0, 0, 10, -30, 30)}, {10 * std::cos(Pi / 6), -5}, 2},
        {"two arcs apart from it",
         {Arc(0, 0, 10, 100, 120), Arc(0, 0, 10, 40, 60)},
         {10 * std::cos(40 * Pi / 180), 10 * std::sin(40 * Pi / 180)},
         1},
        {"an arc of another circle", {Arc(0, 0, 12, 40, 60)}, {5, 5}, 1},
        {"an arc ending at the dimension point", {Arc(0, 0, 10, 0, 45)}, {10, 0}, 2},
        // A chord from 30 to 60 degrees spans 30 degrees: more than pi taken as degrees, so its ends swap and
        // the nearer one is kept; read against 180 (62140) they do not, and the farther end is.
        {"a chord, 62140 off",
         {Segment(10 * std::cos(Pi / 6), 5, 5, 10 * std::sin(Pi / 3))},
         {10 * std::cos(Pi / 6), 5},
         1},
        {"a chord, 62140 on",
         {Segment(10 * std::cos(Pi / 6), 5, 5, 10 * std::sin(Pi / 3))},
         {5, 10 * std::sin(Pi / 3)},
         1,
         kNewest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrAnnDescription description(5);
        KyrMathPoint2D points[7] = {{}, {10, 0}, {}, {}, {5, 5}, {}, {0, 0}};
        description.SetPoints(points);
        description.SetConfiguration(KyrAnnConfiguration(c.version, 0, 1.0, 0));
        KyrListValKyrIDrawItem_var items = Items(c.scene);
        Relimit(description, &items, nullptr);
        ExpectPoint(c.limit, description.GetPoint(5));
        int left = 0, right = 0;
        description.GetExtLineVisibility(left, right);
        EXPECT_EQ(c.visibility, right);
        EXPECT_EQ(0, lastTemporaries);
    }
}

TEST_F(ExtLineRelimit, EmptyListsAndOtherTypesChangeNothing) {
    KyrAnnDescription description = Distance(kOldest);
    KyrListValKyrIDrawItem_var empty;
    Relimit(description, &empty, nullptr);
    ExpectPoint({0, 10}, description.GetPoint(4));
    KyrAnnDescription other = Distance(kOldest, 3);
    KyrListValKyrIDrawItem_var items = Items({Segment(0, 3, 5, 3)});
    Relimit(other, &items, &items);
    ExpectPoint({0, 10}, other.GetPoint(4));
}
}  // namespace
