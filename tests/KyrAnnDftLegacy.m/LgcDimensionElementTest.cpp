// The legacy dimension element seen through KyrILgcDimension: what it answers after its creation from a
// description, its edge cases, and the legacy routines it calls.
#include <gtest/gtest.h>

#include <cstring>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "KyrILgcDimension.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcStdParameter.h"
#include "LgcTest.h"

namespace {
// The source name that a check report carries as its third field. The tests compare whole reports,
// so it has to match character for character; the doubled backslashes stand for single ones.
const char* const kSource = "Velmora\\KyrAnnLgcContainer.m\\src\\Extension_LgcDimension";

// Compares each coordinate with an absolute tolerance of 1e-9, because many of the points come out
// of rotations and divisions. A mismatch is recorded but does not end the test.
void ExpectPoint(double x, double y, const KyrMathPoint2D& p) {
    EXPECT_NEAR(x, p.GetX(), 1e-9);
    EXPECT_NEAR(y, p.GetY(), 1e-9);
}

// Calls named in a sequence, with the shorthands P (the element lookup and display context every operation
// but three starts with), VI (the value information read through the interface) and SM (SetMod).
std::vector<std::string> Calls(const std::string& sequence) {
    // Words are split at white space and expanded one level deep. "P tcbinl VI" becomes seven
    // names: rececc, SetCurrentAnndVisuContext, tcbinl, then rececc and SetCurrentAnndVisuContext
    // again, tcvapi and tcglgk. An unknown word is taken as a routine name as it stands, so a
    // misspelt one shows up as a failed comparison.
    std::vector<std::string> calls;
    std::istringstream words(sequence);
    for (std::string word; words >> word;) {
        if (word == "P")
            calls.insert(calls.end(), {"rececc", "SetCurrentAnndVisuContext"});
        else if (word == "VI")
            calls.insert(calls.end(), {"rececc", "SetCurrentAnndVisuContext", "tcvapi", "tcglgk"});
        else if (word == "SM")
            calls.insert(calls.end(), {"rececc", "SetCurrentAnndVisuContext", "gyumod", "tcgte2", "tcgte3"});
        else
            calls.push_back(word);
    }
    return calls;
}
}  // namespace

// Gives each test a fresh dimension, seen from two sides: the interface under test, and the legacy
// element behind it. Tests write the element's fields directly to arrange a state, call the
// interface, and then look at the answers, at the element or at the journal of routine calls.
class LgcDimensionElementTest : public LgcTest {
protected:
    void SetUp() override {
        LgcTest::SetUp();
        component = MakeDimension();
        dimension = KyrILgcDimension_var(component.get());
        // A fatal failure here keeps the test body from running, so the tests use the interface
        // and the element without checking them again.
        ASSERT_TRUE(dimension != nullptr);
        element = ElementOf(component);
        ASSERT_NE(nullptr, element);
        // Creating the dimension calls routines too. They are dropped here, so that call counts in
        // a test cover only what the test itself does.
        Lgc().ClearJournal();
    }
    // Undoes SetUp in reverse: the interface pointer goes first, then the component, and the base
    // fixture is torn down only when neither is held any more.
    void TearDown() override {
        dimension = nullptr;
        component = nullptr;
        LgcTest::TearDown();
    }
    KyrBaseUnknown_var component;
    KyrILgcDimension_var dimension;
    // A plain pointer to the element behind the component; the fixture never frees it.
    KyrLgcElement* element = nullptr;
};

TEST_F(LgcDimensionElementTest, AnswersThePointsItWasCreatedFrom) {
    // The centre starts at a value of its own, so that the check below can tell an output left
    // alone from one that was written.
    KyrMathPoint2D p1, p2, centre(-1, -1);
    // None of the expected results is -1, so an output the method forgets to write fails its
    // check.
    int flagA = -1, lineA = -1, flagB = -1, lineB = -1, arc = -1;
    dimension->GetDimensionLine(p1, flagA, lineA, p2, flagB, lineB, arc, centre);
    ExpectPoint(0, 10, p1);
    ExpectPoint(50, 10, p2);
    EXPECT_EQ(0, arc);
    ExpectPoint(-1, -1, centre);  // only an arc gives its centre
    EXPECT_EQ(1, lineA);
    EXPECT_EQ(1, flagA);
    EXPECT_EQ(2, lineB);
    EXPECT_EQ(0, flagB);

    KyrMathPoint2D b1, e1, b2, e2;
    int kindFlag = -1;
    // The two sides are upright lines, from (0, 0) to (0, 10) and from (50, 0) to (50, 10). Their
    // second ends are the ends of the dimension line read above.
    dimension->GetSideGeometry(0, kindFlag, b1, e1, flagA, lineA, b2, e2, flagB, lineB);
    EXPECT_EQ(0, kindFlag);
    ExpectPoint(0, 0, b1);
    ExpectPoint(0, 10, e1);
    ExpectPoint(50, 0, b2);
    ExpectPoint(50, 10, e2);

    KyrMathPoint2D m1, m2;
    // The first point is the middle of the line from (0, 10) to (50, 10), which is (25, 10). The
    // second is where the value stands, the same (20, 11) that the value information gives as its
    // origin.
    EXPECT_EQ(S_OK, dimension->GetMidPoints(m1, m2));
    ExpectPoint(25, 10, m1);
    ExpectPoint(20, 11, m2);
}

