// The text builder: how each legacy text is read (length, characters, symbol fonts, character angle, place),
// its primitives and their boxes, the blanking polygon around the texts and the polygons handed to it, and
// the replacement of a datum target's diameter sign.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Kyr2DAnnotationGPBuilderElemText.h"
#include "Kyr2DBoundingBox.h"
#include "Kyr2DRepPolyline.h"
#include "KyrFont.h"
#include "KyrGraphicPrimitive.h"
#include "KyrLgcDrawing.h"
#include "LgcTextGpVersionner.h"
#include "VelmoraTest.h"

namespace {
KyrLgcDrawnText Text(const std::string& bytes, float x, float y, float height = 1.0f, float angle = 0.0f,
                     const std::string& font = "SSS1    ") {
    KyrLgcDrawnText text;
    text.bytes = bytes;
    text.font = font;
    text.position[0] = x;
    text.position[1] = y;
    text.height = height;
    text.angle = angle;
    return text;
}

// Builds the expected text from UTF-16 code units, so symbols such as U+2300 do not pass through
// the UTF-8 conversion under test. The size counts units, not bytes.
KyrUnicodeString Ucs2(std::u16string characters) {
    KyrUnicodeString text;
    text.BuildFromUCS2(characters.data(), characters.size());
    return text;
}

// Points are stored as x, y pairs, so four points give eight floats.
std::vector<float> Points(const Kyr2DRepPolyline* polygon) {
    return std::vector<float>(polygon->points, polygon->points + 2 * polygon->count);
}

// Sizes are asserted first, so that the loop cannot read past the shorter list. The tolerance
// absorbs float rounding in sums such as 10 + 2.4.
void ExpectNear(const std::vector<float>& expected, const std::vector<float>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], actual[i], 1e-4) << "value " << i;
}

// Lists the corners from (x1, y1) around to (x1, y2), in the order in which the builder gives its
// own rectangles. The float array goes with the polyline and is not freed here.
Kyr2DRepPolyline* Rectangle(float x1, float y1, float x2, float y2) {
    return new Kyr2DRepPolyline(new float[8]{x1, y1, x2, y1, x2, y2, x1, y2}, 4);
}

// Holds one builder at a time and the polygons it makes. Polygons returned through the polygons
// member are deleted in TearDown; a test that collects them in a list of its own must delete them
// itself.
class TextBuilderTest : public VelmoraTest {
protected:
    void TearDown() override {
        // The collection stores untyped pointers, so the cast is needed for the right destructor
        // to run.
        for (void* p : polygons) delete static_cast<Kyr2DRepPolyline*>(p);
        delete builder;
        VelmoraTest::TearDown();
    }
    // Replaces the current builder with one made from the given texts. Records, boxes and
    // primitives taken from the previous builder must not be used after this call, unless the
    // primitives were handed over by CreateGPs.
    Kyr2DAnnotationGPBuilderElemText* Build(std::vector<KyrLgcDrawnText> texts, bool legacyContext = false,
                                            bool annotation = true, unsigned char mirrored = 0) {
        KyrLgcDrawing drawing;
        drawing.texts = std::move(texts);
        // Drawing has to come before the construction: the builder is given no texts and takes
        // them from the shared draw state.
        KyrLgcDrawState::Get().Draw(drawing);
        delete builder;
        builder = new Kyr2DAnnotationGPBuilderElemText(legacyContext, annotation, mirrored);
        return builder;
    }
    const Kyr2DRepText& Record(int index) const { return *builder->GetText(index); }
    // Four corners as eight floats, copied so that they stay valid when the builder changes. A
    // missing box becomes an empty vector, which fails the size check in ExpectNear.
    std::vector<float> Box(int index) const {
        const float* box = builder->GetBox(index);
        return box ? std::vector<float>(box, box + 8) : std::vector<float>();
    }

    Kyr2DAnnotationGPBuilderElemText* builder = nullptr;
    KyrRawCollPV polygons;
};
}  // namespace

