// The stand-in's text ranges over a text's stored content, and a text's content through KyrIDrwText.
#include <climits>
#include <string>

#include "KyrDftDatumTargetTextRange.h"
#include "KyrDftTextRange.h"
#include "KyrDrwRecordAnnotation.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class TextRangeTest : public VelmoraTest {
protected:
    // A balloon feature whose stored text is content.
    KyrISpecAttrAccess_var Stored(const char* content) {
        KyrISpecObject_var feature = drawing.Instanciate("DftBalloon");
        KyrDrwRecordText::SetContent(feature, content);
        return KyrISpecAttrAccess_var(feature.get());
    }
    static KyrISpecAttrKey* Key() { return KyrKeySetDraftCatalog::GetKeyDrwTextRTFString(); }

    TestDrawing drawing{"Ranges"};
};

TEST_F(TextRangeTest, ARangeCoversItsCharactersFromOneBothIncludedWithinTheText) {
    struct Case {
        int mode, start, end;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, 0, "AB\nCD\nEF"},
        {1, 4, 5, "AB\nCD\nEF"},
        {0, 0, 2, "AB"},
        {0, 1, 2, "AB"},
        {0, 4, 5, "CD"},
        {0, 7, 9, "EF"},
        {0, 0, 0, ""},
        {0, 1, 1, "A"},
        {0, 9, 12, ""},
        {0, 5, 3, ""},
        {0, -3, 2, "AB"},
        {0, 8, 8, "F"},
        {0, INT_MIN, INT_MAX, "AB\nCD\nEF"},
        {0, INT_MAX, INT_MAX, ""},
        {2, 1, 3, ""},
        {-1, 0, 0, ""},
    };
    KyrISpecAttrAccess_var access = Stored("AB\nCD\nEF");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.start) + ".." + std::to_string(c.end));
        KyrIDrwSubText_var range =
            KyrAdopt(static_cast<KyrIDrwSubText*>(new KyrDftTextRange(access, Key(), c.mode, c.start, c.end)));
        for (int form : {0, 1, 2}) EXPECT_EQ(c.text, range->GetText(form).str());
    }
}

TEST_F(TextRangeTest, ARangeCountsCharactersAndReadsTheContentWhenAsked) {
    KyrISpecAttrAccess_var access = Stored(
        "\xC3\x98"
        "1\xE2\x88\x85");
    KyrIDrwSubText_var range = KyrAdopt(static_cast<KyrIDrwSubText*>(new KyrDftTextRange(access, Key(), 0, 2, 3)));
    EXPECT_EQ("1\xE2\x88\x85", range->GetText(0).str());
    access->SetString(Key(), "WXYZ");
    EXPECT_EQ("XY", range->GetText(0).str());
    // A range has nothing but its text.
    EXPECT_TRUE(range->GetLitteralText() == nullptr);
    EXPECT_TRUE(range->GetLitteralFormula() == nullptr);
    EXPECT_TRUE(range->GetTextStyle() == nullptr);
    EXPECT_TRUE(range->GetFrame() == nullptr);
    range->SetScoring(3);
    EXPECT_EQ(0, range->GetScoring());
    range->PassToTextParm("changed");
    EXPECT_EQ("WXYZ", access->GetString(Key()).str());
}

TEST_F(TextRangeTest, ADatumTargetRangeReadsTheLineOfItsIndex) {
    struct Case {
        const char* content;
        int index;
        const char* text;
    };
    const Case cases[] = {
        {"UP\nLOW", 1, "UP"}, {"UP\nLOW", 2, "LOW"}, {"UP\nLOW", 3, ""},  {"UP\nLOW", 0, ""},     {"ONLY", 1, "ONLY"},
        {"ONLY", 2, ""},      {"\nLOW", 1, ""},      {"\nLOW", 2, "LOW"}, {"A\nB\nC", 2, "B\nC"}, {"", 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.content) + " " + std::to_string(c.index));
        KyrIDrwSubText_var range =
            KyrAdopt(static_cast<KyrIDrwSubText*>(new KyrDftDatumTargetTextRange(Stored(c.content), Key(), c.index)));
        EXPECT_EQ(c.text, range->GetText(0).str());
    }
}

TEST_F(TextRangeTest, ATextsContentIsItsStoredStringWholeOrInPart) {
    KyrISpecObject_var feature = drawing.Instanciate("DftCoordDimension");
    KyrDrwRecordText::SetContent(feature, "X = 1\nY = 2");
    EXPECT_EQ("X = 1\nY = 2", KyrISpecAttrAccess_var(feature.get())->GetString(Key()).str());
    KyrIDrwText_var text(feature.get());
    ASSERT_TRUE(text != nullptr);
    EXPECT_EQ("X = 1\nY = 2", text->GetString(0, 0).str());
    EXPECT_EQ("Y = 2", text->GetString(6, 5).str());
    ASSERT_EQ(S_OK, text->SetStringAt("Z", 0, 0));
    EXPECT_EQ("Z", KyrDrwRecordText::Content(feature).str());
}