TEST_F(LgcDimensionElementTest, AnswersItsValueInformationAndTexts) {
    LgcDimValueInfo info = dimension->GetValueInfo();
    ExpectPoint(20, 11, info.Origin);
    EXPECT_DOUBLE_EQ(1.0, info.AlongDirection.GetX());
    EXPECT_DOUBLE_EQ(0.0, info.AlongDirection.GetY());
    EXPECT_DOUBLE_EQ(0.0, info.AcrossDirection.GetX());
    EXPECT_DOUBLE_EQ(1.0, info.AcrossDirection.GetY());
    EXPECT_EQ(1, info.AcrossScaled);
    EXPECT_EQ(1, info.AlongScaled);

    KyrMathPoint2D position;
    // The last argument is 0, so the position is read without resetting it. The new dimension's
    // offsets do not move the value, and the answer equals the origin.
    dimension->GetValuePosition(1, position, 0);
    ExpectPoint(20, 11, position);

    int count = 0, format = 0, factor = 0, first = 0, second = 0;
    EXPECT_EQ(S_OK, dimension->GetNumberOfValues(count));
    EXPECT_EQ(1, count);
    EXPECT_EQ(S_OK, dimension->GetValueFormat(1, format, factor));
    EXPECT_EQ(1, format);
    EXPECT_EQ(1, factor);
    dimension->GetExtensionLineNumbers(first, second);
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);

    // The text is an element of its own in the model, reached through the number that the
    // dimension element holds.
    KyrLgcElement* text = model->GetElement(element->textElement);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("50", text->JoinedText());

    // The box of the value text: two characters of height 3.5 from the value origin.
    KyrMathPoint2D q1, q2, q3, q4;
    // The corners come in the order upper left, upper right, lower left, lower right. From the
    // origin (20, 11) the height gives 11 + 3.5 = 14.5, and the two characters together are 4.2
    // wide, which gives 24.2.
    dimension->GetBoxCorners(q1, q2, q3, q4);
    ExpectPoint(20, 14.5, q1);
    ExpectPoint(24.2, 14.5, q2);
    ExpectPoint(20, 11, q3);
    ExpectPoint(24.2, 11, q4);
}

TEST_F(LgcDimensionElementTest, WithoutAnElementAnswersItsDefaultsAndCallsNoRoutine) {
    // Held by a plain pointer, so the test gives back its own reference with Release at the end,
    // after the interface pointer has been dropped.
    auto* bare = new LgcBareElement(KyrLgcDimensionType);
    KyrILgcDimension_var none(static_cast<KyrBaseUnknown*>(bare));
    ASSERT_TRUE(none != nullptr);
    // Journal and reports are both emptied after the interface has been obtained, so that what
    // they hold later comes from the operations alone.
    Lgc().ClearJournal();
    ClearChecks();

    int first = 0, second = 0;
    none->GetExtensionLineNumbers(first, second);
    // The numbers 1 and 2 are the answer when nothing can be read; the counts below show that
    // neither the reading routine nor the lookup routine was called for them.
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);
    EXPECT_EQ(0, Lgc().CountCalls("tcbrte"));
    EXPECT_EQ(0, Lgc().CountCalls("rececc"));

    LgcDimValueInfo info = none->GetValueInfo();
    EXPECT_EQ(1, info.Mode);
    EXPECT_EQ(2, info.Sense);
    EXPECT_EQ(0.0, info.AlongOffset);
    EXPECT_EQ(0.0, info.AcrossOffset);
    ExpectPoint(0, 0, info.Origin);
    EXPECT_EQ(0.0, info.AlongDirection.GetX());
    EXPECT_EQ(0.0, info.AcrossDirection.GetY());
    EXPECT_EQ(1, info.AlongScaled);
    EXPECT_EQ(1, info.AcrossScaled);
    EXPECT_STREQ("", info.Keyword1);
    EXPECT_STREQ("", info.Keyword2);
    EXPECT_EQ(1, info.Value1);
    EXPECT_EQ(1, info.Value2);
    EXPECT_EQ(1, info.TextKind);
    EXPECT_EQ(0, none->GetCi());
    // Starting away from zero shows that the corners are really set to (0, 0) and not just left as
    // they were.
    KyrMathPoint2D q1(9, 9), q2(9, 9), q3(9, 9), q4(9, 9);
    none->GetBoxCorners(q1, q2, q3, q4);
    for (const KyrMathPoint2D& q : {q1, q2, q3, q4}) ExpectPoint(0, 0, q);
    int count = 0;
    EXPECT_EQ(E_FAIL, none->GetNumberOfValues(count));
    EXPECT_FALSE(none->IsScaled(1));
    EXPECT_EQ(0, none->GetJele());

    // Only the element lookup reported, and nothing but the display context was touched.
    for (const std::string& name : Lgc().CallNames()) EXPECT_EQ("SetCurrentAnndVisuContext", name);
    // Fatal because the next line takes the first report, which an empty list does not have.
    ASSERT_FALSE(Checks().empty());
    EXPECT_EQ((CheckReport{"ON POINTER ", "", kSource}), Checks().front());
    none = nullptr;
    bare->Release();
}

TEST_F(LgcDimensionElementTest, ExtensionLineNumbersFollowTheirCountAndSelection) {
    // With one extension line the first answer is -1 and the second is that line's number, here 7.
    // With two, the line whose LDRSEL entry is 1 is answered first: numbers {4, 9} with selection
    // {0, 1} give 9 and 4, and with {1, 0} they give 4 and 9. A count of 3 gives the defaults 1
    // and 2, whatever the numbers are.
    struct Case {
        int count;
        std::vector<int32_t> numbers, selected;
        int first, second;
    } cases[] = {
        {1, {7, 3}, {0, 0}, -1, 7},
        {2, {4, 9}, {0, 1}, 9, 4},
        {2, {4, 9}, {1, 0}, 4, 9},
        {3, {4, 9}, {1, 0}, 1, 2},
    };
    for (const Case& c : cases) {
        // The words are changed on the element between calls to the same interface, so the method
        // has to read them anew each time.
        element->ints["LNBLAT"] = {c.count};
        element->ints["LDRNUM"] = c.numbers;
        element->ints["LDRSEL"] = c.selected;
        int first = 0, second = 0;
        dimension->GetExtensionLineNumbers(first, second);
        EXPECT_EQ(c.first, first) << c.count;
        EXPECT_EQ(c.second, second) << c.count;
    }
}

