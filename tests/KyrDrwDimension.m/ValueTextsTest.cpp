// The texts of a value part: the free texts and the PS texts with their exclusion rule.
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimText.h"
#include "KyrInternalCheck.h"
#include "ValueFixture.h"

namespace {
const char* const kTextSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimText";
}

// Writes go through the text interfaces of the main and dual components, and reads go to the
// stored slots through Entry, so a test sees what was really written and not just what a getter
// answers. Each part keeps its texts in a block of its own.
class ValueTexts : public ValueTest {
protected:
    void SetUp() override {
        ValueTest::SetUp();
        MakeDimension();
        value->SetDualValueDisplay(1);
        KyrIDrwDimValueComponent_var main = value->GetMainComponent();
        KyrIDrwDimValueComponent_var dual = value->GetDualComponent();
        ASSERT_TRUE(main && dual);
        mainText = main->GetText();
        dualText = dual->GetText();
        ASSERT_TRUE(mainText && dualText);
        // Drops whatever was reported during the building, because the tests compare the exact
        // number of reports.
        ClearChecks();
    }
    void TearDown() override {
        mainText = dualText = nullptr;
        ValueTest::TearDown();
    }
    // Entries count from 0: 0 to 3 are the free texts, 4 and 5 the PS texts 1 and 2. The block
    // stays selected afterwards, so a direct slot read must select its own block first.
    KyrUnicodeString Entry(const char* block, int entry) const {
        dimension.valueEarly->SelectBlock(block);
        return dimension.valueEarly->GetString(DimValueComponentBlock.Texts().SlotIndex + entry);
    }

    KyrIDrwDimText_var mainText, dualText;
};

TEST_F(ValueTexts, TheFreeTextsAreTheFirstFourEntriesOfTheirPart) {
    mainText->SetTexts("a", "b", "c", "d");
    dualText->SetTexts("w", "x", "y", "z");
    EXPECT_EQ(KyrUnicodeString("c"), Entry("DimValCompMain", 2));
    EXPECT_EQ(KyrUnicodeString("z"), Entry("DimValCompDual", 3));
    KyrUnicodeString t1, t2, t3, t4;
    mainText->GetTexts(t1, t2, t3, t4);
    EXPECT_EQ(KyrUnicodeString("a"), t1);
    EXPECT_EQ(KyrUnicodeString("d"), t4);
    // The text leads to the dress-up of the same part.
    KyrIDrwDimDressUp_var dressUp = mainText->GetDressUp();
    ASSERT_TRUE(dressUp);
    dressUp->SetSize(2.5);
    // The last Entry call selected the dual block, so the main one is selected again before its
    // size is read.
    dimension.valueEarly->SelectBlock("DimValCompMain");
    EXPECT_EQ(2.5, dimension.valueEarly->GetDouble(DimValueComponentBlock.Size().SlotIndex));
}

// Only a non-empty text empties the other one; setting an empty text clears its own entry and
// leaves the other alone.
TEST_F(ValueTexts, SettingOnePSTextEmptiesTheOther) {
    struct Case {
        const char* text;
        int which;
        const char* before1;
        const char* before2;
        const char* after1;
        const char* after2;
    };
    // Row one sets "R" as text 1 over ("", "old") and gives ("R", ""); row two sets "" as text 1
    // over ("old", "kept") and gives ("", "kept").
    const Case cases[] = {
        {"R", 1, "", "old", "R", ""},
        {"", 1, "old", "kept", "", "kept"},
        {"X", 2, "old", "", "", "X"},
        {"", 2, "kept", "old", "kept", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + "/" + std::to_string(c.which));
        // Setting both at once applies no exclusion, which is how a row can start with two texts.
        mainText->SetPSTexts(c.before1, c.before2);
        EXPECT_EQ(S_OK, mainText->SetPSText(c.text, c.which));
        EXPECT_EQ(KyrUnicodeString(c.after1), Entry("DimValCompMain", 4));
        EXPECT_EQ(KyrUnicodeString(c.after2), Entry("DimValCompMain", 5));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ValueTexts, AStringValueHidesPSTextOne) {
    mainText->SetPSTexts("CR", "");
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    model->SetStringValue("25 mm");
    // Starts non-empty to show that a refused read still empties its output.
    KyrUnicodeString text("kept");
    EXPECT_EQ(0x00040201, mainText->GetPSText(text, 1));
    EXPECT_EQ(KyrUnicodeString(), text);
    EXPECT_EQ(E_FAIL, mainText->SetPSText("R", 1));
    // The text is hidden, not erased: the stored entry survives both the refused read and the
    // refused write.
    EXPECT_EQ(KyrUnicodeString("CR"), Entry("DimValCompMain", 4));
}

TEST_F(ValueTexts, BothPSTextsSetReadTextTwoAsEmptyWithAReport) {
    dualText->SetPSTexts("A", "B");
    KyrUnicodeString first, second;
    dualText->GetPSTexts(first, second);
    EXPECT_EQ(KyrUnicodeString("A"), first);
    EXPECT_EQ(KyrUnicodeString("B"), second);
    KyrUnicodeString text;
    // The status is S_OK although text 2 is stored as "B", so only the report tells this case from
    // a text that is really empty.
    EXPECT_EQ(S_OK, dualText->GetPSText(text, 2));
    EXPECT_EQ(KyrUnicodeString(), text);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("Unexpected error in KyrDrwDimText::GetPSText", Checks()[0].detail);
    EXPECT_EQ(kTextSource, Checks()[0].source);
    // The main part is apart.
    EXPECT_EQ(KyrUnicodeString(), Entry("DimValCompMain", 4));
}

TEST_F(ValueTexts, APSTextOutsideOneAndTwoIsRefused) {
    mainText->SetPSTexts("A", "");
    KyrUnicodeString text("kept");
    EXPECT_EQ(E_FAIL, mainText->GetPSText(text, 3));
    EXPECT_EQ(KyrUnicodeString(), text);
    // The nearest numbers on either side of the valid range 1 to 2.
    for (int which : {0, 3}) {
        SCOPED_TRACE(which);
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED, mainText->SetPSText("Z", which));
        EXPECT_EQ(KyrUnicodeString("A"), Entry("DimValCompMain", 4));
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ(KYR_CHECK_BOOL_IS_FALSE, Checks()[0].kind);
    }
}

TEST_F(ValueTexts, APartOutsideADimensionReportsItsMissingModelAndWritesNothing) {
    KyrIEarlySpec_var alone = DimensionBuilder::NewEarly("KyrDrwDimValueEarly");
    KyrIDrwDimValue_var orphan(alone.get());
    KyrIDrwDimText_var text = orphan->GetMainComponent()->GetText();
    ASSERT_TRUE(text);
    EXPECT_EQ(E_UNEXPECTED, text->SetPSText("R", 1));
    text->SetTexts("a", "b", "c", "d");
    alone->SelectBlock("DimValCompMain");
    // The slot was never valuated, which is more than holding an empty string.
    EXPECT_FALSE(alone->IsValuated(KyrSpecKindString, DimValueComponentBlock.Texts().SlotIndex));
    // One report for each of the two refused writes.
    ASSERT_EQ(2u, Checks().size());
    EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, "", kTextSource}), Checks()[0]);
}
