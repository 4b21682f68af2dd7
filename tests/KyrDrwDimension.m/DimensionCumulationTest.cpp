// The cumulation settings of a dimension: whether it is cumulated, and its ZeroDisplay and NegativeValue.
#include <gtest/gtest.h>

#include "DimensionSettingsFixture.h"
#include "KyrInternalCheck.h"

namespace {
// Adds nothing to its base fixture. The tests differ in how the dimension comes to be cumulated:
// not at all, through its model, or through a block made by hand.
class DimensionCumulation : public DimensionSettingsTest {};

TEST_F(DimensionCumulation, ANotCumulatedDimensionRefusesEveryAccessAndGetsNoBlock) {
    KyrIDftDimCumulate_var cumulate = Cumulate();
    ASSERT_TRUE(cumulate);
    EXPECT_EQ(E_FAIL, cumulate->IsCumulated());
    // 9 is none of the values the getters give elsewhere, so finding it unchanged below proves
    // that a refused read leaves its output alone.
    unsigned char display = 9;
    int negative = 9;
    EXPECT_EQ(E_FAIL, cumulate->GetZeroDisplay(&display));
    EXPECT_EQ(E_FAIL, cumulate->GetNegativeValue(&negative));
    EXPECT_EQ(9, display);
    EXPECT_EQ(9, negative);
    EXPECT_EQ(E_FAIL, cumulate->SetZeroDisplay(0));
    EXPECT_EQ(E_FAIL, cumulate->SetNegativeValue(0));
    // The refused setters must not create the block as a side effect.
    EXPECT_FALSE(dimension.dimensionEarly->HasBlock("DimCumul"));
    // The same getter answered E_FAIL for a valid pointer above, so the null test takes precedence
    // over the cumulated state.
    EXPECT_EQ(E_INVALIDARG, cumulate->GetZeroDisplay(nullptr));
    EXPECT_EQ(E_INVALIDARG, cumulate->GetNegativeValue(nullptr));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionCumulation, ADimensionTheModelMadeCumulatedReadsAndWritesItsSettings) {
    ASSERT_EQ(S_OK, AttributeModel()->SetCumulate(1));
    KyrIDftDimCumulate_var cumulate = Cumulate();
    EXPECT_EQ(S_OK, cumulate->IsCumulated());
    // Both start at 0 so that the 1s expected below can only come from the getters; they are what
    // a dimension just made cumulated holds.
    unsigned char display = 0;
    int negative = 0;
    EXPECT_EQ(S_OK, cumulate->GetZeroDisplay(&display));
    EXPECT_EQ(S_OK, cumulate->GetNegativeValue(&negative));
    EXPECT_EQ(1, display);
    EXPECT_EQ(1, negative);

    EXPECT_EQ(S_OK, cumulate->SetZeroDisplay(0));
    // A negative number other than the initial 1 shows that the value is kept whole, with its
    // sign, and not reduced to a flag.
    EXPECT_EQ(S_OK, cumulate->SetNegativeValue(-4));
    EXPECT_EQ(S_OK, cumulate->GetZeroDisplay(&display));
    EXPECT_EQ(S_OK, cumulate->GetNegativeValue(&negative));
    EXPECT_EQ(0, display);
    EXPECT_EQ(-4, negative);
    EXPECT_EQ(E_INVALIDARG, cumulate->GetNegativeValue(nullptr));
}

TEST_F(DimensionCumulation, TheBlockWithoutANegativeValueIsNotCumulated) {
    // The block alone is not enough: only the ZeroDisplay slot is written here, and every read is
    // still refused, including that of ZeroDisplay itself.
    ASSERT_TRUE(SUCCEEDED(dimension.dimensionEarly->CreateBlock("BasicEasy", "DimCumul", 1024, 1, 0)));
    dimension.dimensionEarly->SetOctet(1, DimCumulateBlock.ZeroDisplay().SlotIndex);
    KyrIDftDimCumulate_var cumulate = Cumulate();
    EXPECT_EQ(E_FAIL, cumulate->IsCumulated());
    unsigned char display = 7;
    EXPECT_EQ(E_FAIL, cumulate->GetZeroDisplay(&display));
    EXPECT_EQ(7, display);
}

TEST_F(DimensionCumulation, ADimensionWithoutItsEarlyObjectFailsItsCheck) {
    // A dimension instantiated directly, without the early object that the fixture's own dimension
    // has.
    KyrISpecObject_var bare = drawing.Instanciate("DrwDimension");
    KyrIDftDimCumulate_var cumulate(bare.get());
    ASSERT_TRUE(cumulate);
    // Drops what was logged so far, so that a report found below comes from the calls under test.
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, cumulate->IsCumulated());
    int negative = 3;
    // IsCumulated answers E_UNEXPECTED here, but the getter answers plain E_FAIL, as it does for a
    // dimension that is not cumulated.
    EXPECT_EQ(E_FAIL, cumulate->GetNegativeValue(&negative));
    EXPECT_EQ(3, negative);
    bool reported = false;
    // Looks for one matching report instead of comparing the whole list, so further reports do not
    // fail the test.
    for (const CheckReport& report : Checks())
        reported |= report.kind == KYR_CHECK_BOOL_IS_FALSE &&
                    report.source == "Velmora\\KyrDrwDimension.m\\src\\KyrEDftDimCumulate";
    EXPECT_TRUE(reported);
}
}  // namespace
