// The text properties of a dimension system are its members': getters answer member 1's value and 0x40202 when
// the others differ (the font name emptied, blanking kept, the rest stopping at the first difference), setters
// write every member and answer the OR of their statuses, and a member without text properties is skipped or,
// as member 1 of a getter, gives E_FAIL.
#include "DimSystemMembersFixture.h"
#include "KyrDibTolerances.h"
#include "KyrIDrwTextProperties.h"
#include "contracts/TestDimTextProperties.h"

namespace {
// The top bit is clear, so SUCCEEDED accepts this status and a caller must compare the value
// itself to notice mixed members. ORed with S_FALSE it becomes 0x40203, as the blanking row
// expects.
const HRESULT kMixed = 0x40202;
// The source name in the check report that a getter leaves when member 1 lacks the interface. It
// is compared as a whole, so it has to match to the letter.
const char* const kSource = "Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSysTextProperties";

// The tests prepare each member's values and statuses in its double, call the system through
// properties, then look at the answer and at the calls the doubles logged. Indices start at 0
// here, so Member(0) is the one the getters treat as member 1.
class DimSystemTextProperties : public DimSystemMembersFixture {
protected:
    void SetUp() override {
        // The double is attached before the base fixture runs, and system can be asked for the
        // interface only after that.
        TestDimTextProperties::Attach();
        DimSystemMembersFixture::SetUp();
        properties = KyrIDrwTextProperties_var(system.get());
        ASSERT_TRUE(properties);
    }
    void TearDown() override {
        // The interface pointer is released before the base fixture takes the system down, so no
        // reference from this class is left by then.
        properties = nullptr;
        DimSystemMembersFixture::TearDown();
    }
    // A reference to the double's live state: writing to it prepares the next answers, and reading
    // it shows what a setter stored and which calls were made.
    TestTextValues& Values(int i) { return TestDimTextProperties::Of(Member(i)); }
    // How many times member i was asked for the operation.
    int Asked(int i, const std::string& operation) {
        int count = 0;
        // The comparison counts as 0 or 1, so this adds one for each matching entry.
        for (const std::string& call : Values(i).calls) count += call == operation;
        return count;
    }
    KyrIDrwTextProperties_var properties;
};
}  // namespace

