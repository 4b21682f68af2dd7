// The drawn element's texts as the text builders read them (tcvcof, tcvcop), the legacy font and symbol
// readings, the text-group version and the geometric text primitive's box by the fixed text metric.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "KyrFont.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcState.h"
#include "LgcTextGpVersionner.h"
#include "VelmoraTest.h"

namespace {
// The eight floats are four corners as x, y pairs, starting at the text's anchor.
std::vector<float> Box(const Kyr2DGeometricTextGP& text) {
    float corners[8];
    text.GetBoundingBox(corners);
    return std::vector<float>(corners, corners + 8);
}

// The size check comes first because the loop indexes both vectors by the expected size. The
// tolerance absorbs float rounding in products such as 0.6 times the height.
void ExpectNear(const std::vector<float>& expected, const std::vector<float>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], actual[i], 1e-5) << "value " << i;
}
}  // namespace

class LegacyTextRoutinesTest : public VelmoraTest {
protected:
    // Makes a drawing with a single text the current one. With the default length of -1 the
    // routines answer the number of bytes; another length is answered as given, even if the field
    // cannot hold that many. The text block is filled with 1 to 8 so that a swapped or missing
    // value shows.
    void Draw(const std::string& bytes, int length = -1, const std::string& font = "QMFT    ") {
        KyrLgcDrawing drawing;
        drawing.texts.emplace_back();
        drawing.texts[0].bytes = bytes;
        drawing.texts[0].length = length;
        drawing.texts[0].font = font;
        for (int i = 0; i < 8; ++i) drawing.textBlock[i] = static_cast<float>(i + 1);
        KyrLgcDrawState::Get().Draw(drawing, 5);
    }
};

TEST_F(LegacyTextRoutinesTest, ATextGivesItsFontNameLengthAndBytesWithinTheFieldsGiven) {
    Draw("AB\xC3\xA9");
    int k = 1, length = -1;
    // Nine characters hold the eight of the padded name and a terminator. The x filling shows that
    // the trailing blanks are really written.
    char font[9] = "xxxxxxxx";
    char bytes[256] = {};
    tcvcof(&k, font, &length, bytes, 9, 256);
    EXPECT_STREQ("QMFT    ", font);
    // The length counts bytes, not characters: A, B and the two bytes of the accented letter make
    // 4.
    EXPECT_EQ(4, length);
    EXPECT_EQ(std::string("AB\xC3\xA9"), std::string(bytes));
    const KyrLgcCall& call = KyrLgcState::Get().journal.back();
    EXPECT_EQ("tcvcof", call.name);
    // The journal keeps the text's index and the two field sizes, in the order of the arguments.
    EXPECT_EQ((std::vector<long long>{1, 9, 256}), call.ints);
}

TEST_F(LegacyTextRoutinesTest, AScriptedLengthBeyondTheFieldIsAnsweredButOnlyTheFieldIsWritten) {
    Draw(std::string(300, 'x'), 300);
    int k = 1, length = 0;
    char font[4];
    // Two bytes longer than the size passed to tcvcof, so a write past the field lands in the
    // array and is seen at index 256.
    char bytes[258];
    std::memset(bytes, 0, sizeof bytes);
    tcvcof(&k, font, &length, bytes, 4, 256);
    EXPECT_EQ(300, length);
    EXPECT_STREQ("QMF", font);  // the name cut to the field, terminated
    EXPECT_EQ('x', bytes[255]);
    EXPECT_EQ('\0', bytes[256]);  // nothing beyond the 256 bytes given
}

TEST_F(LegacyTextRoutinesTest, AMissingTextWritesNothingAndTheTextBlockComesFromTheDrawing) {
    Draw("A");
    // Texts are counted from 1 and the drawing has one, so index 2 finds none. The length and the
    // font keep their seeds, and the null byte buffer is not touched.
    int k = 2, length = -7;
    char font[9] = "unset";
    tcvcof(&k, font, &length, nullptr, 9, 256);
    EXPECT_EQ(-7, length);
    EXPECT_STREQ("unset", font);
    float frame[8] = {};
    tcvcop(frame);
    EXPECT_EQ((std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}), std::vector<float>(frame, frame + 8));
}

TEST(LegacyFonts, FindPoliceMapsLegacyNamesToFontsOfTheTable) {
    struct Row {
        const char* legacy;
        const char* current;
    } rows[] = {{"SSS1    ", "SSS1.font"}, {"SSS3    ", "SSS3.font"}, {"SYM2    ", "SYM2.font"},
                {"QMFT    ", "SYM1.font"}, {"QMIS    ", "SYM2.font"}, {"Helio   ", "Helio"},
                {"Serina  ", "Serina"}, {"ABCDEFGH", "SSS1.font"},
                {"", "SSS1.font"}};
    for (const Row& row : rows) {
        KyrUnicodeString name;
        // Legacy names have a fixed width of 8, padded with blanks and passed with their length. A
        // name that is not known, such as ABCDEFGH, falls back to SSS1.font.
        FindPolice(row.legacy, &name, 8);
        EXPECT_EQ(KyrUnicodeString(row.current), name) << row.legacy;
        // The answer must also be a font that can be looked up, not just the expected spelling.
        EXPECT_NE(nullptr, KyrFont::sGetFont(name, 0xFFFFFFFF, true)) << row.legacy;
    }
}