TEST_F(LgcDimensionElementTest, SetTextWritesWholeCharactersWithinTheLegacyField) {
    std::string accented;
    for (int i = 0; i < 70; ++i) accented += "\xC3\xA9";  // 140 bytes of two-byte characters
    std::string euros;
    for (int i = 0; i < 45; ++i) euros += "\xE2\x82\xAC";  // 135 bytes of three-byte characters
    // The field takes 132 bytes, and a character that does not fit whole is left out. One letter
    // and 65 two-byte characters make 131 bytes, and the next character would need byte 133, so
    // 131 are written. The three-byte characters fill the field exactly, 44 of them making 132. An
    // empty text is written as one blank.
    struct Case {
        std::string text, written;
    } cases[] = {
        {"", " "},
        {std::string(200, 'a'), std::string(132, 'a')},
        {"a" + accented, "a" + accented.substr(0, 130)},
        {euros, euros.substr(0, 132)},
        // A byte that starts no character is one of its own, also as the last that fits.
        {std::string(131, 'a') + "\xC7\xC7", std::string(131, 'a') + "\xC7"},
        {"12.5", "12.5"},
    };
    for (const Case& c : cases) {
        KyrUnicodeString text(c.text);
        EXPECT_EQ(S_OK, dimension->SetText(text, 2));
        const KyrLgcCall* call = Lgc().LastCall("tcgmli");
        ASSERT_NE(nullptr, call);
        // Text element, index, the fixed 1, 1, 1, 6, 3, the byte count, 1, and the capacity of the buffer the
        // text was encoded into: 6 bytes per character of the text given (a blank for an empty one).
        long long capacity = 6LL * (text.IsEmpty() ? 1 : text.GetLengthInChar());
        // For "12.5" the list ends in 4, 1, 24. For the 200 letters it ends in 132, 1, 1200: the
        // byte count is that of the shortened text, while the capacity follows the full text
        // given.
        EXPECT_EQ((std::vector<long long>{element->textElement, 2, 1, 1, 1, 6, 3,
                                          static_cast<long long>(c.written.size()), 1, capacity}),
                  call->ints)
            << c.text;
        // The text is stored under the index passed to SetText, here 2.
        EXPECT_EQ(c.written, model->GetElement(element->textElement)->texts[2]);
    }
}

TEST_F(LgcDimensionElementTest, SetTextWithoutATextElementIsRefused) {
    // The dimension still holds the text element's number, but the element it names is no longer
    // alive, so the lookup inside SetText has to fail.
    model->GetElement(element->textElement)->alive = false;
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, dimension->SetText(KyrUnicodeString("12"), 1));
    // The refusal comes before the writing routine, so no text is changed.
    EXPECT_EQ(0, Lgc().CountCalls("tcgmli"));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), Checks()[0]);
}

TEST_F(LgcDimensionElementTest, StandardParametersAreWrittenWithTheirRecord) {
    // Only the third value differs from the accepted call below, 3 in place of 2. The empty
    // journal shows that the values are checked before the element is even looked up.
    EXPECT_EQ(E_INVALIDARG, dimension->ModifyStandardParameter(LgcStd_SPROLO, 1, 2, 3, 1));
    EXPECT_TRUE(Lgc().journal.empty());

    EXPECT_EQ(S_OK, dimension->ModifyStandardParameter(LgcStd_SPROLO, 1, 2, 2, 1));
    const KyrLgcCall* call = Lgc().LastCall("tcgmty");
    ASSERT_NE(nullptr, call);
    // Parameter names are padded with blanks to eight characters, both in the call and as the key
    // under which the element stores the values.
    EXPECT_EQ("SPROLO  ", call->texts[0]);
    // The list begins with the element's number and ends with the four values as they were given.
    // The numbers between them belong to the parameter's record and differ for the symbol
    // parameter below.
    EXPECT_EQ((std::vector<long long>{element->number, 2, 4, 4, 16, 1, -1, -1, 1, 2, 2, 1}), call->ints);
    EXPECT_EQ((std::vector<int32_t>{1, 2, 2, 1}), element->parameters["SPROLO  "].values);

    EXPECT_EQ(S_OK, dimension->ResetSymbolParameter());
    call = Lgc().LastCall("tcgmty");
    EXPECT_EQ("SCHSYM  ", call->texts[0]);
    EXPECT_EQ((std::vector<long long>{element->number, 2, 4, 1, 4, 2, -1, 136, 0}), call->ints);
}

TEST_F(LgcDimensionElementTest, ValueFormatAndGraphismNumbers) {
    int format = 0, factor = 0;
    // Values are counted from 1. The element has one value, so both 0 and 2 lie outside the range.
    EXPECT_EQ(E_FAIL, dimension->GetValueFormat(0, format, factor));
    EXPECT_EQ(E_FAIL, dimension->GetValueFormat(2, format, factor));
    // A zero here makes the call fail even for index 1, which succeeds on an unchanged element.
    element->ints["LNUFAC"] = {0};
    EXPECT_EQ(E_FAIL, dimension->GetValueFormat(1, format, factor));

    // Three values with the numbers 3, 0, 3 and two texts with 5, 3 give the list 3, 5: zeros are
    // left out, a number already in the list is not added again, and values come before texts.
    element->ints["LNBVAL"] = {3};
    element->ints["LFOGRA"] = {3, 0, 3};
    element->ints["LNBTXT"] = {2};
    element->ints["LDSCAR"] = {5, 3};
    KyrRawCollint list;
    // An entry left from earlier use; it has to be gone afterwards, because the method empties the
    // list before filling it.
    list.Append(99);
    EXPECT_EQ(S_OK, dimension->GetGraphismNumbers(list));
    ASSERT_EQ(2, list.Size());
    // The list is indexed from 1, so these two lines read all of it.
    EXPECT_EQ(3, list[1]);
    EXPECT_EQ(5, list[2]);
}

