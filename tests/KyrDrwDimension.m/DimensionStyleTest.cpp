// The style extension of dimensions: the style family and the three tests by dimension type, the value
// parameters of a style, the conversion of displayed factor numbers, and the chamfer parameters.
#include <cstdlib>
#include <string>
#include <vector>

#include "DimFactorySteps.h"
#include "DimensionBuilder.h"
#include "KyrDftStyleToolbox.h"
#include "KyrEDrwDimElementWithStyle.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrInternalCheck.h"
#include "TestDescriptions.h"
#include "TestDrawing.h"
#include "TestStandard.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"

namespace {
// A numerical display description of that many factors in the drawing's legacy standard.
void CreateNumDisp(const char* name, int factors) {
    // The descriptions have to exist in the drawing before a style names them, because displayed
    // factor numbers are counted against them. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    KyrDrwNumDispDescr description;
    FillNumDisp(description, name, factors);
    ASSERT_EQ(1, description.CreateDescriptionInModel()) << name;
}

// Gives each test a drawing and a standard of its own. Both members are constructed before the
// constructor body runs, so the body can already apply the standard to the drawing.
class DimensionStyle : public VelmoraTest {
protected:
    DimensionStyle() {
        AttachDimensionContracts();
        // The second offset of a value is kept only under a standard whose DIMTYPos is 0.
        standard.Integers("DIMTYPos", {0});
        standard.ApplyTo(drawing);
    }

