// The dress-up of the value parts: defaults written back, fonts through the font list, shared style flags.
#include "KyrDrwFontList.h"
#include "KyrIDrwDimDressUp.h"
#include "ValueFixture.h"

// Exercises the dress-up of the main and dual value parts side by side, setting through one and
// reading through the other to show which attributes are shared and which belong to one part.
// SetUp builds the dimension and its blocks before it takes the two dress-up handles. Stored and
// StoredFont look at the early object directly, which separates a value that is really stored from
// a default that is merely answered.
class ValueDressUp : public ValueTest {
protected:
    void SetUp() override {
        ValueTest::SetUp();
        MakeDimension();
        // The dual blocks as created, with nothing in them.
        DimensionBuilder::CreateAllBlocks(dimension);
        main = value->GetMainComponent()->GetDressUp();
        dual = value->GetDualComponent()->GetDressUp();
        ASSERT_TRUE(main && dual);
        // Drops reports raised during set-up, so an empty Checks() at the end of a test speaks for
        // that test's own calls.
        ClearChecks();
    }
    void TearDown() override {
        // The handles are released before the base fixture takes down what they refer to.
        main = dual = nullptr;
        ValueTest::TearDown();
    }
    // The kind must fit the attribute, such as double for spacing and octet for the bold flag.
    bool Stored(const char* block, int kind, const KyrDimEarlyAttrDescriptor& attribute) const {
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->IsValuated(kind, attribute.SlotIndex);
    }
    KyrUnicodeString StoredFont(const char* block) const {
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->GetString(DimValueComponentBlock.PoliceName().SlotIndex);
    }

    KyrIDrwDimDressUp_var main, dual;
};

TEST_F(ValueDressUp, MissingSpacingAndRatioAnswerTheirDefaultAndStoreItInTheirPartOnly) {
    EXPECT_EQ(0.2, main->GetSpacing());
    // The getter above wrote its 0.2 into the block, so reading a missing spacing changes the
    // model.
    EXPECT_TRUE(Stored("DimValCompMain", KyrSpecKindDouble, DimValueComponentBlock.Spacing()));
    main->SetSpacing(0.5);
    EXPECT_EQ(0.5, main->GetSpacing());

    EXPECT_EQ(1.0, dual->GetRatio());
    EXPECT_TRUE(Stored("DimValCompDual", KyrSpecKindDouble, DimValueComponentBlock.Ratio()));
    EXPECT_FALSE(Stored("DimValCompMain", KyrSpecKindDouble, DimValueComponentBlock.Ratio()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueDressUp, AKnownFontIsStoredAsItsShortNameWithBoldAndItalicForBothParts) {
    main->SetFontName("Helio Bold Italic");
    EXPECT_EQ(KyrUnicodeString("Helio"), StoredFont("DimValCompMain"));
    EXPECT_EQ(1, main->IsBold());
    EXPECT_EQ(1, dual->IsItalic());
    // The full name is put together again from the stored "Helio" and the two flags.
    EXPECT_EQ(KyrUnicodeString("Helio Bold Italic"), main->GetFontName());

    // An unknown font is stored as given and the flags stay.
    dual->SetFontName("Unknown Sans");
    EXPECT_EQ(KyrUnicodeString("Unknown Sans"), StoredFont("DimValCompDual"));
    // Bold is still 1 from the earlier call, yet the unknown name is answered without a style
    // suffix.
    EXPECT_EQ(1, dual->IsBold());
    EXPECT_EQ(KyrUnicodeString("Unknown Sans"), dual->GetFontName());

    main->SetFontName("Helio");
    // A known font without a style resets both flags to 0, for the other part as well.
    EXPECT_EQ(0, dual->IsBold());
    EXPECT_EQ(0, dual->IsItalic());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueDressUp, WithoutStoredFlagsTheStoredFontsStyleDecidesAndNothingIsWritten) {
    dimension.valueEarly->SelectBlock("DimValCompMain");
    // Writing the slot directly bypasses SetFontName, which would have split off the style and
    // stored the flags.
    dimension.valueEarly->SetString("Helio Bold", DimValueComponentBlock.PoliceName().SlotIndex);
    EXPECT_EQ(1, main->IsBold());
    EXPECT_EQ(0, main->IsItalic());
    EXPECT_FALSE(Stored("DimValStyle", KyrSpecKindEarlyOctet, DimValueStyleBlock.Bold()));
    // Without a font list the flags read 0 and the stored name is answered.
    KyrDrwFontList::SetAvailable(false);
    EXPECT_EQ(0, main->IsBold());
    EXPECT_EQ(KyrUnicodeString("Helio Bold"), main->GetFontName());
    // With no font list the setter stores nothing, so the earlier name remains.
    main->SetFontName("Serina");
    EXPECT_EQ(KyrUnicodeString("Helio Bold"), StoredFont("DimValCompMain"));
}

TEST_F(ValueDressUp, SharedAttributesAndTheirDefaults) {
    EXPECT_EQ(1, main->GetBlankingMode());
    // Starts at 7 so that the 0 below can only come from the call.
    int color = 7;
    main->GetTextColor(color);
    EXPECT_EQ(0, color);
    main->SetScoring2(258);
    // 258 is 256 + 2, and only the 2 that fits in one octet comes back, through the other part
    // too.
    EXPECT_EQ(2, dual->GetScoring2());
    EXPECT_EQ(0, dual->GetScoring0());
    dual->SetBlankingMode(0);
    EXPECT_EQ(0, main->GetBlankingMode());
    main->SetSize(3.5);
    main->SetSlant(15.0);
    EXPECT_EQ(3.5, main->GetSize());
    // Size belongs to one part: the main part's 3.5 leaves the dual part at 0.
    EXPECT_EQ(0.0, dual->GetSize());
    EXPECT_EQ(15.0, main->GetSlant());
    // One frame for both parts.
    KyrIDrwDimFrame_var frame = main->GetFrame();
    ASSERT_TRUE(frame);
    frame->SetFrameDescription1(4);
    EXPECT_EQ(4, dual->GetFrame()->GetFrameDescription1());
}