TEST_F(LgcDimensionElementTest, IsScaledFollowsTheScalingAndTextKind) {
    EXPECT_FALSE(dimension->IsScaled(3));
    element->scaled = 1;
    // Text kind 11 separates the two questions: on a scaled element it makes the answer false for
    // 1 but leaves it true for 2. Text kind 2 below makes it true for 1.
    element->value.textKind = 11;
    EXPECT_FALSE(dimension->IsScaled(1));
    EXPECT_TRUE(dimension->IsScaled(2));
    element->value.textKind = 2;
    EXPECT_TRUE(dimension->IsScaled(1));
    // With the element's scaled flag cleared, the answer for 2 is false as well.
    element->scaled = 0;
    EXPECT_FALSE(dimension->IsScaled(2));
}

TEST_F(LgcDimensionElementTest, ValueOffsetsKeepTinyAlongOffsetsAndForbiddenAcrossOffsets) {
    element->value.along = 4.0;
    element->value.across = 1.5;
    // An along offset as small as 1e-4 is not taken over, so the element keeps 4.0, while the
    // across offset given in the same call is written.
    dimension->SetValueOffsets(1, 1e-4, 7.0);
    EXPECT_DOUBLE_EQ(4.0, element->value.along);
    EXPECT_DOUBLE_EQ(7.0, element->value.across);

    // With this word at 0 the across offset may not change: 9.0 is ignored and the 7.0 from the
    // first call stays, while the along offset is written as usual.
    element->ints["LMODUA"] = {0};
    dimension->SetValueOffsets(1, 6.0, 9.0);
    EXPECT_DOUBLE_EQ(6.0, element->value.along);
    EXPECT_DOUBLE_EQ(7.0, element->value.across);
}

TEST_F(LgcDimensionElementTest, ValuePositionOnAnArc) {
    // Line kind 2 is an arc: lineA and lineB are its ends and lineC its centre, so the radius here
    // is 10.
    element->lineKind = 2;
    element->lineA = {10, 0};
    element->lineB = {0, 10};
    element->lineC = {0, 0};
    element->value.origin = {10, 0};
    element->value.directions[2] = 1.0;  // across: along x
    element->value.directions[3] = 0.0;
    element->value.across = 0.0;
    element->value.sense = 1;
    // On an arc the along offset is a length measured on the arc. Divided by the radius 10 it
    // gives a quarter turn, which carries the origin from (10, 0) to (0, 10).
    element->value.along = 10.0 * std::acos(-1.0) / 2.0;  // a quarter of the arc
    KyrMathPoint2D position;
    dimension->GetValuePosition(1, position, 0);
    ExpectPoint(0, 10, position);

    // A radius below the resolution answers the centre.
    element->lineA = {1e-7, 0};
    element->lineC = {0, 0};
    // Dividing the offset by a radius of 1e-7 would give an angle of more than a hundred million
    // radians, so the centre is answered instead of a turned point.
    dimension->GetValuePosition(1, position, 0);
    ExpectPoint(0, 0, position);
}

// The value's text box stands where the value is: on an arc, turned about the centre by its along offset, as
// the element answers the value position.
TEST_F(LgcDimensionElementTest, TheValueBoxOfAnArcStandsWhereTheValueIs) {
    element->lineKind = 2;
    element->lineA = {10, 0};
    element->lineB = {0, 10};
    element->lineC = {0, 0};
    element->value.origin = {10, 0};
    element->value.directions[2] = -1.0;  // across: towards the centre
    element->value.directions[3] = 0.0;
    // In mode 1 the across offset is applied before the turn: (10, 0) moves 2 towards the centre
    // to (8, 0), and the quarter turn carries it to (0, 8). The angle comes from the line's radius
    // 10, not from the shifted 8. Sense 2 turns the other way, to (0, -10). Mode 2 does not turn
    // at all: 3 along the upward direction gives (10, 3).
    struct Row {
        const char* name;
        int sense, mode;
        double along, across;
        double x, y;  // the box's anchor (its lower left corner)
    };
    const double quarter = 10.0 * std::acos(-1.0) / 2.0;
    const Row rows[] = {
        {"a quarter of the arc", 1, 1, quarter, 0.0, 0.0, 10.0},
        {"the other sense turns the other way", 2, 1, quarter, 0.0, 0.0, -10.0},
        {"across, then turned", 1, 1, quarter, 2.0, 0.0, 8.0},
        {"mode 2 places it along a straight line", 1, 2, 3.0, 0.0, 10.0, 3.0},
    };
    // The first two entries of the directions are the along direction, and the next two are the
    // across direction set above.
    element->value.directions[0] = 0.0;  // along, for mode 2: up
    element->value.directions[1] = 1.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        element->value.sense = row.sense;
        element->value.mode = row.mode;
        element->value.along = row.along;
        element->value.across = row.across;
        KyrMathPoint2D position, q1, q2, q3, q4;
        dimension->GetValuePosition(1, position, 0);
        ExpectPoint(row.x, row.y, position);
        // Position and box come from different routines, so each row checks that the two agree.
        // Only the third corner, the lower left, is compared.
        dimension->GetBoxCorners(q1, q2, q3, q4);
        ExpectPoint(row.x, row.y, q3);
    }
}