// Nothing to build is a success: the calls answer S_OK, no polygon is made, and the box pointer
// stays null, so callers must test it before use.
TEST_F(TextBuilderTest, AnElementWithoutTextsMakesNothing) {
    Build({});
    EXPECT_EQ(0, builder->GetTextCount());
    KyrRawCollPV primitives;
    Kyr2DBoundingBox* box = nullptr;
    EXPECT_EQ(S_OK, builder->CreateGPs(&primitives, &box));
    EXPECT_EQ(0, primitives.Size());
    EXPECT_EQ(nullptr, box);
    EXPECT_EQ(S_OK, builder->GetBlankingPolygons(&polygons, 0.5f));
    EXPECT_EQ(0, polygons.Size());
}

TEST_F(TextBuilderTest, ATextIsPlacedHalfItsHeightBelowItsLegacyPositionWithItsAttributes) {
    KyrLgcDrawnText text = Text("AB", 10, 10, 2);
    text.attributes[0] = 5;
    text.attributes[1] = 6;
    text.attributes[2] = 7;
    text.attributes[3] = 8;
    text.reals[0] = 0.5f;
    text.reals[1] = 0.25f;
    // The versioner is set up before Build because the primitives are made there, and they report
    // its number, 62160, below.
    LgcTextGpVersionner version(62160);
    Build({text, Text("C", 0, 0, 2, 90)});
    ASSERT_EQ(2, builder->GetTextCount());
    const Kyr2DRepText& record = Record(0);
    EXPECT_FLOAT_EQ(10.0f, record.position[0]);
    // Half of the height 2 is taken off the legacy y: 10 - 1 = 9.
    EXPECT_FLOAT_EQ(9.0f, record.position[1]);
    EXPECT_EQ(KyrUnicodeString("AB"), record.text);
    EXPECT_EQ(KyrFont::sGetFont("SSS1.font"), record.font);
    EXPECT_EQ(0, record.attribute4);  // set to 0 whatever the legacy text says
    // A text at 90 degrees moves along x: half its height to the right.
    EXPECT_NEAR(1.0f, Record(1).position[0], 1e-6);
    EXPECT_NEAR(0.0f, Record(1).position[1], 1e-6);

    Kyr2DGeometricTextGP* primitive = builder->GetPrimitive(0);
    ASSERT_NE(nullptr, primitive);
    // The legacy arrays count from 0 and the primitive from 1, so attributes[0] is GetAttribute(1)
    // and reals[1] is GetReal(2). The fourth attribute reads 0 although 8 was given.
    EXPECT_EQ((std::vector<int>{5, 6, 7, 0}), (std::vector<int>{primitive->GetAttribute(1), primitive->GetAttribute(2),
                                                               primitive->GetAttribute(3), primitive->GetAttribute(4)}));
    EXPECT_FLOAT_EQ(0.25f, primitive->GetReal(2));
    EXPECT_EQ(62160, primitive->GetTextVersion());
    // From the lower left corner (10, 9): two characters of 0.6 * 2 give a width of 2.4, so x ends
    // at 12.4, and the height 2 takes y to 11.
    ExpectNear({10, 9, 12.4f, 9, 12.4f, 11, 10, 11}, Box(0));
}