    // Makes a dressed dimension of the type and drops the reports of its making, so a later check
    // of the reports covers just the calls of the test.
    TestDimension Make(int type) {
        TestDimension made = DimensionBuilder::NewDressedDimension(drawing, type);
        ClearChecks();
        return made;
    }
    // Reaches the implementing class behind the style interface, or null if another class answers.
    // The plain pointer holds no reference, so the dimension has to outlive its use.
    static KyrEDrwDimElementWithStyle* Styled(const TestDimension& dimension) {
        KyrIDftElementWithStyle_var styled(dimension.feature.get());
        return dynamic_cast<KyrEDrwDimElementWithStyle*>(styled.get());
    }
    static KyrIDrwDimValue_var Value(const TestDimension& dimension) {
        return KyrIDrwDimDimension_var(dimension.feature.get())->GetValue();
    }
    // Picks the main or the dual component, then one of its formats: 1 is the ordinary format and
    // 2 the one a chamfer uses for its secondary value. A missing component gives null, but the
    // dimension must have a value.
    static KyrIDrwDimFormat_var Format(const TestDimension& dimension, bool main, int which) {
        KyrIDrwDimValue_var value = Value(dimension);
        KyrIDrwDimValueComponent_var component = main ? value->GetMainComponent() : value->GetDualComponent();
        return component ? component->GetFormat(which) : nullptr;
    }
    static int Factor(const KyrIDrwDimFormat_var& format) {
        int factor = 0;
        format->GetFormatDisplayFactor(factor);
        return factor;
    }
    static std::string Label(const KyrIDrwDimFormat_var& format) {
        KyrUnicodeString label;
        format->GetFormatName(label);
        std::string text = label.ConvertToChar();
        // A description name is kept on 16 blank-padded characters.
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    // Answers the single family name, or "?" when the call fails or the count is not 1; "?" equals
    // no expected family. Narrowing character by character is enough for the plain ASCII names
    // compared here.
    static std::string Family(KyrEDrwDimElementWithStyle* styled) {
        wchar_t** names = nullptr;
        int count = 0;
        if (FAILED(styled->GetStyleTypes(&names, &count)) || count != 1) return "?";
        std::string family;
        for (const wchar_t* c = names[0]; *c; ++c) family += static_cast<char>(*c);
        // The caller owns both the name and the array around it, and each is released with free.
        std::free(names[0]);
        std::free(names);
        return family;
    }
    // A style of its own for one application, given to the operations directly.
    KyrSmartPtr<KyrDftStyle> NewStyle() { return KyrAdopt(new KyrDftStyle("Test")); }

    TestDrawing drawing;
    TestStandard standard{"ISO"};
};

TEST_F(DimensionStyle, FamiliesAndTheThreeTestsByType) {
    // The three statuses belong to CheckTypeAndGaps, CheckTypeAndCumulation and CheckType, in that
    // order, on a dimension with neither gaps nor cumulation.
    struct Case {
        int type;
        const char* family;
        HRESULT gaps, cumulation, check;
    };
    // The family does not decide the tests: types 0, 1 and 3 share one family, yet type 0 passes
    // all three tests, type 1 fails only the gaps and type 3 fails all of them.
    const Case cases[] = {
        {0, "DistanceLengthDimension", S_OK, S_OK, S_OK},
        {1, "DistanceLengthDimension", E_FAIL, S_OK, S_OK},
        {2, "DistanceLengthDimension", S_OK, S_OK, S_OK},
        {3, "DistanceLengthDimension", E_FAIL, E_FAIL, E_FAIL},
        {4, "AngleDimension", S_FALSE, S_OK, S_OK},
        {5, "RadiusDimension", S_FALSE, S_OK, S_OK},
        {6, "RadiusDimension", S_OK, S_OK, S_OK},
        {8, "RadiusDimension", S_OK, S_OK, S_OK},
        {9, "DiameterDimension", S_FALSE, S_OK, S_OK},
        {12, "DiameterDimension", S_OK, S_OK, S_OK},
        {14, "ChamferDimension", S_FALSE, S_OK, S_OK},
        {22, "DistanceLengthDimension", E_FAIL, E_FAIL, E_FAIL},
        {23, "RadiusDimension", S_FALSE, S_OK, S_OK},
        {24, "DistanceLengthDimension", E_FAIL, E_FAIL, E_FAIL},
        {25, "DistanceLengthDimension", E_FAIL, E_FAIL, E_FAIL},
        {26, "DistanceLengthDimension", S_OK, S_OK, S_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestDimension dimension = Make(c.type);
        KyrEDrwDimElementWithStyle* styled = Styled(dimension);
        ASSERT_TRUE(styled);
        EXPECT_EQ(c.family, Family(styled));
        // Applied through the host toolbox, the base runs the operations in its order and records them.
        styled->ClearApplyRecord();
        // The result is S_OK even for type 3, whose three tests each answer E_FAIL. A failing test
        // neither stops the run nor shows in the status returned.
        EXPECT_EQ(S_OK, KyrDftStyleToolbox::ApplyStyle(dimension.feature.get(), KyrUnicodeString(c.family),
                                                       KyrUnicodeString(), DftStyleApplyMode(0),
                                                       DftStyleApplyContext(0), KyrUnicodeString()));
        // The order is part of the expectation. Both apply operations follow the tests and appear
        // in the record for each type, whatever the tests answered.
        const std::vector<std::pair<std::string, HRESULT>> expected = {
            {"GetStyleTypes", S_OK}, {"CheckTypeAndGaps", c.gaps}, {"CheckTypeAndCumulation", c.cumulation},
            {"CheckType", c.check},  {"ApplyValueStyle", S_OK},    {"ApplyChamferStyle", S_OK}};
        std::vector<std::pair<std::string, HRESULT>> record;
        for (const auto& call : styled->GetApplyRecord()) record.push_back({call.operation, call.status});
        EXPECT_EQ(expected, record);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionStyle, GapsCumulationAndTheChamferRepresentationChangeTheTests) {
    TestDimension distance = Make(0);
    KyrIDrwDimExtensionLine_var line = KyrIDrwDimDimension_var(distance.feature.get())->GetExtensionLine();
    // The gap needs a line to lie on: the extension points are at y 0 and the dimension line at y
    // 10, so the gap from y 2 to y 4 at x 0 falls between e1 and d1.
    double e1[2] = {0.0, 0.0}, e2[2] = {10.0, 0.0}, ec[2] = {5.0, 0.0};
    double d1[2] = {0.0, 10.0}, d2[2] = {10.0, 10.0}, dc[2] = {5.0, 10.0};
    line->SetPoints(e1, e2, ec);
    KyrIDrwDimDimension_var(distance.feature.get())->GetDimensionLine()->SetPoints(d1, d2, dc);
    double from[2] = {0.0, 2.0}, to[2] = {0.0, 4.0};
    ASSERT_TRUE(SUCCEEDED(line->AddGap(from, to, 1)));
    ASSERT_TRUE(line->HasGaps());
    // Type 0 without gaps answers S_OK in the table above, so the gap alone turns this into
    // S_FALSE.
    EXPECT_EQ(S_FALSE, Styled(distance)->CheckTypeAndGaps());

    // The cumulation works the same way on the second test, which was S_OK for an uncumulated
    // distance.
    ASSERT_EQ(S_OK, DimFactorySteps::CreateCumulateBlock(distance.feature.get()));
    EXPECT_EQ(S_FALSE, Styled(distance)->CheckTypeAndCumulation());

    TestDimension chamfer = Make(14);
    // Representation type 3 swaps two answers of a chamfer: gaps go from S_FALSE to S_OK and
    // cumulation from S_OK to S_FALSE. CheckType stays S_OK.
    ASSERT_EQ(S_OK, KyrIDftDimChamfer_var(chamfer.feature.get())->SetRepresentationType(3));
    EXPECT_EQ(S_OK, Styled(chamfer)->CheckTypeAndGaps());
    EXPECT_EQ(S_FALSE, Styled(chamfer)->CheckTypeAndCumulation());
    EXPECT_EQ(S_OK, Styled(chamfer)->CheckType());
}

TEST_F(DimensionStyle, ValueParametersAreDecodedAndOnlyThoseReadApply) {
    struct Case {
        const char* reference;  // "Value.OrientationReference"
        int expectedReference;
        const char* position;  // "Value.Position"
        int expectedInOut;
        const char* dual;  // "DualValueDisplay"
        int expectedDual;
    };
    // The last row holds texts that are not listed for the reference and the position. They are
    // not skipped but applied as 0, the same result as "Screen" and "Auto".
    const Case cases[] = {
        {"View", 1, "Inside", 1, "Below", 1},
        {"Dimension line", 2, "Outside", 2, "Fractional", 2},
        {"Screen", 0, "Auto", 0, "Side-by-side", 3},
        {"Sideways", 0, "Somewhere", 0, "No dual value", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        TestDimension dimension = Make(0);
        KyrSmartPtr<KyrDftStyle> style = NewStyle();
        style->SetText("Value.OrientationReference", c.reference);
        style->SetText("Value.Position", c.position);
        style->SetText("DualValueDisplay", c.dual);
        style->SetReal("Value.Angle", 30.0);
        style->SetReal("Value.OffsetX", 3.0);
        style->SetReal("Value.OffsetY", -4.0);
        EXPECT_EQ(S_OK, Styled(dimension)->ApplyValueStyle(style.get(), 0));
        KyrIDrwDimValue_var value = Value(dimension);
        EXPECT_EQ(c.expectedReference, value->GetReference());
        // The extension answers -1 until a position has been applied, so the 0 of "Auto" is a
        // written value and differs from an untouched dimension.
        EXPECT_EQ(c.expectedInOut, Styled(dimension)->GetInOutValueMode());
        EXPECT_EQ(c.expectedDual, value->GetDualValueDisplay());
        EXPECT_TRUE(value->GetDualComponent());  // a dressed dimension keeps its dual blocks
        EXPECT_DOUBLE_EQ(30.0, value->GetAngle());
        double x = 0.0, y = 0.0;
        value->GetDecVal(x, y);
        EXPECT_DOUBLE_EQ(3.0, x);
        EXPECT_DOUBLE_EQ(-4.0, y);
    }

    // An empty style changes nothing.
    TestDimension untouched = Make(0);
    EXPECT_EQ(S_OK, Styled(untouched)->ApplyValueStyle(NewStyle().get(), 0));
    // The untouched reference is 2, the same as "Dimension line" gives, so it is the rows
    // expecting 1 and 0 that show the reference being written.
    EXPECT_EQ(2, Value(untouched)->GetReference());
    EXPECT_EQ(-1, Styled(untouched)->GetInOutValueMode());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionStyle, ADualDisplayOnAValueWithoutDualMakesItAndStylesItsFormat) {
    // A dimension whose value early object holds only the blocks its emulator gives: no dual component.
    TestDimension dimension = DimensionBuilder::NewDimension(drawing);
    ClearChecks();
    // Without this condition the test would prove nothing, since a dressed dimension already has
    // its dual component.
    ASSERT_FALSE(Value(dimension)->GetDualComponent());
    KyrSmartPtr<KyrDftStyle> style = NewStyle();
    style->SetText("DualValueDisplay", "Side-by-side");
    // Given in the same style as the dual display, so the call has to make the dual component
    // before it reaches the formats, or this precision would have nowhere to go.
    style->SetReal("ValueDisplayFormat.DualValue.Precision", 0.125);
    EXPECT_EQ(S_OK, Styled(dimension)->ApplyValueStyle(style.get(), 0));
    EXPECT_EQ(3, Value(dimension)->GetDualValueDisplay());
    ASSERT_TRUE(Value(dimension)->GetDualComponent());
    EXPECT_DOUBLE_EQ(0.125, Format(dimension, false, 1)->GetPrecision());
}

TEST_F(DimensionStyle, ANonZeroFlagKeepsPositionAndFirstOffsetAndACumulatedDimensionItsAngle) {
    TestDimension dimension = Make(0);
    KyrIDrwDimValue_var value = Value(dimension);
    // Start values that differ from those of the style, so each number read back tells whether it
    // was kept or replaced.
    ASSERT_EQ(S_OK, value->SetDecVal(1.5, 2.5));
    value->SetAngle(10.0);
    // Cumulated before the style is applied, as it is the cumulation, not the flag, that keeps the
    // angle at 10 instead of 45.
    ASSERT_EQ(S_OK, DimFactorySteps::CreateCumulateBlock(dimension.feature.get()));
    KyrSmartPtr<KyrDftStyle> style = NewStyle();
    style->SetText("Value.Position", "Inside");
    style->SetReal("Value.OffsetX", 7.0);
    style->SetReal("Value.OffsetY", 8.0);
    style->SetReal("Value.Angle", 45.0);
    // With flag 2 the first offset stays 1.5 and the position stays unset at -1, while the second
    // offset is still applied and becomes 8.
    EXPECT_EQ(S_OK, Styled(dimension)->ApplyValueStyle(style.get(), 2));
    double x = 0.0, y = 0.0;
    value->GetDecVal(x, y);
    EXPECT_DOUBLE_EQ(1.5, x);
    EXPECT_DOUBLE_EQ(8.0, y);
    EXPECT_EQ(-1, Styled(dimension)->GetInOutValueMode());
    EXPECT_DOUBLE_EQ(10.0, value->GetAngle());
}

TEST_F(DimensionStyle, BreakGapFakeAndPrecisionParameters) {
    TestDimension dimension = Make(0);
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    KyrSmartPtr<KyrDftStyle> style = NewStyle();
    // "Yes" is read back from the model as 1, "No" further down as 0.
    style->SetText("Value.BrokenDistance", "Yes");
    // An unlisted fake mode sets none; an empty fake text leaves the text as it was.
    style->SetText("Fake.Mode", "Roman");
    style->SetText("Fake.MainValue", "");
    style->SetText("Fake.DualValue", "ABOUT 12");
    style->SetText("ValueDisplayFormat.MainValue.PrecisionMode", "Fractional");
    style->SetReal("ValueDisplayFormat.MainValue.Precision", 0.5);
    style->SetText("ValueDisplayFormat.DualValue.PrecisionMode", "Decimal");
    EXPECT_EQ(S_OK, Styled(dimension)->ApplyValueStyle(style.get(), 0));
    int gap = -1;
    model->GetAddBreakGap(gap);
    EXPECT_EQ(1, gap);
    KyrIDrwDimFakeComponent_var fake = Value(dimension)->GetFakeComponent();
    EXPECT_EQ(0, fake->GetFakeMode());
    EXPECT_EQ(std::string("*Fake*"), fake->GetFakeMainValue().ConvertToChar());
    // The dual text is applied although the fake mode "Roman" was not, so an unlisted mode does
    // not block the texts that come with it.
    EXPECT_EQ(std::string("ABOUT 12"), fake->GetFakeDualValue().ConvertToChar());
    // "Fractional" reads back as type 2 and "Decimal" as type 1.
    EXPECT_EQ(2, Format(dimension, true, 1)->GetType());
    EXPECT_DOUBLE_EQ(0.5, Format(dimension, true, 1)->GetPrecision());
    EXPECT_EQ(1, Format(dimension, false, 1)->GetType());
    // The style gives the dual value a precision mode but no precision, and the format reads 0.01.
    EXPECT_DOUBLE_EQ(0.01, Format(dimension, false, 1)->GetPrecision());

    // "No" clears the break gap; a listed fake mode is set (the value then forgets its fake texts) before the
    // texts are applied.
    style->SetText("Value.BrokenDistance", "No");
    style->SetText("Fake.Mode", "Alphanumerical");
    style->SetText("Fake.MainValue", "TEN");
    style->Remove("Fake.DualValue");
    // The same style is applied again, so parameters not set anew or removed, such as the
    // precisions, take part once more.
    EXPECT_EQ(S_OK, Styled(dimension)->ApplyValueStyle(style.get(), 0));
    // gap still holds the 1 of the first application, so a 0 has to come from this read.
    model->GetAddBreakGap(gap);
    EXPECT_EQ(0, gap);
    EXPECT_EQ(2, fake->GetFakeMode());
    EXPECT_EQ(std::string("TEN"), fake->GetFakeMainValue().ConvertToChar());
    // An unlisted break text leaves the gap; without "Fake.Mode" the fake texts are not read.
    style->SetText("Value.BrokenDistance", "Perhaps");
    // The text "ELEVEN" set next stays in the style but is not looked at, and the fake value keeps
    // "TEN".
    style->Remove("Fake.Mode");
    style->SetText("Fake.MainValue", "ELEVEN");
    EXPECT_EQ(S_OK, Styled(dimension)->ApplyValueStyle(style.get(), 0));
    model->GetAddBreakGap(gap);
    EXPECT_EQ(0, gap);
    EXPECT_EQ(std::string("TEN"), fake->GetFakeMainValue().ConvertToChar());
}

TEST_F(DimensionStyle, DisplayedFactorNumbersCountAgainstTheDescription) {
    CreateNumDisp("NUM.ONE", 1);
    CreateNumDisp("NUM.TWO", 2);
    CreateNumDisp("NUM.THREE", 3);
    struct Case {
        const char* description;
        // Chosen to differ from the result where a number is applied, and equal to it where the
        // number is ignored.
        int preset;  // the display factor before the style
        int number;  // the style's factor number
        int expected;
    };
    // A number from 1 to the factor count is turned round as count + 1 - number: for "NUM.THREE",
    // 1 gives 3, 2 gives 2 and 3 gives 1. Any number outside that range, such as 0, -1 or 4,
    // leaves the preset.
    const Case cases[] = {
        {"NUM.TWO", 1, 1, 2},   {"NUM.TWO", 2, 2, 1},   {"NUM.TWO", 2, 3, 2},   {"NUM.THREE", 1, 1, 3},
        {"NUM.THREE", 1, 2, 2}, {"NUM.THREE", 3, 3, 1}, {"NUM.THREE", 2, 0, 2}, {"NUM.THREE", 2, -1, 2},
        {"NUM.THREE", 2, 4, 2}, {"NUM.ONE", 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " " + std::to_string(c.number));
        TestDimension dimension = Make(0);
        // The name goes in through a style of its own, so the preset factor can be set between the
        // naming and the factor number under test.
        KyrSmartPtr<KyrDftStyle> naming = NewStyle();
        naming->SetText("ValueDisplayFormat.MainValue.Name", c.description);
        ASSERT_EQ(S_OK, Styled(dimension)->ApplyValueStyle(naming.get(), 0));
        KyrIDrwDimFormat_var format = Format(dimension, true, 1);
        ASSERT_EQ(c.description, Label(format));
        format->SetDisplayFactor(c.preset);
        ASSERT_EQ(c.preset, Factor(format));
        KyrSmartPtr<KyrDftStyle> style = NewStyle();
        style->SetInteger("ValueDisplayFormat.MainValue.DisplayedFactorNumber", c.number);
        EXPECT_EQ(S_OK, Styled(dimension)->ApplyValueStyle(style.get(), 0));
        EXPECT_EQ(c.expected, Factor(format));
    }

    TestDimension dimension = Make(0);
    // An unknown description also answers S_OK and leaves the count alone, so the status cannot
    // tell the two apart. A caller has to start from a value it can recognise, as -7 is here.
    int count = -7;
    EXPECT_EQ(S_OK, Styled(dimension)->GetDescriptionFactorCount(KyrUnicodeString("NUM.THREE"), count));
    EXPECT_EQ(3, count);
    count = -7;
    EXPECT_EQ(S_OK, Styled(dimension)->GetDescriptionFactorCount(KyrUnicodeString("NUM.NONE"), count));
    EXPECT_EQ(-7, count);
}

TEST_F(DimensionStyle, AChamferTakesItsFormatsFromTheChamferOperation) {
    CreateNumDisp("NUM.TWO", 2);
    CreateNumDisp("NUM.THREE", 3);
    TestDimension chamfer = Make(14);
    KyrSmartPtr<KyrDftStyle> style = NewStyle();
    // Fills the same four parameters for the main and the dual value, plus a name and a factor
    // number for the secondary format, so a mix-up between formats shows in the labels.
    for (const char* which : {"MainValue", "DualValue"}) {
        const std::string value = std::string("ValueDisplayFormat.") + which + ".";
        const std::string secondary = std::string("Chamfer.SecondaryValueDisplayFormat.") + which + ".";
        style->SetText((value + "Name").c_str(), "NUM.TWO");
        style->SetInteger((value + "DisplayedFactorNumber").c_str(), 2);
        style->SetText((value + "PrecisionMode").c_str(), "Fractional");
        style->SetReal((value + "Precision").c_str(), 0.25);
        style->SetText((secondary + "Name").c_str(), "NUM.THREE");
        style->SetInteger((secondary + "DisplayedFactorNumber").c_str(), 1);
    }
    style->SetText("Chamfer.ValueFormat", "Length * Angle * Length");
    style->SetText("Chamfer.DisplayType", "1 extension line");
    style->SetText("Driving", "Yes");

    // Kept from before the call, because the point is that the value operation does not put
    // "NUM.TWO" in its place.
    const std::string mainLabel = Label(Format(chamfer, true, 1));
    EXPECT_EQ(S_OK, Styled(chamfer)->ApplyValueStyle(style.get(), 0));
    // The value operation leaves a chamfer's labels and factors, but sets precision mode and precision.
    EXPECT_EQ(mainLabel, Label(Format(chamfer, true, 1)));
    for (bool main : {true, false}) {
        EXPECT_EQ(2, Format(chamfer, main, 1)->GetType());
        EXPECT_DOUBLE_EQ(0.25, Format(chamfer, main, 1)->GetPrecision());
    }
    // The style says "Driving" is "Yes", yet the dimension reads 0 after the value operation; the
    // 9 proves that IsDriving wrote its answer.
    unsigned char driving = 9;
    KyrIDrwDimDimension_var(chamfer.feature.get())->IsDriving(driving);
    EXPECT_EQ(0, driving);

    KyrIDftDimChamfer_var settings(chamfer.feature.get());
    // Set to 1 first, so the 2 read afterwards must have been written by the chamfer operation.
    ASSERT_EQ(S_OK, settings->SetValueFormat(KyrDrwDimChfValFormat(1)));
    EXPECT_EQ(S_OK, Styled(chamfer)->ApplyChamferStyle(style.get()));
    KyrDrwDimChfValFormat format{};
    settings->GetValueFormat(&format);
    EXPECT_EQ(2, int(format));  // an unlisted value format is "Length * Length"
    int representation = 0;
    settings->GetRepresentationType(&representation);
    // "1 extension line" is representation type 2, and "2 extension lines" below is 3.
    EXPECT_EQ(2, representation);
    for (bool main : {true, false}) {
        SCOPED_TRACE(main);
        EXPECT_EQ("NUM.TWO", Label(Format(chamfer, main, 1)));
        // Number 2 of the two factors of "NUM.TWO" gives 2 + 1 - 2 = 1. The secondary format has
        // number 1 of three, which gives 3 + 1 - 1 = 3.
        EXPECT_EQ(1, Factor(Format(chamfer, main, 1)));
        EXPECT_DOUBLE_EQ(0.25, Format(chamfer, main, 1)->GetPrecision());
        EXPECT_EQ("NUM.THREE", Label(Format(chamfer, main, 2)));
        EXPECT_EQ(3, Factor(Format(chamfer, main, 2)));
    }

    // Both texts lead to values other than those just read, 1 after 2 and 3 after 2, so a second
    // application that did nothing would be noticed.
    style->SetText("Chamfer.ValueFormat", "Length");
    style->SetText("Chamfer.DisplayType", "2 extension lines");
    EXPECT_EQ(S_OK, Styled(chamfer)->ApplyChamferStyle(style.get()));
    settings->GetValueFormat(&format);
    EXPECT_EQ(1, int(format));
    settings->GetRepresentationType(&representation);
    EXPECT_EQ(3, representation);
}

TEST_F(DimensionStyle, NullStylesAndDimensionsWithoutValue) {
    TestDimension distance = Make(0);
    KyrEDrwDimElementWithStyle* styled = Styled(distance);
    EXPECT_EQ(E_INVALIDARG, styled->ApplyValueStyle(nullptr, 0));
    EXPECT_EQ(E_INVALIDARG, styled->ApplyChamferStyle(nullptr));
    EXPECT_EQ(E_INVALIDARG, styled->SetStyle(nullptr, DftStyleApplyMode(0), DftStyleApplyContext(0)));
    int count = 0;
    wchar_t** names = nullptr;
    // Either output pointer being null is enough for a refusal, and the other one does not have to
    // be null too.
    EXPECT_EQ(E_INVALIDARG, styled->GetStyleTypes(nullptr, &count));
    EXPECT_EQ(E_INVALIDARG, styled->GetStyleTypes(&names, nullptr));
    // A distance is no chamfer: nothing for the chamfer operation.
    KyrSmartPtr<KyrDftStyle> style = NewStyle();
    style->SetText("Chamfer.ValueFormat", "Length");
    EXPECT_EQ(S_OK, styled->ApplyChamferStyle(style.get()));
    EXPECT_TRUE(Checks().empty());

    // A dimension feature that was never dressed has no value: a failed check, nothing applied.
    KyrISpecObject_var bare = drawing.Instanciate("DrwDimension");
    // Instantiated from the drawing directly and not through DimensionBuilder, so the style
    // extension answers but there is no value behind it.
    KyrIDftElementWithStyle_var bareStyled(bare.get());
    auto* bareExtension = dynamic_cast<KyrEDrwDimElementWithStyle*>(bareStyled.get());
    ASSERT_TRUE(bareExtension);
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, bareExtension->ApplyValueStyle(style.get(), 0));
    // Looks for at least one matching report from the extension's own source and lets reports from
    // other sources pass, unlike the tests that expect an empty list.
    bool reported = false;
    for (const CheckReport& report : Checks())
        reported |= report.kind == KYR_CHECK_ON_POINTER &&
                    report.source == "Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimElementWithStyle";
    EXPECT_TRUE(reported);
    // The mode still reads -1, so the call stopped before writing a position.
    EXPECT_EQ(-1, bareExtension->GetInOutValueMode());
}
}  // namespace