// A value on an arc stays on it when the line moves: at the same angle about the centre, at the new radius.
TEST_F(LgcDimensionElementTest, AValueOnAnArcFollowsTheArcWhenTheLineMoves) {
    element->lineKind = 2;
    element->lineA = {10, 0};
    element->lineB = {0, 10};
    element->lineC = {0, 0};
    // A point at 45 degrees on the arc of radius 10.
    element->value.origin = {10 * std::sqrt(0.5), 10 * std::sqrt(0.5)};
    KyrAnnDescription description = DistanceDescription();
    // Points 1 and 2 are the new ends and point 3 the new centre. The arc now has centre (5, 5)
    // and radius 20, so the value at 45 degrees moves to 5 + 20 * 0.7071, about 19.14, in both
    // coordinates.
    description.SetPoint(1, KyrMathPoint2D(25, 5));
    description.SetPoint(2, KyrMathPoint2D(5, 25));
    description.SetPoint(3, KyrMathPoint2D(5, 5));
    dimension->ModifyFromDescription(description);
    EXPECT_NEAR(5 + 20 * std::sqrt(0.5), element->value.origin[0], 1e-9);
    EXPECT_NEAR(5 + 20 * std::sqrt(0.5), element->value.origin[1], 1e-9);
    // A straight line leaves the origin where it was.
    element->lineKind = 1;
    description.SetPoint(1, KyrMathPoint2D(0, 40));
    // The same call on a straight line, with its first end moved, must leave the value at about
    // 19.14.
    dimension->ModifyFromDescription(description);
    EXPECT_NEAR(5 + 20 * std::sqrt(0.5), element->value.origin[0], 1e-9);
}

TEST_F(LgcDimensionElementTest, RecomputedValuePositionIsTheResetOneAndOffersTheOffsetsAgain) {
    element->value.along = 5.0;
    element->value.across = 2.0;
    KyrMathPoint2D position;
    // With the last argument 1 the position is reset first. The offsets of 5 and 2 would otherwise
    // give (25, 13); the answer is the plain origin (20, 11).
    dimension->GetValuePosition(1, position, 1);
    ExpectPoint(20, 11, position);
    EXPECT_TRUE(element->valuePositionReset);
    // The reset does not lose the offsets: after the call the element holds the same two values as
    // before.
    EXPECT_DOUBLE_EQ(5.0, element->value.along);
    EXPECT_DOUBLE_EQ(2.0, element->value.across);
}

