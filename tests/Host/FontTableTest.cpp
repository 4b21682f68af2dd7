// The host font table and the drafting font list: one numbering, families with their styles, outline fonts
// with their further information, and a session without font list.
#include <gtest/gtest.h>

#include <cstring>

#include "KyrDrwFontList.h"
#include "KyrFont.h"
#include "VelmoraTest.h"

class FontTableTest : public VelmoraTest {};

// Each table index is turned into a name and the name back into an index, by the list and by the
// table. Both must give i again, so no two fonts may share a name: a second entry with the same
// name could not come back as its own index.
TEST_F(FontTableTest, TheListNumbersTheFontsAsTheTable) {
    KyrDrwFontList* list = KyrDrwFontList::sGetDrwFontList();
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(KyrFont::sGetFontCount(), list->GetCount());
    for (int i = 0; i < KyrFont::sGetFontCount(); ++i) {
        KyrUnicodeString name, file;
        int outline = -1;
        ASSERT_EQ(S_OK, KyrFont::sGetFontGeneralInformation(i, name, outline, file));
        EXPECT_EQ(i, list->Index(name));
        KyrFont* font = KyrFont::sGetFont(name, 0xFFFFFFFF, true);
        ASSERT_NE(nullptr, font);
        EXPECT_EQ(i, font->GetIndex());
        EXPECT_EQ(outline == 1, font->IsOutline());
        // The comparison works in both directions: an outline font must have type 3, and a font
        // that is not outline must have another type.
        EXPECT_EQ(outline == 1, list->Type(i) == 3);
        EXPECT_GT(font->GetHeightSpan(), 0);
        EXPECT_GT(font->GetWidthSpan(), 0);
    }
    EXPECT_EQ(-1, list->Index("Nothing"));
    EXPECT_EQ(nullptr, KyrFont::sGetFont("Nothing"));
    KyrUnicodeString name("kept"), file;
    int outline = 7;
    // The count itself is the first index past the end. The call must fail without writing to its
    // outputs, which is why name and outline are preset to values that can be recognised
    // afterwards.
    EXPECT_EQ(E_FAIL, KyrFont::sGetFontGeneralInformation(KyrFont::sGetFontCount(), name, outline, file));
    EXPECT_EQ(KyrUnicodeString("kept"), name);
    EXPECT_EQ(7, outline);
}

TEST_F(FontTableTest, ABoldItalicFontIsItsFamilyInStyleThree) {
    KyrDrwFontList* list = KyrDrwFontList::sGetDrwFontList();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(KyrUnicodeString("Helio"), list->ShortName("Helio Bold Italic"));
    // The style is a sum: 2 for bold plus 1 for italic, so bold italic is 3 and the plain font 0.
    EXPECT_EQ(3, list->Style("Helio Bold Italic"));
    EXPECT_EQ(2, list->Style("Helio Bold"));
    EXPECT_EQ(1, list->Style("Helio Italic"));
    EXPECT_EQ(0, list->Style("Helio"));
    KyrUnicodeString full;
    int style = 3;
    // The same variable is passed as second and fourth argument. It must still read 3 after this
    // success, and 1 after the failure below.
    EXPECT_EQ(S_OK, list->GetFontNameBI("Helio", style, full, style));
    EXPECT_EQ(KyrUnicodeString("Helio Bold Italic"), full);
    EXPECT_EQ(3, style);
    // A family without that style, and a name that is no family.
    style = 1;
    EXPECT_EQ(E_FAIL, list->GetFontNameBI("Serina", style, full, style));
    // full still held "Helio Bold Italic" from the call before, so the failing call has to empty
    // it. sGetFontGeneralInformation behaves differently and leaves its outputs alone on failure.
    EXPECT_TRUE(full.IsEmpty());
    EXPECT_EQ(1, style);
    EXPECT_TRUE(list->ShortName("Nothing").IsEmpty());
    // An unknown name gets 0, the same as a plain font. Only the empty ShortName tells the two
    // apart.
    EXPECT_EQ(0, list->Style("Nothing"));
    // A stroke font is its own family.
    EXPECT_EQ(KyrUnicodeString("SSS1.font"), list->ShortName("SSS1.font"));
    EXPECT_EQ(0, list->Style("SSS1.font"));
    EXPECT_EQ(KyrUnicodeString("SSS1.font"), list->GetDrwDefaultFontName());
}

