// The funnel of a dimension: switched on and off by the extension lines, which make its block with its initial
// shape, and read and written through its own interface.
#include <gtest/gtest.h>

#include "ExtensionLineFixture.h"
#include "KyrIDrwDimFunnel.h"

namespace {
using P = KyrMathPoint2D;

class Funnel : public ExtensionLineFixture {
protected:
    int HaveFunnel() { return Lines("ExtensionLine")->GetOctet(ExtensionLineBlock.HaveFunnel().SlotIndex); }
};

TEST_F(Funnel, SwitchingItOnMakesTheBlockWithItsInitialShape) {
    EXPECT_FALSE(linear->GetFunnel());
    linear->SetFunnel(1);
    EXPECT_EQ(1, HaveFunnel());
    EXPECT_TRUE(linear->HasFunnel());
    KyrIDrwDimFunnel_var funnel = linear->GetFunnel();
    ASSERT_TRUE(funnel);
    EXPECT_EQ(45.0, funnel->GetAngle());
    EXPECT_EQ(10.0, funnel->GetHeight());
    EXPECT_EQ(5.0, funnel->GetWidth());
    EXPECT_EQ(0, funnel->GetMode());
    EXPECT_EQ(2, funnel->GetSide());
}

TEST_F(Funnel, AnEditedFunnelKeepsItsShapeThroughOffAndOn) {
    linear->SetFunnel(1);
    KyrIDrwDimFunnel_var funnel = linear->GetFunnel();
    ASSERT_TRUE(funnel);
    // Written as given: no rounding, no range.
    funnel->SetAngle(30.5);
    funnel->SetHeight(-2.0);
    funnel->SetWidth(-7.25);
    funnel->SetMode(3);
    funnel->SetSide(-1);

    linear->SetFunnel(0);
    EXPECT_EQ(0, HaveFunnel());
    EXPECT_FALSE(linear->HasFunnel());
    EXPECT_TRUE(dimension.linesEarly->HasBlock("Funnel"));
    linear->SetFunnel(1);
    EXPECT_EQ(1, HaveFunnel());
    funnel = linear->GetFunnel();
    ASSERT_TRUE(funnel);
    EXPECT_EQ(30.5, funnel->GetAngle());
    EXPECT_EQ(-2.0, funnel->GetHeight());
    EXPECT_EQ(-7.25, funnel->GetWidth());
    EXPECT_EQ(3, funnel->GetMode());
    EXPECT_EQ(-1, funnel->GetSide());
}

TEST_F(Funnel, GapsAndFunnelExcludeEachOther) {
    SetTwoVerticalLines();
    ASSERT_EQ(S_OK, Add(P(0, 1), P(0, 2), 1));
    linear->SetFunnel(1);
    EXPECT_FALSE(dimension.linesEarly->HasBlock("Funnel"));
    EXPECT_EQ(0, HaveFunnel());

    ASSERT_EQ(S_OK, extension->RemoveGaps(0, nullptr));
    linear->SetFunnel(1);
    EXPECT_EQ(1, HaveFunnel());
    EXPECT_EQ(E_FAIL, Add(P(0, 4), P(0, 5), 0));
    EXPECT_EQ(std::make_pair(0, 0), Counts());
}

// Without the block no block is current: reads answer 0 and writes are refused, whatever block was current.
TEST_F(Funnel, WithoutItsBlockTheFunnelReadsZeroAndWritesNothing) {
    KyrIDrwDimFunnel_var funnel(dimension.linesEarly.get());
    ASSERT_TRUE(funnel);
    KyrIEarlySpec* block = Lines("ExtensionLine");
    block->SetDouble(2.5, ExtensionLineBlock.Gap().SlotIndex);  // the slot the width would take
    block->SetInt(4, ExtensionLineBlock.Color().SlotIndex);     // the slot the mode would take
    funnel->SetWidth(9.0);
    funnel->SetMode(8);
    EXPECT_EQ(0.0, funnel->GetWidth());
    EXPECT_EQ(0, funnel->GetMode());
    EXPECT_EQ(2.5, Lines("ExtensionLine")->GetDouble(ExtensionLineBlock.Gap().SlotIndex));
    EXPECT_EQ(4, Lines("ExtensionLine")->GetInt(ExtensionLineBlock.Color().SlotIndex));
    EXPECT_FALSE(dimension.linesEarly->HasBlock("Funnel"));
}
}  // namespace