TEST_F(LgcDimensionElementTest, ExtensionLineValuesFollowSelectionSubKindAndVersion) {
    struct Case {
        int count, subKind, version;
        std::vector<int32_t> selected;
        std::vector<std::pair<int, int>> written;  // (line, value)
    } cases[] = {
        {2, 3, 62100, {1, 1}, {}},        {2, 0, 62100, {0, 1}, {{2, 10}, {1, 20}}}, {2, 3, 62100, {1, 0}, {{2, 20}}},
        {1, 2, 62000, {0, 0}, {{1, 20}}}, {1, 2, 62100, {0, 0}, {{1, 10}}},          {1, 0, 62000, {0, 0}, {{1, 10}}},
        {0, 0, 62100, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        element->ints["LNBLAT"] = {c.count};
        element->ints["LDRNUM"] = {1, 2};
        element->ints["LDRSEL"] = c.selected;
        element->type[3] = c.subKind;
        Lgc().ClearJournal();
        dimension->ModifyExtensionLinesSs(10, 20, c.version);
        std::vector<std::pair<int, int>> written;
        // The writes are collected in the order of the calls, so the comparison checks which line
        // is written first as well as the values.
        for (const KyrLgcCall& call : Lgc().journal)
            if (call.name == "tcgmss")
                written.emplace_back(static_cast<int>(call.ints[1]), static_cast<int>(call.ints[2]));
        EXPECT_EQ(c.written, written) << c.count << " " << c.subKind << " " << c.version;
        // The modification call is made once in every case, even when no line is written.
        EXPECT_EQ(1, Lgc().CountCalls("gyumod"));
    }
}

TEST_F(LgcDimensionElementTest, ExtensionLineGapsInDirectAndSwappedOrder) {
    element->ints["LDRNUM"] = {2, 1};
    element->ints["LDRSEL"] = {0, 0};
    dimension->ModifyExtensionLinesGv(1, 2, 3, 4);
    EXPECT_DOUBLE_EQ(3, element->gaps.d[0]);
    EXPECT_DOUBLE_EQ(1, element->gaps.d[1]);
    EXPECT_DOUBLE_EQ(4, element->gaps.d2[0]);
    EXPECT_DOUBLE_EQ(2, element->gaps.d2[1]);
    EXPECT_EQ(1, element->gaps.y[0]);
    EXPECT_EQ(1, element->gaps.z[1]);

    element->ints["LDRSEL"] = {0, 1};
    dimension->ModifyExtensionLinesGv(1, 2, 3, 4);
    EXPECT_DOUBLE_EQ(1, element->gaps.d[0]);
    EXPECT_DOUBLE_EQ(3, element->gaps.d[1]);

    // The gaps are read before they are written. When the reading fails, the method must stop
    // without writing.
    Lgc().errors["tcglgv"] = 1;
    // The two calls above have written gaps already; without clearing the journal the count of
    // zero below could not hold.
    Lgc().ClearJournal();
    dimension->ModifyExtensionLinesGv(5, 6, 7, 8);
    EXPECT_EQ(0, Lgc().CountCalls("tcgmgv"));
}

TEST_F(LgcDimensionElementTest, LineChangesAreGuardedForSelectedSidesAndKindTwo) {
    element->type[3] = 3;  // sub-kind 3: a selected side keeps its line
    dimension->ModifyLineCf(1);
    EXPECT_EQ(0, Lgc().CountCalls("tcgmcf"));
    dimension->ModifyLineCf(2);
    // The array is indexed by the number of the line, so entry 2 belongs to the call just made.
    EXPECT_EQ(2, element->lineMode[2]);

    element->type[3] = 0;
    element->type[2] = 2;  // kind 2: only the first side's line
    dimension->ModifyLineSs(2, 5);
    EXPECT_EQ(0, Lgc().CountCalls("tcgmss"));
    dimension->ModifyLineSs(1, 5);
    EXPECT_EQ(5, element->lineValue[1]);
    dimension->ModifyLineCf(2);  // the kind alone does not guard ModifyLineCf
    EXPECT_EQ(2, Lgc().CountCalls("tcgmcf"));
}

TEST_F(LgcDimensionElementTest, VisualisationScaleAndAngleReadBackInSinglePrecision) {
    dimension->SetVisuScaleAndAngle(0.1, 0.5);
    const KyrLgcCall* call = Lgc().LastCall("tcvcor");
    ASSERT_NE(nullptr, call);
    EXPECT_EQ((std::vector<long long>{-32767, 32767, -32767, 32767, -32767, 32767, 1, 0}), call->ints);
    // Scale and factor, the fifteen matrix values (a rotation by the angle, then zeros) in single precision,
    // and the pair of doubles.
    const double c = static_cast<float>(std::cos(0.5)), s = static_cast<float>(std::sin(0.5));
    EXPECT_EQ((std::vector<double>{static_cast<float>(0.1), 1.0, c, static_cast<float>(-std::sin(0.5)), 0, s, c, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 2458.5, 1808.0}),
              call->reals);
    double scale = 0, angle = 0;
    dimension->GetVisuScaleAndAngle(scale, angle);
    // 0.1 has no exact form in single precision; widened back to double it is this number. Exact
    // equality therefore shows that the value has passed through a float.
    EXPECT_EQ(0.10000000149011612, scale);
    EXPECT_EQ(static_cast<double>(static_cast<float>(0.5)), angle);
    // Neither the element nor the display context is involved.
    EXPECT_EQ(0, Lgc().CountCalls("rececc"));
    EXPECT_EQ(0, Lgc().CountCalls("SetCurrentAnndVisuContext"));
}

TEST_F(LgcDimensionElementTest, PointsProjectOnTheDimensionLine) {
    KyrMathPoint2D projected;
    KyrMathVector2D direction;
    // The dimension line runs along y = 10, so (30, 40) lands at (30, 10), and the direction is
    // that of the line.
    EXPECT_EQ(S_OK, dimension->ProjectPoint(KyrMathPoint2D(30, 40), nullptr, &projected, &direction));
    ExpectPoint(30, 10, projected);
    EXPECT_DOUBLE_EQ(1.0, direction.GetX());
    // Both outputs may be null; the projection still succeeds.
    EXPECT_EQ(S_OK, dimension->ProjectPoint(KyrMathPoint2D(30, 40), nullptr, nullptr, nullptr));

    Lgc().errors["tcbppv"] = 3;
    // A mark of its own, to show that a failed projection does not write the point.
    projected.SetCoord(-5, -5);
    EXPECT_EQ(E_FAIL, dimension->ProjectPoint(KyrMathPoint2D(30, 40), nullptr, &projected, nullptr));
    ExpectPoint(-5, -5, projected);
}

TEST_F(LgcDimensionElementTest, RoutineErrorsLeaveOutputsUntouched) {
    // An entry in this map makes the named routine report that error on later calls, until the map
    // is cleared.
    Lgc().errors["tcglcl"] = 1;
    Lgc().errors["tcglgg"] = 1;
    KyrMathPoint2D a(7, 7), b(7, 7), c(7, 7);
    bool flag = true;
    EXPECT_FALSE(dimension->GetClPoints(a, b, c, nullptr, flag, nullptr));
    ExpectPoint(7, 7, a);
    EXPECT_TRUE(flag);
    int kindFlag = 5, flagA = 5, lineA = 5, flagB = 5, lineB = 5;
    KyrMathPoint2D b1(7, 7), e1, b2, e2;
    dimension->GetSideGeometry(0, kindFlag, b1, e1, flagA, lineA, b2, e2, flagB, lineB);
    // The one exception in this test: the kind flag is set to 0 even when the routine fails, while
    // the points and line numbers keep what they held.
    EXPECT_EQ(0, kindFlag);
    ExpectPoint(7, 7, b1);
    EXPECT_EQ(5, lineA);

    // The same variables are used again, so the values checked below replace the marks that the
    // failed call left in place.
    Lgc().errors.clear();
    EXPECT_TRUE(dimension->GetClPoints(a, b, c, nullptr, flag, nullptr));
    // No overrun written: E1 is the second end of the line; E2 to E3 the first extension line.
    ExpectPoint(50, 10, a);
    ExpectPoint(0, 0, b);
    ExpectPoint(0, 10, c);
    EXPECT_FALSE(flag);
}

TEST_F(LgcDimensionElementTest, EveryOperationSetsTheDisplayContextAndWritesThroughItsRoutine) {
    // Set to something other than the expected 2, so that the check below proves an operation has
    // set the context.
    SetCurrentAnndVisuContext(0);
    dimension->SetCi(4);
    EXPECT_EQ(4, dimension->GetCi());
    EXPECT_EQ(2, GetCurrentAnndVisuContext());
    dimension->ModifyUcf(3);
    EXPECT_EQ(3, element->ucf);
    dimension->ModifyVc(0.25, 1, 2);
    EXPECT_DOUBLE_EQ(0.25, element->vcAngle);
    double left[2] = {1, 2}, right[3] = {3, 4, 5};
    // Each side comes with its own count, and the counts may differ: 2 numbers on the left and 3
    // on the right.
    dimension->ModifyBl(2, left, 3, right);
    EXPECT_EQ((std::vector<double>{1, 2}), element->blanking[0]);
    EXPECT_EQ((std::vector<double>{3, 4, 5}), element->blanking[1]);
    dimension->SetMod();
    // The name handed to the routine ends in a blank, which is part of the compared text.
    EXPECT_EQ("SetMod ", Lgc().LastCall("gyumod")->texts[0]);
    EXPECT_EQ(1, Lgc().CountCalls("tcgte2"));
    EXPECT_EQ(1, Lgc().CountCalls("tcgte3"));

    // The fifth area answers the selection words 6 and 7 (the extension-line visibilities), not the curve flag
    // and further integer of the creation, and the fourth holds the extension-line word at byte 256: the
    // dimension isolation reads them so.
    KyrLgcWord(element->blocks.sel.words, KyrLgcSelLeftVisu) = 2;
    KyrLgcWord(element->blocks.sel.words, KyrLgcSelRightVisu) = 1;
    element->blocks.geo.points[0] = 7.5;
    // These two numbers are there to be told apart from the selection words: the pair read below
    // must be 2 and 1, not 3 and 9.
    element->curveFlag = 3;
    element->further = 9;
    element->extLineWord = 1;
    LgcDimHead head{};
    LgcDimReadGeo geo{};
    int32_t pair[2] = {-1, -1};
    // Areas passed as null are skipped, so a caller can ask for just the ones it needs.
    EXPECT_TRUE(dimension->ReadDimensionData(&head, nullptr, nullptr, &geo, pair));
    EXPECT_EQ(0, KyrLgcWord(head.words, KyrLgcHeadType));
    EXPECT_EQ(2, pair[0]);
    EXPECT_EQ(1, pair[1]);
    EXPECT_DOUBLE_EQ(7.5, geo.geo.points[0]);
    int32_t word = -1;
    // Copied byte by byte, because the word is reached by its offset and not through a member;
    // this avoids reading the structure through a pointer of another type.
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(&geo) + 256, sizeof word);
    EXPECT_EQ(1, word);
    // Both outputs may be null here too; the routine is still called once.
    EXPECT_EQ(S_OK, dimension->GetVr2(nullptr, nullptr));
    EXPECT_EQ(1, Lgc().CountCalls("tcglvr2"));
}