TEST_F(DimSystemTextProperties, GettersAnswerMemberOnesValueAndMarkMixedValues) {
    const double t = KyrDibTolerances::GetTolerance(3);
    struct Row {
        const char* name;
        // A plain function pointer accepts only lambdas without captures, so what a row needs
        // beyond v must have static storage.
        void (*set)(TestTextValues* v);  // the three members' values
        const char* operation;
        HRESULT status;
        std::string value;  // the output as text
        bool thirdRead;
    };
    // Calls the getter of that name and turns its output into text, so that one table can hold
    // strings, numbers and colours. The outputs start from values the rows do not expect, such as
    // "unchanged" or -1, to tell an untouched output from one that was written.
    auto read = [&](const char* operation) -> std::pair<HRESULT, std::string> {
        const std::string op = operation;
        if (op == "GetFontName" || op == "GetFrameName" || op == "GetSymbol") {
            KyrUnicodeString text("unchanged");
            HRESULT status = op == "GetFontName"    ? properties->GetFontName(text)
                             : op == "GetFrameName" ? properties->GetFrameName(text)
                                                    : properties->GetSymbol(text);
            return {status, text.ConvertToChar()};
        }
        if (op == "GetFontSize" || op == "GetFontRatio" || op == "GetCharacterSpacing") {
            double value = -1.0;
            HRESULT status = op == "GetFontSize"    ? properties->GetFontSize(value)
                             : op == "GetFontRatio" ? properties->GetFontRatio(value)
                                                    : properties->GetCharacterSpacing(value);
            // The rows build their expected text with the same std::to_string, so 3.5 is
            // "3.500000" on both sides.
            return {status, std::to_string(value)};
        }
        if (op == "GetColor") {
            unsigned r = 9, g = 9, b = 9, a = 9;
            HRESULT status = properties->GetColor(r, g, b, a);
            return {status,
                    std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + "," + std::to_string(a)};
        }
        if (op == "GetTextBoxDisplay") {
            KyrDftTextBoxDisplay display = KyrDftTextBoxFill;
            HRESULT status = properties->GetTextBoxDisplay(display);
            return {status, std::to_string(static_cast<int>(display))};
        }
        int value = -1;
        // An operation that matches no branch keeps this status and the -1, which no row expects,
        // so a misspelt name in the table fails.
        HRESULT status = E_NOTIMPL;
        if (op == "GetBold") status = properties->GetBold(value);
        if (op == "GetItalic") status = properties->GetItalic(value);
        if (op == "GetUnderline") status = properties->GetUnderline(value);
        if (op == "GetOverline") status = properties->GetOverline(value);
        if (op == "GetStrikeThru") status = properties->GetStrikeThru(value);
        if (op == "GetFrameType") status = properties->GetFrameType(value);
        if (op == "GetScaleMode") status = properties->GetScaleMode(value);
        if (op == "GetBlankingMode") status = properties->GetBlankingMode(value);
        return {status, std::to_string(value)};
    };
    // Static so that the lambdas below can use it without a capture; the local t could not be used
    // there.
    static double tolerance;
    tolerance = t;
    // The last column tells whether the third member is asked. Font name and blanking mode go
    // through all members even after a difference, while the others stop at the first one: with
    // bold 1, 0, 1 the third is not read. "Overline differs last" reads it because the difference
    // is found only there.
    const Row rows[] = {
        {"fonts A, A, B: emptied",
         [](TestTextValues* v) {
             v[0].fontName = "A";
             v[1].fontName = "A";
             v[2].fontName = "B";
         },
         "GetFontName", kMixed, "", true},
        {"fonts A, B, A: emptied, walked on",
         [](TestTextValues* v) {
             v[0].fontName = "A";
             v[1].fontName = "B";
             v[2].fontName = "A";
         },
         "GetFontName", kMixed, "", true},
        {"one font, statuses ORed",
         [](TestTextValues* v) {
             for (int i = 0; i < 3; ++i) v[i].fontName = "A";
             // Equal values leave only the statuses to combine: S_OK, S_FALSE and S_OK give
             // S_FALSE.
             v[1].statuses["GetFontName"] = S_FALSE;
         },
         "GetFontName", S_FALSE, "A", true},
        {"sizes within the tolerance",
         [](TestTextValues* v) {
             v[0].fontSize = 3.5;
             // Half a tolerance away still counts as equal, and the answer is member 1's 3.5, not
             // an average or the last value read.
             v[1].fontSize = 3.5 + tolerance / 2;
             v[2].fontSize = 3.5;
         },
         "GetFontSize", S_OK, std::to_string(3.5), true},
        {"a size beyond the tolerance stops the walk",
         [](TestTextValues* v) {
             v[0].fontSize = 3.5;
             // Twice the tolerance is a difference, so the getter stops here. The third member's
             // 3.5 equals the first but is never asked for.
             v[1].fontSize = 3.5 + 2 * tolerance;
             v[2].fontSize = 3.5;
         },
         "GetFontSize", kMixed, std::to_string(3.5), false},
        {"ratios differ",
         [](TestTextValues* v) {
             v[0].fontRatio = 1.0;
             v[1].fontRatio = 0.5;
         },
         "GetFontRatio", kMixed, std::to_string(1.0), false},
        {"spacings agree",
         [](TestTextValues* v) {
             for (int i = 0; i < 3; ++i) v[i].characterSpacing = 0.25;
         },
         "GetCharacterSpacing", S_OK, std::to_string(0.25), true},
        {"bold 1, 0, 1",
         [](TestTextValues* v) {
             v[0].bold = 1;
             v[2].bold = 1;
         },
         "GetBold", kMixed, "1", false},
        {"italics agree",
         [](TestTextValues* v) {
             for (int i = 0; i < 3; ++i) v[i].italic = 1;
         },
         "GetItalic", S_OK, "1", true},
        {"underline differs", [](TestTextValues* v) { v[1].underline = 1; }, "GetUnderline", kMixed, "0", false},
        {"overline differs last", [](TestTextValues* v) { v[2].overline = 1; }, "GetOverline", kMixed, "0", true},
        {"strike-through agrees", [](TestTextValues*) {}, "GetStrikeThru", S_OK, "0", true},
        {"colours differ in blue",
         [](TestTextValues* v) {
             for (int i = 0; i < 3; ++i) v[i].colour[0] = 200;
             // Red is the same in all three, so blue alone is enough to make the colour mixed. The
             // output is member 1's complete colour, with the blue 0 and alpha 255 it has by
             // default.
             v[1].colour[2] = 5;
         },
         "GetColor", kMixed, "200,0,0,255", false},
        {"frame types differ", [](TestTextValues* v) { v[1].frameType = 3; }, "GetFrameType", kMixed, "0", false},
        {"frame names differ",
         [](TestTextValues* v) {
             v[0].frameName = "Circle";
             v[1].frameName = "Square";
         },
         "GetFrameName", kMixed, "Circle", false},
        {"symbols agree",
         [](TestTextValues* v) {
             for (int i = 0; i < 3; ++i) v[i].symbol = "Diameter";
         },
         "GetSymbol", S_OK, "Diameter", true},
        {"scale modes differ", [](TestTextValues* v) { v[2].scaleMode = 1; }, "GetScaleMode", kMixed, "0", true},
        {"text boxes differ", [](TestTextValues* v) { v[1].textBoxDisplay = KyrDftTextBoxFrame; }, "GetTextBoxDisplay",
         kMixed, "0", false},
        {"blanking 1, 2, 1: member 1's value, walked on",
         [](TestTextValues* v) {
             v[0].blankingMode = 1;
             v[1].blankingMode = 2;
             v[2].blankingMode = 1;
             // The third member's status shows up in the result only if the walk goes on past the
             // second one's different value.
             v[2].statuses["GetBlankingMode"] = S_FALSE;
         },
         "GetBlankingMode", kMixed | S_FALSE, "1", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestTextValues* values[3] = {&Values(0), &Values(1), &Values(2)};
        for (TestTextValues* v : values) *v = TestTextValues();
        // The members' states are separate objects while set expects three in a row, so it fills
        // this array and the states are assigned from it. The assignment also replaces the call
        // logs and statuses, so nothing of the previous row is left.
        TestTextValues copy[3];
        row.set(copy);
        for (int i = 0; i < 3; ++i) *values[i] = copy[i];
        const auto [status, value] = read(row.operation);
        EXPECT_EQ(row.status, status);
        EXPECT_EQ(row.value, value);
        // Exactly once: the first member's value is kept for the comparisons and not fetched
        // again.
        EXPECT_EQ(1, Asked(0, row.operation));
        EXPECT_EQ(1, Asked(1, row.operation));
        EXPECT_EQ(row.thirdRead ? 1 : 0, Asked(2, row.operation));
    }
    // Mixed values are a normal answer and leave no check report.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemTextProperties, SettersWriteEveryMemberAndOrTheirStatuses) {
    // A double told to fail also leaves its value alone, so member 2's red is still 0 below.
    Values(1).statuses["SetColor"] = E_FAIL;
    EXPECT_EQ(E_FAIL, properties->SetColor(10, 20, 30, 40));
    EXPECT_EQ(10u, Values(0).colour[0]);
    EXPECT_EQ(0u, Values(1).colour[0]);
    // The third member is written although the second one failed before it: the setter does not
    // stop at an error.
    EXPECT_EQ(40u, Values(2).colour[3]);

    Values(0).statuses["SetFontSize"] = S_FALSE;
    EXPECT_EQ(S_FALSE, properties->SetFontSize(5.0));
    // S_FALSE is a success, so the first member stored its 5.0 as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(5.0, Values(i).fontSize);

    EXPECT_EQ(S_OK, properties->SetFontName("Mono"));
    EXPECT_EQ(S_OK, properties->SetBlankingMode(2));
    EXPECT_EQ(S_OK, properties->SetTextBoxDisplay(KyrDftTextBoxFill));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(KyrUnicodeString("Mono"), Values(i).fontName);
        EXPECT_EQ(2, Values(i).blankingMode);
        EXPECT_EQ(KyrDftTextBoxFill, Values(i).textBoxDisplay);
    }

    // A member without text properties is skipped.
    TestDimTextProperties::Withhold(Member(1));
    // The skipped member adds nothing to the combined status, which stays S_OK and does not turn
    // into a failure.
    EXPECT_EQ(S_OK, properties->SetBold(1));
    EXPECT_EQ(1, Values(0).bold);
    EXPECT_EQ(0, Values(1).bold);
    EXPECT_EQ(1, Values(2).bold);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemTextProperties, AMemberWithoutTextPropertiesIsNeverUsedThroughNothing) {
    // Member 1 of a getter: E_FAIL, the output unchanged, a check.
    TestDimTextProperties::Withhold(Member(0));
    Values(1).fontName = "A";
    KyrUnicodeString name("kept");
    // Member 2 has a font name, but the getter does not fall back on it.
    EXPECT_EQ(E_FAIL, properties->GetFontName(name));
    EXPECT_EQ(KyrUnicodeString("kept"), name);
    unsigned r = 1, g = 2, b = 3, a = 4;
    EXPECT_EQ(E_FAIL, properties->GetColor(r, g, b, a));
    EXPECT_EQ(1u, r);
    EXPECT_EQ(4u, a);
    // One report for each of the two getters called above.
    ASSERT_EQ(2u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSource}), Checks()[0]);

    // Refresh skips it and reaches the others.
    EXPECT_EQ(S_OK, properties->Refresh(7));
    EXPECT_TRUE(Values(0).refreshes.empty());
    EXPECT_EQ((std::vector<int>{7}), Values(1).refreshes);
    EXPECT_EQ((std::vector<int>{7}), Values(2).refreshes);

    // A later member without them is skipped by a getter.
    KyrISpecObject_var other = NewSystem(0);
    std::vector<KyrISpecObject_var> more = {NewDimension(0), NewDimension(0)};
    // The order of taking makes more[0] member 1, the one that has to answer, and more[1] the
    // later member without text properties.
    for (auto& m : more) ASSERT_EQ(S_OK, Take(other.get(), m.get()));
    TestDimTextProperties::Withhold(more[1]->GetImpl());
    TestDimTextProperties::Of(more[0]->GetImpl()).fontName = "B";
    KyrUnicodeString font;
    // S_OK and not the mixed status: a member without the interface does not count as one with a
    // different value.
    EXPECT_EQ(S_OK, KyrIDrwTextProperties_var(other.get())->GetFontName(font));
    EXPECT_EQ(KyrUnicodeString("B"), font);
}

