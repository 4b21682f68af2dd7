// The graphic limits of a dimension: the extension lines each dimension type has to limit, and the views that
// give none.
#include <gtest/gtest.h>

#include "KyrAnnDescription.h"
#include "KyrDrwDimGraphicLimit.h"
#include "VelmoraTest.h"

namespace {
class GraphicLimit : public VelmoraTest {};

TEST_F(GraphicLimit, EachDimensionTypeHasItsExtensionLinesToLimit) {
    struct Case {
        int type, chamferRepresentation, lines;
    };
    // Type 14 alone depends on the chamfer representation here: 2 leaves one line to limit, 0 and
    // 1 leave two. The other rows pass 0. Types 3, 13, 15, 22 and 26 have no line to limit, and
    // neither does -1, so an unknown type counts 0.
    const Case cases[] = {
        {5, 0, 1},  {6, 0, 1},  {7, 0, 1},  {8, 0, 1},  {23, 0, 1}, {24, 0, 1}, {0, 0, 2},  {1, 0, 2},
        {2, 0, 2},  {4, 0, 2},  {9, 0, 2},  {10, 0, 2}, {11, 0, 2}, {12, 0, 2}, {25, 0, 2}, {14, 2, 1},
        {14, 1, 2}, {14, 0, 2}, {3, 0, 0},  {13, 0, 0}, {15, 0, 0}, {22, 0, 0}, {26, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        KyrAnnDescription description(c.type);
        description.SetChamferRepType(c.chamferRepresentation);
        EXPECT_EQ(c.lines, KyrDrwDimGraphicLimit::CountExtensionLines(description)) << c.type;
    }
}

TEST_F(GraphicLimit, AViewWithoutAGenerationResultLeavesTheDescriptionAsItIs) {
    KyrAnnDescription description(0);
    // The seven points all differ, so an overwritten or swapped one shows.
    KyrMathPoint2D points[7] = {{0, 0}, {10, 0}, {5, 0}, {0, -5}, {10, -5}, {5, -5}, {1, 1}};
    description.SetPoints(points);
    description.SetExtLineVisibility(1, 1);
    // With a null view and a null handler the call has to return before it writes a point or a
    // visibility.
    KyrDrwDimGraphicLimit limits(nullptr, nullptr);
    limits(description);
    KyrMathPoint2D after[7];
    description.GetPoints(after);
    // The message prints k + 1 because the description numbers its points from 1.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(points[k], after[k]) << k + 1;
    int left = 0, right = 0;
    description.GetExtLineVisibility(left, right);
    EXPECT_EQ(1, left);
    EXPECT_EQ(1, right);
}
}  // namespace
