// Draw items on real 2D geometry (segments, arcs, points) and bags of them, for the bag tests.
#pragma once
#include <cmath>

#include "KyrDMGeometry2D.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwBagOfItems.h"
#include "KyrMathConstants.h"

// The ends are stored on the item as well as in the line, so both must be given the same points.
inline KyrSmartPtr<KyrDrawItemStandIn> Segment(KyrMathPoint2D a, KyrMathPoint2D b) {
    auto item = KyrAdopt(new KyrDrawItemStandIn("KyrEarlyGenItem"));
    item->geometry = KyrAdopt(new KyrDMLine2D(a, b));
    item->start = a;
    item->end = b;
    return item;
}

// An arc counter-clockwise from the start angle to the end angle, in degrees.
inline KyrSmartPtr<KyrDrawItemStandIn> Arc(KyrMathPoint2D center, double radius, double from, double to) {
    auto item = KyrAdopt(new KyrDrawItemStandIn("KyrEarlyGenItem"));
    // The curve takes radians: 90 degrees becomes about 1.5708. Unlike Segment, this leaves the
    // item's start and end as they were constructed.
    item->geometry = KyrAdopt(new KyrDMCircle2D(center, radius, from * KyrDegreeToRadian, to * KyrDegreeToRadian));
    return item;
}

// A point has no extent, so its start and end are the same position.
inline KyrSmartPtr<KyrDrawItemStandIn> Point(KyrMathPoint2D at) {
    auto item = KyrAdopt(new KyrDrawItemStandIn("KyrEarlyGenPoint"));
    item->geometry = KyrAdopt(new KyrDMPoint2D(at));
    item->start = item->end = at;
    return item;
}

// The fold over the comma operator adds the items from left to right, so the bag receives them in
// argument order; with no items it stays empty.
template <class... Items>
KyrSmartPtr<KyrDrwBagOfItems> BagOf(KyrBaseUnknown* view, Items... items) {
    auto bag = KyrAdopt(new KyrDrwBagOfItems(view));
    (bag->AddItem(KyrIDrawItem_var(items.get())), ...);
    return bag;
}

// Compares each coordinate by itself, bounds included, so a point off by the tolerance in both
// still passes. A NaN coordinate fails, because comparisons with it are false.
inline ::testing::AssertionResult Near(const KyrMathPoint2D& expected, const KyrMathPoint2D& actual,
                                       double tolerance = 1e-9) {
    if (std::fabs(expected.GetX() - actual.GetX()) <= tolerance &&
        std::fabs(expected.GetY() - actual.GetY()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.GetX() << ", " << expected.GetY() << "), got ("
                                         << actual.GetX() << ", " << actual.GetY() << ")";
}