TEST_F(DimSystemTextProperties, OneMemberAnswersItselfNoMemberAnswersFail) {
    KyrISpecObject_var single = NewSystem(0);
    KyrISpecObject_var only = NewDimension(0);
    ASSERT_EQ(S_OK, Take(single.get(), only.get()));
    TestTextValues& values = TestDimTextProperties::Of(only->GetImpl());
    values.fontSize = 2.5;
    values.statuses["GetFontSize"] = S_FALSE;
    double size = 0.0;
    // With a single member there is nothing to compare, and its own S_FALSE comes back unchanged
    // along with its value.
    EXPECT_EQ(S_FALSE, KyrIDrwTextProperties_var(single.get())->GetFontSize(size));
    EXPECT_EQ(2.5, size);

    KyrISpecObject_var empty = NewSystem(0);
    KyrIDrwTextProperties_var none(empty.get());
    double unchanged = 9.0;
    // An OR over no members would be 0, that is S_OK, so the empty system needs its own answer.
    // Setters and Refresh give E_FAIL too, and the getter leaves the output at 9.0.
    EXPECT_EQ(E_FAIL, none->GetFontSize(unchanged));
    EXPECT_EQ(9.0, unchanged);
    EXPECT_EQ(E_FAIL, none->SetFontSize(1.0));
    EXPECT_EQ(E_FAIL, none->Refresh(1));
    KyrListValKyrUnicodeString symbols;
    EXPECT_EQ(E_FAIL, none->GetSupportedSymbols(symbols));
}

