// The legacy dimension element's values by index and its value side, read back after the factory or
// ModifyUcf wrote them.
#include <gtest/gtest.h>

#include "KyrILgcDimension.h"
#include "LgcTest.h"

// The tests write through the factory or ModifyUcf, read back through KyrILgcDimension, and then
// mark the element as gone to see what the reads answer without it.
class LgcDimensionValuesTest : public LgcTest {};

TEST_F(LgcDimensionValuesTest, ValuesByIndexAreTheDescriptionsValues) {
    KyrAnnDescription chamfer = DistanceDescription();
    chamfer.SetValue(2.5, 45.0);
    KyrBaseUnknown_var component = MakeDimension(chamfer);
    KyrILgcDimension_var dimension(component.get());
    ASSERT_TRUE(dimension != nullptr);

    // A start value that no expected answer has, so an output left untouched is noticed.
    double value = -1.0;
    EXPECT_EQ(S_OK, dimension->GetIndexedValue(1, value));
    EXPECT_DOUBLE_EQ(2.5, value);
    EXPECT_EQ(S_OK, dimension->GetIndexedValue(2, value));
    EXPECT_DOUBLE_EQ(45.0, value);

    // A single value leaves the second at 0.
    KyrILgcDimension_var single(MakeDimension().get());
    ASSERT_TRUE(single != nullptr);
    // The variable still holds 45 from the chamfer, so reading 0 shows that the second value is
    // really written, not skipped.
    EXPECT_EQ(S_OK, single->GetIndexedValue(2, value));
    EXPECT_DOUBLE_EQ(0.0, value);
    EXPECT_EQ(S_OK, single->GetIndexedValue(1, value));
    EXPECT_DOUBLE_EQ(50.0, value);
}

TEST_F(LgcDimensionValuesTest, AnIndexOtherThanOneOrTwoOrALostElementLeavesTheValue) {
    KyrBaseUnknown_var component = MakeDimension();
    KyrILgcDimension_var dimension(component.get());
    ASSERT_TRUE(dimension != nullptr);
    for (int index : {0, 3, -1}) {
        // Reset for each index; the 7 must survive the call, because a refused index may not touch
        // the caller's variable.
        double value = 7.0;
        EXPECT_EQ(E_INVALIDARG, dimension->GetIndexedValue(index, value)) << index;
        EXPECT_DOUBLE_EQ(7.0, value) << index;
    }
    // The component outlives its element, so the interface can still be called.
    ElementOf(component.get())->alive = false;
    double value = 7.0;
    // Any negative result counts as failure; the exact code is left open, unlike that for a bad
    // index.
    EXPECT_LT(dimension->GetIndexedValue(1, value), 0);
    EXPECT_DOUBLE_EQ(7.0, value);
}

TEST_F(LgcDimensionValuesTest, TheValueSideIsTheOneLastWritten) {
    KyrBaseUnknown_var component = MakeDimension();
    KyrILgcDimension_var dimension(component.get());
    ASSERT_TRUE(dimension != nullptr);
    EXPECT_EQ(0, dimension->GetValueSide());  // none written yet
    // Going back to 1 after 2 shows that each write replaces the one before.
    for (int side : {1, 2, 1}) {
        dimension->ModifyUcf(side);
        EXPECT_EQ(side, dimension->GetValueSide());
    }
    ElementOf(component.get())->alive = false;
    // A lost element answers 0, the same as a side never written, so a caller cannot tell the two
    // apart.
    EXPECT_EQ(0, dimension->GetValueSide());
}
