// The frame of a value: three independent octets of "DimValStyle".
#include "KyrIDrwDimFrame.h"
#include "ValueFixture.h"

class ValueFrame : public ValueTest {
protected:
};

TEST_F(ValueFrame, EachElementIsItsOwnOctetAndTouchesNoOtherSlotOfTheBlock) {
    MakeDimension();
    // Asked of the value early object itself, not of one of its components.
    KyrIDrwDimFrame_var frame(dimension.valueEarly.get());
    ASSERT_TRUE(frame);
    KyrIEarlySpec* early = dimension.valueEarly;
    // The scoring, orientation and reference octets (slots 1 to 5) hold markers.
    early->SelectBlock("DimValStyle");
    // The markers run from 11 to 15, so each slot has its own value and a stray write or a swap
    // shows.
    for (int slot = 1; slot <= 5; ++slot) early->SetOctet(10 + slot, slot);

    frame->SetFrameDescription1(7);
    frame->SetFrameDescription2(300);
    // 300 is 256 + 44, so 44 is read back.
    frame->SetFrameDescription3(9);
    EXPECT_EQ(7, frame->GetFrameDescription1());
    EXPECT_EQ(44, frame->GetFrameDescription2());
    EXPECT_EQ(9, frame->GetFrameDescription3());
    // Written a second time to show that changing one element leaves the other two at 7 and 44.
    frame->SetFrameDescription3(1);
    EXPECT_EQ(7, frame->GetFrameDescription1());
    EXPECT_EQ(44, frame->GetFrameDescription2());
    EXPECT_EQ(1, frame->GetFrameDescription3());

    early->SelectBlock("DimValStyle");
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(10 + slot, early->GetOctet(slot)) << slot;
    // The elements lie in consecutive slots, so the second is one after the first.
    EXPECT_EQ(44, early->GetOctet(DimValueStyleBlock.FrameDescription().SlotIndex + 1));
}

TEST_F(ValueFrame, TheFrameDoubleIsNeitherStoredNorRead) {
    MakeDimension();
    KyrIDrwDimFrame_var frame(dimension.valueEarly.get());
    EXPECT_EQ(S_OK, frame->Refresh());
    frame->SetFrameDouble(2.5);
    EXPECT_EQ(0.0, frame->GetFrameDouble());
    dimension.valueEarly->SelectBlock("DimValStyle");
    // Slots count from 1, so the last is NbDoubles itself; a double stored in any slot would fail
    // here.
    for (int slot = 1; slot <= KyrDrwDimValueStyleBlock::NbDoubles; ++slot)
        EXPECT_FALSE(dimension.valueEarly->IsValuated(KyrSpecKindDouble, slot)) << slot;
}
