// A built distance whose value is dragged beyond its second end (the line, its secondary part and the value
// moved together): the element draws the secondary part to the pick; rebuilt, the new legacy element's value
// position, the value offsets, the line's secondary part and the line the new element draws agree with the pick.
#include <gtest/gtest.h>

#include "PlacedDistanceFixture.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDrwDimMdl.h"
#include "KyrILgcDimension.h"
#include "KyrLgcDrawing.h"

namespace {
using ValueDragEndToEndTest = PlacedDistanceFixture;

TEST_F(ValueDragEndToEndTest, DraggedBeyondItsEndAndRebuilt) {
    // The measured points are 100 apart at y = -20; the pick lies 30 beyond the second, 12 above.
    const KyrMathPoint2D pick(130.0, 12.0);
    ASSERT_EQ(S_OK, object->MoveValue(pick, 6, 0));
    ASSERT_NE(nullptr, Current());
    {
        // What the element draws: the dimension line prolonged beyond its second end to the pick.
        const KyrLgcDrawing drawn = KyrLgcDrawing::OfDimension(*Current());
        const KyrLgcDrawnSub* line = drawn.Sub(2, 1);
        ASSERT_NE(nullptr, line);
        ASSERT_EQ(4u, line->components[0].values.size());
        EXPECT_NEAR(130.0, line->components[0].values[2], 1e-9);
        EXPECT_NEAR(12.0, line->components[0].values[3], 1e-9);
    }
    ASSERT_EQ(S_OK, model->Build(10));

    KyrLgcElement* element = Current();
    ASSERT_NE(nullptr, element);
    // The line went through the pick.
    double a[2], b[2], c[2];
    object->GetDimensionLine()->GetPoints(a, b, c);
    EXPECT_NEAR(12.0, a[1], 1e-9);
    EXPECT_NEAR(100.0, b[0], 1e-9);
    // The value stands at the pick's first coordinate in the element's frame, and the offsets say the same.
    const KyrLgcValueData& value = element->value;
    const double along =
        (pick.GetX() - value.origin[0]) * value.directions[0] + (pick.GetY() - value.origin[1]) * value.directions[1];
    EXPECT_NEAR(along, value.along, 1e-9);
    double x = 0.0, y = 0.0;
    object->GetValue()->GetDecVal(x, y);
    EXPECT_NEAR(along, x, 1e-9);
    // The line keeps its secondary part to the pick beyond the second end.
    double length = 0.0;
    int side = 0;
    object->GetDimensionLine()->GetDimLineSecondaryPartInfos(length, side);
    EXPECT_NEAR(30.0, length, 1e-9);
    EXPECT_EQ(2, side);
    // The new element draws the line through to the value, as the dragged one did.
    const KyrLgcDrawing drawn = KyrLgcDrawing::OfDimension(*element);
    const KyrLgcDrawnSub* line = drawn.Sub(2, 1);
    ASSERT_NE(nullptr, line);
    ASSERT_EQ(4u, line->components[0].values.size());
    EXPECT_NEAR(a[0], line->components[0].values[0], 1e-9);
    EXPECT_NEAR(pick.GetX(), line->components[0].values[2], 1e-9);
    EXPECT_NEAR(pick.GetY(), line->components[0].values[3], 1e-9);
}
}  // namespace