TEST_F(LgcDimensionElementTest, ModifyFromDescriptionRegeneratesTheDimensionLine) {
    KyrAnnDescription description = DistanceDescription();
    description.SetPoint(1, KyrMathPoint2D(0, 20));
    description.SetPoint(2, KyrMathPoint2D(50, 20));
    // This selection word becomes the flag of the line's second end, which is 0 on a newly created
    // dimension and must read 1 at the end.
    description.SetLgcSelWord(KyrLgcSelSecondFlag, 1);
    dimension->ModifyFromDescription(description);
    KyrMathPoint2D p1, p2, centre;
    int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
    dimension->GetDimensionLine(p1, flagA, lineA, p2, flagB, lineB, arc, centre);
    ExpectPoint(0, 20, p1);
    ExpectPoint(50, 20, p2);
    EXPECT_EQ(1, flagB);
}

TEST_F(LgcDimensionElementTest, ValueKeywordsAreCopiedWholeCharactersWithinTheirField) {
    // The cut falls after 6 bytes, but never inside a character. "ABCDE" with a two-byte character
    // is 7 bytes long, and cutting at 6 would leave half of the last character, so only 5 bytes
    // are read.
    struct Case {
        std::string stored, read;
    } cases[] = {
        {"SVALO2", "SVALO2"},
        {"SVALO", "SVALO"},
        {"SVALO24", "SVALO2"},             // the legacy field holds 6 characters
        {"ABCD\xC3\xA9", "ABCD\xC3\xA9"},  // 6 bytes, the last character whole
        {"ABCDE\xC3\xA9", "ABCDE"},        // the field would cut the last character
        {"", ""},
    };
    for (const Case& c : cases) {
        element->value.keyword1 = c.stored;
        element->value.keyword2 = c.stored;
        LgcDimValueInfo info = dimension->GetValueInfo();
        EXPECT_EQ(c.read, std::string(info.Keyword1)) << c.stored;
        EXPECT_EQ(c.read, std::string(info.Keyword2)) << c.stored;
        // The terminator after the sixth byte is there for shorter keywords too, so the buffer can
        // always be read as a string.
        EXPECT_EQ('\0', info.Keyword1[6]);
    }
    // SetValueOffsets hands the keywords back to the element as they were read.
    element->value.keyword1 = "SVALO4";
    element->value.keyword2 = "SLDACA";
    // The method reads the value information and writes it back with the new offsets, so keywords
    // it failed to pass on would be lost from the element.
    dimension->SetValueOffsets(1, 2.0, 3.0);
    EXPECT_EQ("SVALO4", element->value.keyword1);
    EXPECT_EQ("SLDACA", element->value.keyword2);
}

TEST_F(LgcDimensionElementTest, ScaledOffsetsAreDividedByTheVisualisationScale) {
    // The scale is not a field of the element; GetValuePosition reads it from the display through
    // tcvcol.
    dimension->SetVisuScaleAndAngle(2.0, 0.0);
    element->value.along = 4.0;
    element->value.across = 6.0;
    // From the origin (20, 11), offsets 4 and 6 at scale 2 become 2 and 3, which gives (22, 14).
    // Text kind 2 keeps the along offset at 4, giving (24, 14). An unscaled element keeps both,
    // giving (24, 17).
    struct Case {
        int scaled, textKind;
        double x, y;
    } cases[] = {
        {1, 1, 22, 14},  // both offsets scaled
        {1, 2, 24, 14},  // a text kind whose along offset is not scaled
        {0, 1, 24, 17},  // an element that does not follow the scale
    };
    for (const Case& c : cases) {
        element->scaled = c.scaled;
        element->value.textKind = c.textKind;
        KyrMathPoint2D position;
        dimension->GetValuePosition(1, position, 0);
        ExpectPoint(c.x, c.y, position);
    }
}

TEST_F(LgcDimensionElementTest, NoValueCountIsAFailureThatStillWritesTheCount) {
    element->ints["LNBVAL"] = {0};
    // Starts at -1 so that the 0 read back is known to have been written by the failing call.
    int count = -1;
    EXPECT_EQ(E_FAIL, dimension->GetNumberOfValues(count));
    EXPECT_EQ(0, count);
}

