// What the legacy element of a built distance dimension shows through KyrIDftGraphicDimension: its end symbols,
// dimension line, extension-line segments by leg and the sub-texts around its value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BuiltDistanceFixture.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrError.h"
#include "KyrIDrwDimValue.h"
#include "KyrLgcDrawing.h"
#include "KyrLgcGraphicRoutines.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"

namespace {
constexpr double kTolerance = 1.0e-6;

class GraphicDimensionTest : public BuiltDistanceFixture {
protected:
    void SetUp() override {
        // A fatal assertion only leaves the function it stands in. Without this wrapper a failed
        // base SetUp would go on here with a dimension that was not built.
        ASSERT_NO_FATAL_FAILURE(BuiltDistanceFixture::SetUp());
        graphic = KyrIDftGraphicDimension_var(dimension.feature.get());
        ASSERT_TRUE(graphic);
        KyrLgcElement* element = Element();
        ASSERT_NE(nullptr, element);
        // Both ends carry symbol 1, the setup under which the tests expect two symbols of two
        // strokes each.
        element->symbols[0] = element->symbols[1] = 1;
        element->lineValue.clear();
    }
    // A scripted drawn element of sub-texts (type, bytes).
    void ScriptTexts(const std::vector<std::pair<int, std::string>>& texts) {
        KyrLgcGraphic& script = KyrLgcGraphicState::Get().Script(number);
        // The script belongs to the element, not to the call, so earlier texts are dropped before
        // the new ones are added.
        script.texts.clear();
        // The length stays 0 and unscripted here; the clamping test sets the flag itself to have
        // its own lengths answered.
        for (const auto& [type, bytes] : texts) script.texts.push_back({type, bytes, 0, false});
    }
    // Every read context opened was closed again.
    static void ExpectContextsBalanced() {
        // The counts cover the calls since the journal was last cleared. Besides equal counts, the
        // state must show no context still open.
        const KyrLgcState& state = KyrLgcState::Get();
        EXPECT_EQ(state.CountCalls("tcvisu"), state.CountCalls("tcvend"));
        EXPECT_EQ(0, state.visualised);
    }
    KyrIDftGraphicDimension_var graphic;
};

TEST_F(GraphicDimensionTest, TwoSymbolsAtTheTipsEachOfTwoSegments) {
    // Drops the calls made while the dimension was built, so the balance at the end covers the
    // reads of this test.
    KyrLgcState::Get().ClearJournal();
    int count = -1;
    ASSERT_EQ(S_OK, graphic->GetNumberOfSymbols(count));
    ASSERT_EQ(2, count);
    const KyrLgcElement* element = Element();
    // Symbols are numbered from 1 and this array from 0: symbol 1 sits at lineA, symbol 2 at
    // lineB.
    const KyrLgcPoint tips[2] = {element->lineA, element->lineB};
    // The absolute value lets the line run in either direction. The distance also keeps the two
    // tips apart, so a swapped symbol order cannot pass.
    ASSERT_NEAR(100.0, std::abs(tips[1][0] - tips[0][0]), 1e-4);
    for (int i = 1; i <= 2; ++i) {
        KyrMathPoint2D tip;
        ASSERT_EQ(S_OK, graphic->GetSymbolPosition(i, &tip));
        EXPECT_NEAR(tips[i - 1][0], tip.GetX(), kTolerance);
        EXPECT_NEAR(tips[i - 1][1], tip.GetY(), kTolerance);
        int segments = 0;
        ASSERT_EQ(S_OK, graphic->GetNumberOfSymbolElements(i, segments));
        ASSERT_EQ(2, segments);
        for (int j = 1; j <= 2; ++j) {
            KyrMathPoint2D a, b, c;
            int kind = 0;
            ASSERT_EQ(S_OK, graphic->GetSymbolElement(i, j, &a, &b, &c, kind));
            EXPECT_EQ(1, kind);
            // Each stroke is 3 long and ends at the tip.
            const KyrMathPoint2D& atTip = j == 1 ? b : a;
            // Stroke 1 runs towards the tip and stroke 2 away from it, so the tip is the second
            // point of the one and the first point of the other.
            const KyrMathPoint2D& far = j == 1 ? a : b;
            EXPECT_NEAR(tips[i - 1][0], atTip.GetX(), kTolerance);
            EXPECT_NEAR(tips[i - 1][1], atTip.GetY(), kTolerance);
            EXPECT_NEAR(3.0, std::hypot(far.GetX() - atTip.GetX(), far.GetY() - atTip.GetY()), 1e-9);
        }
    }
    ExpectContextsBalanced();
}

TEST_F(GraphicDimensionTest, ASymbolIndexOutsideTheSymbolsIsRefusedWithTheContextClosed) {
    // With two symbols the valid indexes are 1 and 2; 0 and 3 are the nearest values outside, and
    // -1 covers the negative side.
    for (int index : {0, 3, -1}) {
        KyrLgcState::Get().ClearJournal();
        KyrMathPoint2D point(7.0, 7.0);
        EXPECT_EQ(E_INVALIDARG, graphic->GetSymbolPosition(index, &point)) << index;
        // The point keeps its starting value, so a refused index writes nothing, and the count
        // below shows that the position routine was not even called.
        EXPECT_EQ(7.0, point.GetX());
        EXPECT_EQ(0, KyrLgcState::Get().CountCalls("tcvayi"));
        ExpectContextsBalanced();
    }
    EXPECT_EQ(E_INVALIDARG, graphic->GetSymbolPosition(1, nullptr));
}

TEST_F(GraphicDimensionTest, TheDimensionLineIsLineElementOneOfFormOne) {
    int count = 0;
    ASSERT_EQ(S_OK, graphic->GetNumberOfLineElements(count));
    ASSERT_EQ(1, count);
    KyrMathPoint2D a, b, c;
    int kind = 0, form = 0;
    ASSERT_EQ(S_OK, graphic->GetLineElement(1, kind, &a, &b, &c, form));
    EXPECT_EQ(1, kind);
    EXPECT_EQ(1, form);
    const KyrLgcElement* element = Element();
    EXPECT_NEAR(element->lineA[0], a.GetX(), kTolerance);
    EXPECT_NEAR(element->lineB[0], b.GetX(), kTolerance);
    EXPECT_NEAR(element->lineA[1], a.GetY(), kTolerance);
    // A negative index or a missing point is refused as an argument. Index 2 is past the single
    // line yet passes that test, so its failure comes back as E_FAIL, unlike symbol index 3 of 2,
    // which is E_INVALIDARG.
    EXPECT_EQ(E_INVALIDARG, graphic->GetLineElement(-1, kind, &a, &b, &c, form));
    EXPECT_EQ(E_INVALIDARG, graphic->GetLineElement(1, kind, &a, nullptr, &c, form));
    // An element that is not there: the routine's status.
    EXPECT_EQ(E_FAIL, graphic->GetLineElement(2, kind, &a, &b, &c, form));
}

TEST_F(GraphicDimensionTest, ExtensionLineSegmentsCarryTheirLeg) {
    int count = 0;
    ASSERT_EQ(S_OK, graphic->GetNumberOfOtherElements(count));
    ASSERT_EQ(2, count);
    const KyrLgcElement* element = Element();
    for (int j = 1; j <= 2; ++j) {
        KyrMathPoint2D a, b, c;
        int first = 0, second = 0;
        ASSERT_EQ(S_OK, graphic->GetOtherElement(j, first, &a, &b, &c, second));
        // The first number answered is the leg: segment 1 belongs to sides[0] and segment 2 to
        // sides[1]. The points run from the start of the side to its end.
        EXPECT_EQ(j, first);
        const KyrLgcSide& side = element->sides[j - 1];
        EXPECT_NEAR(side.first[0], a.GetX(), kTolerance);
        EXPECT_NEAR(side.end[1], b.GetY(), kTolerance);
    }
}

// A failed GetLineElement still overwrites the caller's points, kind and form, so a caller must
// not count on the old values after E_FAIL. GetSubTexts behaves the other way and keeps its
// record.
TEST_F(GraphicDimensionTest, PointsAreCopiedBeforeTheStatusIsLookedAt) {
    KyrLgcGraphic& script = KyrLgcGraphicState::Get().Script(number);
    KyrLgcGraphicPiece piece;
    piece.kind = 3;
    piece.form = 4;
    // Fills in 1 to 6, read as pairs: a is (1, 2), b is (3, 4) and c is (5, 6).
    for (int k = 0; k < 6; ++k) piece.points[k] = k + 1.0;
    script.lines = {piece};
    KyrLgcState::Get().errors["tcvadk"] = 5;
    KyrMathPoint2D a, b, c;
    int kind = 0, form = 0;
    EXPECT_EQ(E_FAIL, graphic->GetLineElement(1, kind, &a, &b, &c, form));
    KyrLgcState::Get().errors.clear();
    EXPECT_EQ(KyrMathPoint2D(1.0, 2.0), a);
    EXPECT_EQ(KyrMathPoint2D(5.0, 6.0), c);
    EXPECT_EQ(3, kind);
    EXPECT_EQ(4, form);
    ExpectContextsBalanced();
}

TEST_F(GraphicDimensionTest, WithoutALegacyElementEveryReadFails) {
    // Only the legacy element goes; the feature and its interface stay, so each call is reached
    // and has to fail by itself.
    Element()->alive = false;
    int count = 0;
    KyrMathPoint2D a, b, c;
    int kind = 0, form = 0;
    KyrDftDimSubTexts texts;
    EXPECT_EQ(E_FAIL, graphic->GetNumberOfSymbols(count));
    EXPECT_EQ(E_FAIL, graphic->GetNumberOfSymbolElements(1, count));
    EXPECT_EQ(E_FAIL, graphic->GetSymbolPosition(1, &a));
    EXPECT_EQ(E_FAIL, graphic->GetSymbolElement(1, 1, &a, &b, &c, kind));
    EXPECT_EQ(E_FAIL, graphic->GetNumberOfLineElements(count));
    EXPECT_EQ(E_FAIL, graphic->GetLineElement(1, kind, &a, &b, &c, form));
    EXPECT_EQ(E_FAIL, graphic->GetNumberOfOtherElements(count));
    EXPECT_EQ(E_FAIL, graphic->GetOtherElement(1, kind, &a, &b, &c, form));
    EXPECT_EQ(E_FAIL, graphic->GetSubTexts(texts));
    // The journal is not cleared here, so the calls of the setup count as well; the difference
    // shows only that nothing opened was left open.
    EXPECT_EQ(0, KyrLgcState::Get().CountCalls("tcvisu") - KyrLgcState::Get().CountCalls("tcvend"));
}

// One scripted reading and the record expected from it. The texts are pairs of type and bytes in
// reading order; the name becomes part of the test name, so it must be unique and hold only
// letters, digits or underscores.
struct SubTextCase {
    const char* name;
    std::vector<std::pair<int, std::string>> texts;
    std::string main, before, after, upper;
    bool unsupported;
};

class GraphicDimensionSubTextTest : public GraphicDimensionTest, public ::testing::WithParamInterface<SubTextCase> {};

TEST_P(GraphicDimensionSubTextTest, TextsGoToTheFieldOfTheirType) {
    const SubTextCase& c = GetParam();
    ScriptTexts(c.texts);
    KyrDftDimSubTexts record;
    // A marker in a field that GetSubTexts must leave alone.
    record.reserved = 77;
    // Reports left from the setup would otherwise count as reports of this read.
    ClearChecks();
    ASSERT_EQ(S_OK, graphic->GetSubTexts(record));
    EXPECT_EQ(c.main, record.mainText.str());
    EXPECT_EQ(c.before, record.beforeText.str());
    EXPECT_EQ(c.after, record.afterText.str());
    EXPECT_EQ(c.upper, record.upperText.str());
    EXPECT_EQ(77, record.reserved);
    bool reported = false;
    for (const CheckReport& check : Checks()) reported = reported || check.detail == "Unsupported SubText Type";
    EXPECT_EQ(c.unsupported, reported);
    ExpectContextsBalanced();
}

// Types 2 and 4 go before the value, 3 and 5 after it, 7 above it, and 1 is the value itself.
// Texts of one field are joined in reading order, not by type: 4 "a", 2 "b", 4 "c" gives "abc",
// not "acb". Type 6 fills the main text only if no type 1 occurs; an empty type 1 text counts,
// even when it comes after the type 6 one. Types 12 and 18 are both dropped, but only 18 is
// reported, and the texts after it are still read.
INSTANTIATE_TEST_SUITE_P(
    Types, GraphicDimensionSubTextTest,
    ::testing::Values(
        SubTextCase{"BeforeTypesInReadingOrder", {{4, "a"}, {2, "b"}, {4, "c"}, {1, "50"}}, "50", "abc", "", "", false},
        SubTextCase{"AfterTypes", {{5, "x"}, {3, "y"}, {7, "up"}}, "", "", "xy", "up", false},
        SubTextCase{"TypeSixWithoutTypeOne", {{6, "R"}, {6, "12"}}, "R12", "", "", "", false},
        SubTextCase{"TypeSixIgnoredBesideTypeOne", {{6, "R"}, {1, ""}, {1, "12"}}, "12", "", "", "", false},
        SubTextCase{"TypeTwelveDroppedSilently", {{12, "zz"}, {1, "9"}}, "9", "", "", "", false},
        SubTextCase{"TypeEighteenDroppedAndReported", {{18, "zz"}, {1, "9"}, {2, "<"}}, "9", "<", "", "", true}),
    [](const ::testing::TestParamInfo<SubTextCase>& info) { return std::string(info.param.name); });

TEST_F(GraphicDimensionTest, AChamferOrADualValueShowsNoSubTexts) {
    ScriptTexts({{1, "5"}});
    KyrDftDimSubTexts record;
    // The scripted text is the same for both reads, so this switch alone decides between E_FAIL
    // and "5", and setting it back takes effect without a rebuild.
    object->GetValue()->SetDualValueDisplay(1);
    EXPECT_EQ(E_FAIL, graphic->GetSubTexts(record));
    object->GetValue()->SetDualValueDisplay(0);
    ASSERT_EQ(S_OK, graphic->GetSubTexts(record));
    EXPECT_EQ("5", record.mainText.str());
}

TEST_F(GraphicDimensionTest, AFailedSubTextReadLeavesTheRecord) {
    ScriptTexts({{1, "5"}, {2, "x"}});
    // A failing text routine gives E_UNEXPECTED, not the E_FAIL of a missing element, and the
    // record is left as it was, with no partly read texts.
    KyrLgcState::Get().errors["tcvaxg"] = 3;
    KyrDftDimSubTexts record;
    record.mainText = KyrUnicodeString("kept");
    EXPECT_EQ(E_UNEXPECTED, graphic->GetSubTexts(record));
    KyrLgcState::Get().errors.clear();
    EXPECT_EQ("kept", record.mainText.str());
    ExpectContextsBalanced();
}

// A length beyond the 133 bytes of the text, or below 0, reads no more than the text holds.
TEST_F(GraphicDimensionTest, TheAnsweredLengthIsClampedToTheText) {
    KyrLgcGraphic& script = KyrLgcGraphicState::Get().Script(number);
    std::string longText(140, 'w');
    // Length 100000 is cut to 133, so 7 of the 140 letters are lost. Length -5 counts as 0 and
    // gives an empty text. The third text is a two-byte character, a "t" and the lead byte of
    // another character: of its 4 bytes the first 3 convert.
    script.texts = {{1, longText, 100000}, {2, "abc", -5}, {3, "\xc3\xa9t\xc3", 4}};
    for (KyrLgcGraphicText& text : script.texts) text.scripted = true;
    KyrDftDimSubTexts record;
    ASSERT_EQ(S_OK, graphic->GetSubTexts(record));
    EXPECT_EQ(std::string(133, 'w'), record.mainText.str());
    EXPECT_EQ("", record.beforeText.str());
    // A length cutting a character: what was converted before it.
    EXPECT_EQ("\xc3\xa9t", record.afterText.str());
}
TEST_F(GraphicDimensionTest, AHostErrorOfTheCountingRoutinePassesOnWithTheReadContextClosed) {
    KyrLgcState::Get().ClearJournal();
    KyrLgcDrawState::Get().raiseIn = "tcvanl";
    // The first call of the named routine raises; raiseAt is back at 0 afterwards, which the check
    // below uses to show that the raise took place.
    KyrLgcDrawState::Get().raiseAt = 1;
    int count = -1;
    bool raised = false;
    try {
        // The error is not turned into a status: it leaves GetNumberOfSymbols as an exception, so
        // the read context has to be closed on that path as well.
        graphic->GetNumberOfSymbols(count);
    } catch (KyrError* error) {
        raised = true;
        // The error is thrown as a pointer, so the handler that ends its journey has to release
        // it.
        error->Release();
    }
    KyrLgcDrawState::Get().raiseIn.clear();
    EXPECT_TRUE(raised);
    EXPECT_EQ(0, KyrLgcDrawState::Get().raiseAt);
    KyrLgcDrawState::Get().raiseAt = 0;
    EXPECT_EQ(1, KyrLgcState::Get().CountCalls("tcvanl"));
    ExpectContextsBalanced();
    // The switch acts once: the next count reads.
    ASSERT_EQ(S_OK, graphic->GetNumberOfSymbols(count));
    EXPECT_EQ(2, count);
}
}  // namespace