// Two limits apply together: a length of 300 is cut to 255 when 300 bytes are there, and to 10
// when just 10 bytes were written. A length below both, such as 3 for "abcdef", is used as it is.
TEST_F(TextBuilderTest, LengthsFromLegacyDataAreCutToTheFieldAndToTheBytesWritten) {
    struct Row {
        const char* what;
        std::string bytes;
        int length;
        size_t expected;
    } rows[] = {
        {"a length of 300 over 300 bytes", std::string(300, 'x'), 300, 255},
        {"a length of 300 over 10 bytes", std::string(10, 'y'), 300, 10},
        {"a length shorter than the bytes", "abcdef", 3, 3},
        {"a length of 0", "abc", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        KyrLgcDrawnText text = Text(row.bytes, 0, 0);
        text.length = row.length;
        Build({text});
        EXPECT_EQ(row.bytes.substr(0, row.expected), Record(0).text.ConvertToUTF8());
        // The stored bytes are read up to their terminator, so a missing terminator or a copy of
        // the wrong length would change the size found here.
        EXPECT_EQ(row.expected, std::string(reinterpret_cast<const char*>(Record(0).bytes)).size());
    }
}

// Reading stops at the first byte sequence that is not complete UTF-8, and what came before is
// kept: "AB" survives a lone 0xC3, and in the last row the B after 0xFF is lost. That row splits
// its literal because the hex escape would otherwise take in the B as a further digit.
TEST_F(TextBuilderTest, AConversionStoppedWithinACharacterKeepsTheCharactersBeforeIt) {
    struct Row {
        const char* what;
        std::string bytes;
        KyrUnicodeString expected;
    } rows[] = {
        {"whole characters", "\xC3\xA9t\xC3\xA9", KyrUnicodeString("\xC3\xA9t\xC3\xA9")},
        {"a cut two-byte character", "AB\xC3", KyrUnicodeString("AB")},
        {"a cut three-byte character", "\xE2\x8C", KyrUnicodeString("")},
        {"a byte that is no character", "A\xFF" "B", KyrUnicodeString("A")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Build({Text(row.bytes, 0, 0)});
        EXPECT_EQ(row.expected, Record(0).text);
    }
}

// The same byte reads differently by font and context. A lone 0xEF starts a three-byte UTF-8
// character and so gives no text in the ordinary context, but U+25CB in the legacy one. 0xF5 in
// either symbol font gives U+2300, and the record then holds a SYM font in place of the one named.
TEST_F(TextBuilderTest, SymbolFontsAndTheLegacyContextReadSymbolsInsteadOfUtf8) {
    struct Row {
        const char* what;
        std::string bytes, font;
        bool legacyContext;
        KyrUnicodeString expected;
        const char* fontFound;
    } rows[] = {
        // A lone 0xEF in the legacy-element context is read in the symbol font; the font found stays.
        {"0xEF in the legacy context", "\xEF", "SSS2    ", true, Ucs2(u"\u25CB"), "SSS2.font"},
        {"0xEF in the ordinary context", "\xEF", "SSS2    ", false, KyrUnicodeString(""), "SSS2.font"},
        {"the symbol font", "\xF5", "QMFT    ", false, Ucs2(u"\u2300"), "SYM1.font"},
        {"the other symbol font", "\xF5" "A", "QMIS    ", false, Ucs2(u"\u2300A"), "SYM2.font"},
        {"the legacy context", "\xE9", "SSS1    ", true, Ucs2(u"\u00E9"), "SSS1.font"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Build({Text(row.bytes, 0, 0, 1, 0, row.font)}, row.legacyContext);
        EXPECT_EQ(row.expected, Record(0).text);
        EXPECT_EQ(KyrFont::sGetFont(row.fontFound), Record(0).font);
    }
}

// For an outline font the angle becomes 0 or 180: 45 gives 0, while 135 and -90 give 180. A stroke
// font keeps its angle. A mirror then adds 180 without reducing the sum, so 180 becomes 360 and
// 135 becomes 315. Outside annotations, or in the legacy context, the angle stays as drawn, even
// when mirrored.
TEST_F(TextBuilderTest, TheCharacterAngleOfAnAnnotationFollowsTheOutlineFlagAndTheMirror) {
    struct Row {
        const char* what;
        std::string font;
        float characterAngle;
        bool legacyContext, annotation;
        unsigned char mirrored;
        float expected;
    } rows[] = {
        {"outline font at 135", "Helio   ", 135, false, true, 0, 180},
        {"outline font at 135, mirrored", "Helio   ", 135, false, true, 1, 360},
        {"outline font at -90", "Helio   ", -90, false, true, 0, 180},
        {"outline font at 45", "Helio   ", 45, false, true, 0, 0},
        {"stroke font at 135", "SSS1    ", 135, false, true, 0, 135},
        {"stroke font at 135, mirrored", "SSS1    ", 135, false, true, 1, 315},
        {"no annotation", "Helio   ", 135, false, false, 1, 135},
        {"legacy context", "Helio   ", 135, true, true, 1, 135},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        KyrLgcDrawnText text = Text("A", 0, 0, 1, 0, row.font);
        text.characterAngle = row.characterAngle;
        Build({text}, row.legacyContext, row.annotation, row.mirrored);
        EXPECT_FLOAT_EQ(row.expected, Record(0).characterAngle);
    }
}

TEST_F(TextBuilderTest, PrimitivesGoToTheCallerWithTheBoxOfAllTexts) {
    Build({Text("AB", 0, 0.5f), Text("ABC", 3, 2.5f)});
    KyrRawCollPV primitives;
    Kyr2DBoundingBox* box = nullptr;
    EXPECT_EQ(S_OK, builder->CreateGPs(&primitives, &box));
    ASSERT_EQ(2, primitives.Size());
    // The builder counts its texts from 0 and the collection from 1.
    EXPECT_EQ(builder->GetPrimitive(0), primitives[1]);
    EXPECT_EQ(builder->GetPrimitive(1), primitives[2]);
    ASSERT_NE(nullptr, box);
    // The first text covers x 0 to 1.2 and y 0 to 1, the second x 3 to 4.8 and y 2 to 3, so
    // together x runs from 0 to 4.8 and y from 0 to 3. The values are ordered as both x limits,
    // then both y limits, not as corners.
    ExpectNear({0, 4.8f, 0, 3}, {box->GetXMin(), box->GetXMax(), box->GetYMin(), box->GetYMax()});
    // The box belongs to the caller once CreateGPs has returned it.
    delete box;
    // Counted while the builder still exists, so an unchanged number after its deletion shows that
    // it released none of the primitives it gave away.
    const int live = KyrGraphicPrimitive::LiveCount();
    delete builder;  // the primitives handed over stay alive
    builder = nullptr;
    EXPECT_EQ(live, KyrGraphicPrimitive::LiveCount());
    // The caller now holds the references and has to release them, through a cast because the
    // collection is untyped.
    for (void* p : primitives) static_cast<KyrGraphicPrimitive*>(p)->Release();
}

// The primitives exist as soon as the builder is made, hence the two extra right after Build.
// Without a call to CreateGPs they stay with the builder and end with it.
TEST_F(TextBuilderTest, PrimitivesNeverHandedOverGoWithTheBuilder) {
    const int before = KyrGraphicPrimitive::LiveCount();
    Build({Text("AB", 0, 0), Text("C", 1, 1)});
    EXPECT_EQ(before + 2, KyrGraphicPrimitive::LiveCount());
    delete builder;
    builder = nullptr;
    EXPECT_EQ(before, KyrGraphicPrimitive::LiveCount());
}

// The union of both boxes, (0, 0)-(4.8, 1), grows by 0.5 on each side to (-0.5, -0.5)-(5.3, 1.5).
// The gap between the texts is covered too, since one rectangle is made, not one per text.
TEST_F(TextBuilderTest, OneRectangleAroundAllTextsGrownByTheMargin) {
    // Boxes (0, 0)-(1.2, 1) and (3, 0)-(4.8, 1).
    Build({Text("AB", 0, 0.5f), Text("ABC", 3, 0.5f)});
    EXPECT_EQ(S_OK, builder->GetBlankingPolygons(&polygons, 0.5f));
    ASSERT_EQ(1, polygons.Size());
    ExpectNear({-0.5f, -0.5f, 5.3f, -0.5f, 5.3f, 1.5f, -0.5f, 1.5f},
               Points(static_cast<Kyr2DRepPolyline*>(polygons[1])));
}

// The margin is added along the text's own axes. The box spans x -1 to 0 and y 0 to 1.2, so the
// result spans x -1.5 to 0.5 and y -0.5 to 1.7, and its first corner (0.5, -0.5) is the lower left
// as seen by the text.
TEST_F(TextBuilderTest, TheRectangleIsAlignedWithTheFirstText) {
    // A text at 90 degrees whose lower left corner is (0, 0): box (0, 0), (0, 1.2), (-1, 1.2), (-1, 0).
    Build({Text("AB", -0.5f, 0, 1, 90)});
    EXPECT_EQ(S_OK, builder->GetBlankingPolygons(&polygons, 0.5f));
    ASSERT_EQ(1, polygons.Size());
    ExpectNear({0.5f, -0.5f, 0.5f, 1.7f, -1.5f, 1.7f, -1.5f, -0.5f},
               Points(static_cast<Kyr2DRepPolyline*>(polygons[1])));
}

// The text alone gives the grown rectangle (-0.5, -0.5)-(1.7, 1.5). A polygon reaching to x = 4
// widens it to that edge without a second margin. Each polygon is tested against the rectangle as
// widened so far, and one that equals it counts as holding it, as the third row shows.
TEST_F(TextBuilderTest, ExtraPolygonsWidenTheRectangleOrSuppressItWhenOneHoldsItAll) {
    struct Row {
        const char* what;
        std::vector<Kyr2DRepPolyline*> extra;
        size_t made;
        std::vector<float> expected;
    } rows[] = {
        {"one polygon holding the grown rectangle", {Rectangle(-1, -1, 2, 2)}, 0, {}},
        {"one polygon overlapping it", {Rectangle(1, 0, 4, 1)}, 1, {-0.5f, -0.5f, 4, -0.5f, 4, 1.5f, -0.5f, 1.5f}},
        {"an overlapping one, then one holding the widened rectangle",
         {Rectangle(1, 0, 4, 1), Rectangle(-0.5f, -0.5f, 4, 1.5f)},
         0,
         {}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        Build({Text("AB", 0, 0.5f)});  // box (0, 0)-(1.2, 1)
        KyrRawCollPV handed;
        for (Kyr2DRepPolyline* polygon : row.extra) handed.Append(polygon);
        // The polygons are handed over with this call; the test does not delete them afterwards.
        builder->AddExtraPolygons(&handed);
        EXPECT_EQ(static_cast<int>(row.extra.size()), builder->GetExtraPolygons().Size());
        // A local list keeps the rows apart. TearDown does not know it, so its polygons are
        // deleted at the end of each round.
        KyrRawCollPV made;
        EXPECT_EQ(S_OK, builder->GetBlankingPolygons(&made, 0.5f));
        ASSERT_EQ(row.made, static_cast<size_t>(made.Size()));
        // With nothing made there is no position 1 to read, so the comparison is skipped.
        if (row.made) ExpectNear(row.expected, Points(static_cast<Kyr2DRepPolyline*>(made[1])));
        for (void* p : made) delete static_cast<Kyr2DRepPolyline*>(p);
    }
}

TEST_F(TextBuilderTest, AnEmptyExtraPolygonIsUnexpectedAndNothingIsMade) {
    Build({Text("AB", 0, 0.5f)});
    // Clears earlier reports, so that the ones found at the end come from the steps below.
    ClearChecks();
    KyrRawCollPV handed;
    // A usable polygon stands before the empty one, so the test also shows that work done before
    // the failure does not leave a rectangle in the result.
    handed.Append(Rectangle(1, 0, 4, 1));
    // The count of 0 makes it empty, although the array holds a pair of floats.
    handed.Append(new Kyr2DRepPolyline(new float[2]{0, 0}, 0));
    builder->AddExtraPolygons(&handed);
    EXPECT_EQ(E_UNEXPECTED, builder->GetBlankingPolygons(&polygons, 0.5f));
    EXPECT_EQ(0, polygons.Size());
    EXPECT_FALSE(Checks().empty());
}

namespace {
// A datum target's three texts: an upper text, the legacy diameter sign 0xF5 in the symbol font at (10, 0),
// and a lower text.
std::vector<KyrLgcDrawnText> DatumTexts() {
    // The y values include the half height that the builder takes off, so the boxes start at y =
    // 0, 0 and -5. The sign stands at index 1 between its companions, and the tests below rely on
    // that.
    return {Text("A", 0, 0.5f), Text("\xF5", 10, 0.5f, 1, 0, "QMFT    "), Text("B", 0, -4.5f)};
}
}  // namespace

// The old sign spans x 10 to 10.6 and the new text of three characters is 1.8 wide, which puts it
// at 10.3 - 0.9 = 9.4 to 11.2. The width grew by 1.2, so the companion moves by 0.6.
TEST_F(TextBuilderTest, TheNewDiameterSignKeepsItsCentreAndTheCompanionMovesByHalfTheGrowth) {
    Build(DatumTexts());
    KyrFont* font = KyrFont::sGetFont("SSS2.font");
    ExpectNear({10, 0, 10.6f, 0, 10.6f, 1, 10, 1}, Box(1));
    builder->ReplaceDiameterSymbol("DIA", font);
    EXPECT_EQ(KyrUnicodeString("DIA"), Record(1).text);
    EXPECT_EQ(font, Record(1).font);
    // The primitive is fetched again after the replacement; a pointer taken before it should not
    // be relied on.
    ASSERT_NE(nullptr, builder->GetPrimitive(1));
    EXPECT_EQ(KyrUnicodeString("DIA"), builder->GetPrimitive(1)->GetText());
    // The sign grew from 0.6 to 1.8 and keeps its centre at x = 10.3.
    ExpectNear({9.4f, 0, 11.2f, 0, 11.2f, 1, 9.4f, 1}, Box(1));
    // The lowest text (B) stays; the other (A) moves by half the growth along the text.
    ExpectNear({0.6f, 0, 1.2f, 0, 1.2f, 1, 0.6f, 1}, Box(0));
    ExpectNear({0, -5, 0.6f, -5, 0.6f, -4, 0, -4}, Box(2));
    // The primitive's anchor has moved along with the box, so what is drawn and what is measured
    // still agree.
    EXPECT_FLOAT_EQ(0.6f, builder->GetPrimitive(0)->GetAnchor().GetX());
}

// Three reasons to do nothing: there are not three texts, none of them is the sign, or the sign
// already has the requested text and font.
TEST_F(TextBuilderTest, TheDiameterSignIsLeftWhereThereIsNothingToReplace) {
    KyrFont* font = KyrFont::sGetFont("SSS2.font");
    struct Row {
        const char* what;
        std::vector<KyrLgcDrawnText> texts;
        KyrUnicodeString text;
        KyrFont* font;
    } rows[] = {
        {"two texts", {Text("A", 0, 0), Text("\xF5", 10, 0, 1, 0, "QMFT    ")}, "DIA", font},
        {"no sign", {Text("A", 0, 0), Text("C", 10, 0), Text("B", 0, -5)}, "DIA", font},
        {"a sign already in the text and font given", DatumTexts(), Ucs2(u"\u2300"), KyrFont::sGetFont("SYM1.font")},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        Build(row.texts);
        std::vector<std::vector<float>> before;
        for (int i = 0; i < builder->GetTextCount(); ++i) before.push_back(Box(i));
        // Addresses are kept as well as boxes: the same pointer afterwards shows that the
        // primitive was not made anew with equal values.
        std::vector<Kyr2DGeometricTextGP*> primitives;
        for (int i = 0; i < builder->GetTextCount(); ++i) primitives.push_back(builder->GetPrimitive(i));
        builder->ReplaceDiameterSymbol(row.text, row.font);
        for (int i = 0; i < builder->GetTextCount(); ++i) {
            // Compared exactly, without a tolerance, because untouched boxes must not even be
            // recalculated.
            EXPECT_EQ(before[static_cast<size_t>(i)], Box(i));
            EXPECT_EQ(primitives[static_cast<size_t>(i)], builder->GetPrimitive(i));
        }
    }
}

TEST_F(TextBuilderTest, TheLowestTextIsFoundFromTheSignOnATie) {
    // All three texts on one line: the sign is compared first and stays the lowest, so the companion is the
    // last text that is not the sign (text 2), which moves; text 0 stays.
    Build({Text("A", 0, 0.5f), Text("\xF5", 10, 0.5f, 1, 0, "QMFT    "), Text("B", 20, 0.5f)});
    builder->ReplaceDiameterSymbol("DIA", KyrFont::sGetFont("SSS2.font"));
    ExpectNear({0, 0, 0.6f, 0, 0.6f, 1, 0, 1}, Box(0));
    // The sign again grows by 1.2, so text 2 moves by 0.6, from 20 to 20.6, while its width stays
    // 0.6.
    ExpectNear({20.6f, 0, 21.2f, 0, 21.2f, 1, 20.6f, 1}, Box(2));
}