TEST_F(DimSystemTextProperties, SupportedListsComeFromMemberOneAndTheFontColourFromTheSystem) {
    Values(0).frameTypes = {1, 2};
    // Different from member 1's list, so a merged or wrongly chosen list would show in the count
    // or in types[1].
    Values(1).frameTypes = {5};
    Values(0).symbols.Append("Diameter");
    int count = 0;
    int* types = nullptr;
    EXPECT_EQ(S_OK, properties->GetSupportedFrameTypes(count, &types));
    ASSERT_EQ(2, count);
    EXPECT_EQ(2, types[1]);
    KyrListValKyrUnicodeString symbols;
    EXPECT_EQ(S_OK, properties->GetSupportedSymbols(symbols));
    ASSERT_EQ(1, symbols.Size());
    // The lists are not compared across members, so the second one is not even asked.
    EXPECT_EQ(0, Asked(1, "GetSupportedFrameTypes"));
    EXPECT_EQ(0, Asked(1, "GetSupportedSymbols"));

    // Not taken over: the base's answer, no member asked.
    for (int i = 0; i < 3; ++i) Values(i).calls.clear();
    unsigned r = 0, g = 0, b = 0, a = 0;
    // The statuses and outputs of these two calls are not checked; what matters is that the logs,
    // emptied just before, stay empty.
    properties->GetFontColor(r, g, b, a);
    KyrListValKyrUnicodeString names;
    properties->GetOrderedSupportedFrameNames(names);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Values(i).calls.empty());
}