TEST(LegacyFonts, SymbolToStringReadsTheSymbolTableAndKeepsOtherCodes) {
    // The first two codes have entries in the symbol table and become other characters, while the
    // last two keep their value. The array has no terminator, so the count passed along is what
    // ends the reading.
    const unsigned char bytes[] = {0xF5, 0xEF, 'A', 0xE9};
    KyrUnicodeString expected;
    const char16_t characters[] = {0x2300, 0x25CB, 'A', 0xE9};
    expected.BuildFromUCS2(characters, 4);
    EXPECT_EQ(expected, SymbolToString("QMFT    ", bytes, 4));
    EXPECT_TRUE(SymbolToString("QMFT    ", bytes, 0).IsEmpty());
    EXPECT_TRUE(SymbolToString("QMFT    ", nullptr, 4).IsEmpty());
}

TEST_F(LegacyTextRoutinesTest, TheTextGroupVersionIsTheOneInForce) {
    EXPECT_EQ(0, LgcTextGpVersionner::GetLgcTextGpVersion());
    {
        // The version holds for the lifetime of this object: 62160 inside the block, and the
        // earlier 0 again once the destructor has run.
        LgcTextGpVersionner held(62160);
        EXPECT_EQ(62160, LgcTextGpVersionner::GetLgcTextGpVersion());
    }
    EXPECT_EQ(0, LgcTextGpVersionner::GetLgcTextGpVersion());
}

// A character is 0.6 of the height wide, the longest line gives the width and each line adds one
// height. AB at height 2 is 2 x 0.6 x 2 = 2.4 wide, so from x = 10 it ends at 12.4; ABC over D at
// height 1 is 1.8 by 2. Turned by 90 degrees about (1, 1), the corner 2.4 along the text lands at
// (1, 3.4).
TEST(GeometricText, TheBoxFollowsTheFixedMetricAndTurnsAboutTheAnchor) {
    struct Row {
        const char* text;
        float x, y, height, angle;
        std::vector<float> box;
    } rows[] = {
        {"AB", 10, 9, 2, 0, {10, 9, 12.4f, 9, 12.4f, 11, 10, 11}},
        {"ABC\nD", 0, 0, 1, 0, {0, 0, 1.8f, 0, 1.8f, 2, 0, 2}},
        {"\xC3\xA9t\xC3\xA9", 0, 0, 1, 0, {0, 0, 1.8f, 0, 1.8f, 1, 0, 1}},  // characters, not bytes
        {"AB", 1, 1, 2, 90, {1, 1, 1, 3.4f, -1, 3.4f, -1, 1}},
        {"", 3, 4, 2, 0, {3, 4, 3, 4, 3, 6, 3, 6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The primitive is reference counted, so it is given up with Release and not with delete.
        Kyr2DGeometricTextGP* text = new Kyr2DGeometricTextGP(KyrMathPoint2Df(row.x, row.y), row.text, row.height, 1,
                                                              2, 3, nullptr, 4, row.angle, 0.5f, 0.25f, 0.0f, 0, 7);
        ExpectNear(row.box, Box(*text));
        text->Release();
    }
}

TEST(GeometricText, ThePrimitiveKeepsItsArgumentsAndIsATextPrimitive) {
    KyrFont* font = KyrFont::sGetFont("SSS1.font");
    // Nearly every argument has a value of its own, so two that were swapped on the way in would
    // show in the getters.
    Kyr2DGeometricTextGP* text = new Kyr2DGeometricTextGP(KyrMathPoint2Df(1, 2), "T", 3.5f, 11, 12, 13, font, 14,
                                                          30.0f, 0.5f, 0.25f, 180.0f, 0, 62160);
    EXPECT_STREQ("Kyr2DGeometricTextGP", text->IsA());
    EXPECT_TRUE(text->IsAKindOf("KyrGraphicPrimitive"));
    EXPECT_EQ(KyrUnicodeString("T"), text->GetText());
    EXPECT_EQ(font, text->GetFont());
    // Attributes count from 1 in argument order, skipping the font that stands between the third
    // and the fourth.
    EXPECT_EQ((std::vector<int>{11, 12, 13, 14}),
              (std::vector<int>{text->GetAttribute(1), text->GetAttribute(2), text->GetAttribute(3),
                                text->GetAttribute(4)}));
    EXPECT_FLOAT_EQ(30.0f, text->GetAngle());
    // The reals count from 1 too: 0.5 is the first and 0.25 the second.
    EXPECT_FLOAT_EQ(0.25f, text->GetReal(2));
    EXPECT_FLOAT_EQ(180.0f, text->GetCharacterAngle());
    EXPECT_EQ(62160, text->GetTextVersion());
    text->Release();
}