TEST_F(FontTableTest, OnlyOutlineFontsHaveFurtherInformation) {
    KyrDrwFontList* list = KyrDrwFontList::sGetDrwFontList();
    ASSERT_NE(nullptr, list);
    unsigned char weight = 0, slant = 0;
    int rendering = -1;
    ASSERT_EQ(S_OK, KyrOutlineFont::sGetFontOtherGeneralInformation(list->Index("Helio Bold Italic"), weight, slant,
                                                                    rendering));
    EXPECT_EQ(7, weight);
    EXPECT_EQ(1, slant);
    EXPECT_EQ(0, rendering);
    ASSERT_EQ(S_OK, KyrOutlineFont::sGetFontOtherGeneralInformation(list->Index("Serina"), weight, slant, rendering));
    EXPECT_EQ(1, rendering);
    // The call for Serina left 1 here. With 5 set first, the check at the end shows that neither
    // failing call writes to rendering.
    rendering = 5;
    EXPECT_EQ(E_FAIL, KyrOutlineFont::sGetFontOtherGeneralInformation(list->Index("SSS1.font"), weight, slant,
                                                                      rendering));
    // -1 is also what Index returns for an unknown name, so the result of a failed lookup can be
    // passed on and is refused.
    EXPECT_EQ(E_FAIL, KyrOutlineFont::sGetFontOtherGeneralInformation(-1, weight, slant, rendering));
    EXPECT_EQ(5, rendering);
}

TEST_F(FontTableTest, AStrokeFontIsNarrowerThanHigh) {
    KyrFont* font = KyrFont::sGetFont("SSS1.font");
    ASSERT_NE(nullptr, font);
    EXPECT_FALSE(font->IsOutline());
    EXPECT_EQ(1250, font->GetHeightSpan());
    EXPECT_EQ(800, font->GetWidthSpan());
    EXPECT_EQ(2, KyrDrwFontList::sGetDrwFontList()->Type(KyrDrwFontList::sGetDrwFontList()->Index("SSS4.font")));
}

TEST_F(FontTableTest, LibraryNamesBecomeDisplayFontNames) {
    struct Case {
        // Leading blanks are skipped and the name ends at the next blank, so "  AB CD" gives "AB"
        // plus ".font". A blank or null name gives an empty string without the suffix.
        const char* library;
        const char* display;
    } cases[] = {{"SSS1", "SSS1.font"}, {"SYM2            ", "SYM2.font"}, {"  AB CD", "AB.font"}, {"    ", ""},
                 {nullptr, ""}};
    for (const Case& c : cases) {
        char buffer[161];
        // The buffer starts without a terminator. A conversion that wrote nothing for the blank or
        // null name would leave the x characters and fail the comparison.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(S_OK, KyrDrwFontList::sConvertFontlibNameToFontName(c.library, buffer, 161));
        EXPECT_STREQ(c.display, buffer) << (c.library ? c.library : "(null)");
    }
    // Four characters hold three letters and the terminator, so "SSS1.font" is cut to "SSS". The
    // result is still S_OK, so the return code does not report the cut.
    char small[4];
    EXPECT_EQ(S_OK, KyrDrwFontList::sConvertFontlibNameToFontName("SSS1", small, 4));
    EXPECT_STREQ("SSS", small);
    EXPECT_EQ(E_INVALIDARG, KyrDrwFontList::sConvertFontlibNameToFontName("SSS1", nullptr, 161));
}

TEST_F(FontTableTest, ASessionCanHaveNoFontList) {
    KyrDrwFontList::SetAvailable(false);
    EXPECT_EQ(nullptr, KyrDrwFontList::sGetDrwFontList());
    // The font table itself stays.
    EXPECT_NE(nullptr, KyrFont::sGetFont("SSS1.font"));
    KyrDrwFontList::SetAvailable(true);
    EXPECT_NE(nullptr, KyrDrwFontList::sGetDrwFontList());
}

TEST_F(FontTableTest, EverySessionStartsWithTheFontList) {
    KyrDrwFontList::SetAvailable(false);
    // The old session is destroyed before the new one is constructed. The assignment alone would
    // construct the new one first, and two sessions would exist for a moment.
    session.reset();
    session = std::make_unique<KyrHostSession>();
    // SetAvailable(true) is not called here, so starting the session must have brought the list
    // back.
    EXPECT_NE(nullptr, KyrDrwFontList::sGetDrwFontList());
}