TEST_F(LgcDimensionElementTest, EachOperationCallsItsRoutinesInOrder) {
    // A plain element: kind and sub-kind 0, two extension lines, one value and one text.
    for (int& word : element->type) word = 0;
    // Two lines make ModifyExtensionLinesSs write twice, which is why its row ends in two tcgmss
    // calls.
    element->ints["LNBLAT"] = {2};
    KyrAnnDescription description = DistanceDescription();
    double blanks[2] = {1, 2};
    KyrMathPoint2D p, q, r, s;
    KyrMathVector2D v;
    int i = 0, j = 0, k = 0, l = 0, m = 0;
    bool flag = false;
    double x = 0, y = 0;
    KyrRawCollint list;
    // Each row holds an operation as a deferred call, with its expected routines in the shorthand
    // of Calls. The rows show how operations build on each other: SetValueOffsets has VI in the
    // middle because it reads the value information first, and ModifyExtensionLinesSs contains the
    // three tcbrte calls of GetExtensionLineNumbers. In the rows with tcvisu, a tcvend closes what
    // it opened.
    struct Case {
        const char* operation;
        std::function<void()> call;
        const char* calls;
    } cases[] = {
        {"ModifyLineCf", [&] { dimension->ModifyLineCf(1); }, "P tcglty tcgmcf"},
        {"ModifyUcf", [&] { dimension->ModifyUcf(1); }, "P tcgucf"},
        {"GetJele", [&] { dimension->GetJele(); }, "rececc"},
        {"SetMod", [&] { dimension->SetMod(); }, "SM"},
        {"GetValueInfo", [&] { dimension->GetValueInfo(); }, "VI"},
        {"ReadDimensionData", [&] { dimension->ReadDimensionData(nullptr, nullptr, nullptr, nullptr, nullptr); },
         "P SM tczrdi"},
        {"GetClPoints", [&] { dimension->GetClPoints(p, q, r, nullptr, flag, nullptr); }, "P tcbinl tcglcl"},
        {"ModifyVc", [&] { dimension->ModifyVc(0.5, 1, 2); }, "P tcgmvc"},
        {"SetCi", [&] { dimension->SetCi(1); }, "P tcbinl tcgmci"},
        {"GetCi", [&] { dimension->GetCi(); }, "P tcbinl tcgmci"},
        {"SetValueOffsets", [&] { dimension->SetValueOffsets(1, 2.0, 3.0); }, "P tcbinl VI tcbrte tcgmvp"},
        {"ModifyLineSs", [&] { dimension->ModifyLineSs(1, 5); }, "P tcbinl SM tcglty tcgmss"},
        {"ModifyFromDescription", [&] { dimension->ModifyFromDescription(description); }, "P tcgmlc"},
        {"ModifyExtensionLinesSs", [&] { dimension->ModifyExtensionLinesSs(1, 2, 62100); },
         "P tcbinl SM tcglty tcbrte tcbrte tcbrte tcgmss tcgmss"},
        {"GetValuePosition", [&] { dimension->GetValuePosition(1, p, 0); }, "P tcbinl tcglct VI tcvcol angfen"},
        {"GetExtensionLineNumbers", [&] { dimension->GetExtensionLineNumbers(i, j); }, "P tcbinl tcbrte tcbrte tcbrte"},
        {"ResetValuePosition", [&] { dimension->ResetValuePosition(1); }, "P tcbinl VI tcgmvp"},
        {"ModifyExtensionLinesGv", [&] { dimension->ModifyExtensionLinesGv(1, 2, 3, 4); },
         "P tcbinl tcbrte tcbrte tcbrte tcglgv tcgmgv"},
        {"GetDimensionLine", [&] { dimension->GetDimensionLine(p, i, j, q, k, l, m, r); }, "P tcbinl tcglgg tcglct"},
        {"GetSideGeometry", [&] { dimension->GetSideGeometry(0, i, p, q, j, k, r, s, l, m); }, "P tcbinl tcglgg"},
        {"SetText", [&] { dimension->SetText(KyrUnicodeString("12"), 1); }, "P giucnz tcgmli"},
        {"GetBoxCorners", [&] { dimension->GetBoxCorners(p, q, r, s); }, "P tcvisu tcvgen tcvend"},
        {"ModifyBl", [&] { dimension->ModifyBl(2, blanks, 2, blanks); }, "P tcbinl tcgmbl tcgmbl"},
        {"IsScaled", [&] { dimension->IsScaled(1); }, "P tcbinl tcglgk tcvisu tcbglf tcvend"},
        {"ModifyStandardParameter", [&] { dimension->ModifyStandardParameter(LgcStd_SPROLO, 1, 1, 1, 1); }, "P tcgmty"},
        {"ResetSymbolParameter", [&] { dimension->ResetSymbolParameter(); }, "P tcgmty"},
        {"GetVisuScaleAndAngle", [&] { dimension->GetVisuScaleAndAngle(x, y); }, "tcvcol angfen"},
        {"SetVisuScaleAndAngle", [&] { dimension->SetVisuScaleAndAngle(1.0, 0.0); }, "tcvcor"},
        {"ProjectPoint", [&] { dimension->ProjectPoint(p, nullptr, &q, &v); }, "P tcbinl tcbppv"},
        {"GetMidPoints", [&] { dimension->GetMidPoints(p, q); }, "P tcvisu tcvmid tcvend"},
        {"GetNumberOfValues", [&] { dimension->GetNumberOfValues(i); }, "P tcbrue"},
        {"GetVr2", [&] { dimension->GetVr2(nullptr, nullptr); }, "P tcglvr2"},
        {"GetValueFormat", [&] { dimension->GetValueFormat(1, i, j); }, "P tcbrue tcbrue tcbrue"},
        {"GetGraphismNumbers", [&] { dimension->GetGraphismNumbers(list); }, "P tcbrue tcbrue tcbrue tcbrue"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that a row sees only its own calls. The element itself is not
        // restored, so changes made by one row are still there for the next.
        Lgc().ClearJournal();
        c.call();
        // The whole list is compared, so a call that is missing, added or out of order fails the
        // row.
        EXPECT_EQ(Calls(c.calls), Lgc().CallNames()) << c.operation;
    }
}
