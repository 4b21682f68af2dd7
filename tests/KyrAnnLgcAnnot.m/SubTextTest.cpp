// Legacy sub-texts through their host interface: the text in its three forms with and without formula, the
// drafting symbols of the shown text, the two setters that still write, the style fallback and the refusals.
#include <functional>

#include "CCPTestDoubles.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwSubText.h"
#include "LgcTextFixture.h"

namespace {
// Drives KyrIDrwSubText over features that AddSubText hangs below one annotation, which SetUp
// makes anew for each test. Formulas, frames and parameters are put on the feature as components,
// and the tests then compare what the interface reads back. Modes 0, 1 and 2 of GetText are the
// shown text, the text with symbols or formula names in angle brackets, and the formula body.
// Reports gather in Checks(), so a test that expects a refusal and afterwards silence has to call
// ClearChecks between the two.
const char* const kSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwSubText";
// Adds nothing to the interface. SetUp attaches it to DrwAnnFrame so that a feature of that type
// can be asked for as a frame, which the GetFrame comparisons need.
class Frame : public KyrIDrwAnnFrame {};
}  // namespace

class LgcSubText : public LgcTextFixture {
protected:
    void SetUp() override {
        annotation = drawing.MakeFeature("DrwSimpleText", "Text");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use
        // annotation without a check of their own.
        ASSERT_TRUE(annotation);
        ccp::Attach<KyrIDrwAnnFrame, Frame>("DrwAnnFrame");
    }
    KyrISpecObject_var annotation;
};

TEST_F(LgcSubText, TheThreeFormsOfATextWithoutFormula) {
    // DIAMETER stands at both ends of the text, so replacing just its first occurrence would not
    // pass.
    KyrISpecObject_var feature = AddSubText(annotation, "Hole <DIAMETER>10 <PLUSMINUS>0.1 <DIAMETER>");
    KyrIDrwSubText_var subText(feature.get());
    ASSERT_TRUE(subText);
    // The literals are split after the hex escapes because a following digit would be taken into
    // the escape: "\x80" directly before "10" would read as one overlong number.
    EXPECT_EQ("Hole \xE2\x8C\x80" "10 \xC2\xB1" "0.1 \xE2\x8C\x80", subText->GetText(0).str());
    EXPECT_EQ("Hole <DIAMETER>10 <PLUSMINUS>0.1 <DIAMETER>", subText->GetText(1).str());
    // Without a formula, mode 2 gives the stored text as a quoted literal, with the symbol names
    // left as they are.
    EXPECT_EQ("\"Hole <DIAMETER>10 <PLUSMINUS>0.1 <DIAMETER>\"", subText->GetText(2).str());
    // Modes on either side of 0 to 2 give an empty text and, as the next check shows, no report.
    for (int mode : {-1, 3}) EXPECT_TRUE(subText->GetText(mode).IsEmpty()) << mode;
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcSubText, TheThreeFormsOfATextWithFormula) {
    struct Case {
        const char* body;
        const char* read;
    };
    // In the third body the escaped quote stands before a plus and so closes the literal: a is
    // literal text, and the rest, b and a quote, is read as a name, giving a<b">.
    const Case cases[] = {
        {"\"Length = \"+`Length`+\" mm\"", "Length = <Length> mm"},
        {"Width", "<Width>"},
        {"\"a\\\"+b\"", "a<b\">"},
        {"\"x\"+", "x"},
        {"\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        KyrISpecObject_var feature = AddSubText(annotation, "12 <DEGREE>");
        SetComponent(feature, "TextFormula", Formula(c.body).get());
        KyrIDrwSubText_var subText(feature.get());
        // The shown text is the parameter's, whatever the formula.
        EXPECT_EQ("12 \xC2\xB0", subText->GetText(0).str());
        EXPECT_EQ(c.read, subText->GetText(1).str());
        // Mode 2 hands back the body unchanged, even where it is malformed, as with the lone
        // quote.
        EXPECT_EQ(c.body, subText->GetText(2).str());
    }
}

TEST_F(LgcSubText, WithoutTextParameterOrItsValueEveryFormIsEmpty) {
    // This sub-text has a formula but no text parameter, and still all three forms are empty: the
    // missing parameter decides before the formula is looked at.
    KyrISpecObject_var noParameter = AddSubText(annotation, nullptr);
    SetComponent(noParameter, "TextFormula", Formula("\"a\"+B").get());
    KyrISpecObject_var noValue = AddSubText(annotation, nullptr);
    SetComponent(noValue, "TextString", KyrAdopt(new KyrPnxParm("StringParameter", "Text")).get());
    for (KyrISpecObject* feature : {noParameter.get(), noValue.get()}) {
        KyrIDrwSubText_var subText(feature);
        for (int mode = 0; mode <= 2; ++mode) EXPECT_TRUE(subText->GetText(mode).IsEmpty()) << mode;
    }
    // A formula still gives its forms once the parameter exists without value.
    SetComponent(noValue, "TextFormula", Formula("\"a\"+B").get());
    // The same feature now differs by its formula alone. Mode 0 stays empty because the shown text
    // comes from the parameter, which still has no value.
    KyrIDrwSubText_var subText(noValue.get());
    EXPECT_TRUE(subText->GetText(0).IsEmpty());
    EXPECT_EQ("a<B>", subText->GetText(1).str());
    EXPECT_EQ("\"a\"+B", subText->GetText(2).str());
}

TEST_F(LgcSubText, ASubTextWithoutAttributesReadsItsDefaults) {
    KyrIDrwSubText_var subText(AddSubText(annotation, nullptr).get());
    EXPECT_FALSE(subText->GetLitteralText());
    EXPECT_FALSE(subText->GetLitteralFormula());
    EXPECT_FALSE(subText->GetTextStyle());
    EXPECT_FALSE(subText->GetFrame());
    EXPECT_EQ(0, subText->GetScoring());
    // There is no parameter to receive the text, so the call does nothing and reports nothing.
    subText->PassToTextParm("ignored");
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcSubText, FrameScoringAndPassingATextToTheParameter) {
    KyrISpecObject_var feature = AddSubText(annotation, "old");
    KyrISpecObject_var frame = Feature("DrwAnnFrame", "Frame");
    SetComponent(feature, "SubTextFrame", frame);
    SetInteger(feature, "SubTextScoring", 3);
    KyrIDrwSubText_var subText(feature.get());
    // The two sides are separate interface pointers, so identity is compared on the implementation
    // object behind them.
    EXPECT_EQ(frame->GetImpl(), subText->GetFrame()->GetImpl());
    EXPECT_EQ(3, subText->GetScoring());
    subText->PassToTextParm("new");
    EXPECT_EQ("new", subText->GetText(0).str());
}

TEST_F(LgcSubText, SetLitteralTextReportsAGivenParameterAndStoresIt) {
    KyrISpecObject_var feature = AddSubText(annotation, "old");
    KyrIDrwSubText_var subText(feature.get());
    KyrSmartPtr<KyrPnxParm> given = KyrPnxParm::MakeText("Given", "given");
    subText->SetLitteralText(KyrIPnxParm_var(given.get()));
    ExpectRefused("SetLitteralText on DrwSubText is no more supported", kSource);
    // The report does not stop the change: the given parameter replaces the old one, and its value
    // is the shown text.
    EXPECT_EQ("given", subText->GetText(0).str());
    ClearChecks();
    // A null parameter clears the text silently.
    subText->SetLitteralText(nullptr);
    EXPECT_TRUE(Checks().empty());
    EXPECT_FALSE(subText->GetLitteralText());
    EXPECT_TRUE(subText->GetText(0).IsEmpty());
}

TEST_F(LgcSubText, SetLitteralFormulaNeverStoresButRemovesTheFormula) {
    KyrISpecObject_var feature = AddSubText(annotation, "text");
    SetComponent(feature, "TextFormula", Formula("A").get());
    KyrIDrwSubText_var subText(feature.get());
    auto given = Formula("B");
    subText->SetLitteralFormula(KyrIPnxRelation_var(static_cast<KyrIPnxRelation*>(given.get())));
    ExpectRefused("SetLitteralFormula on DrwSubText is no more supported", kSource);
    // The given formula B is not stored and the earlier A is gone as well, so mode 1 falls back to
    // the parameter's "text" instead of "<A>".
    EXPECT_FALSE(subText->GetLitteralFormula());
    EXPECT_EQ("text", subText->GetText(1).str());
    ClearChecks();
    // Puts the formula back, so that the null call has something to remove.
    SetComponent(feature, "TextFormula", Formula("A").get());
    subText->SetLitteralFormula(nullptr);
    EXPECT_TRUE(Checks().empty());
    EXPECT_FALSE(subText->GetLitteralFormula());
    // A sub-text without the attributes has nothing to write.
    KyrIDrwSubText_var bare(AddSubText(annotation, nullptr).get());
    bare->SetLitteralFormula(nullptr);
    bare->SetLitteralText(nullptr);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcSubText, TheRefusedChangesReportAndChangeNothing) {
    KyrISpecObject_var feature = AddSubText(annotation, "text");
    KyrISpecObject_var frame = Feature("DrwAnnFrame", "Frame");
    SetComponent(feature, "SubTextFrame", frame);
    SetInteger(feature, "SubTextScoring", 2);
    KyrIDrwSubText_var subText(feature.get());
    // The detail serves both as the trace and as the expected report, so it has to match the
    // reported wording exactly.
    struct Refusal {
        const char* detail;
        std::function<void(KyrIDrwSubText*)> call;
    };
    // The arguments differ from what is stored (a null frame against a set one, scoring 7 against
    // 2), so a setter that wrote after all would show in the checks below.
    const Refusal refusals[] = {
        {"SetTextStyle on DrwSubText is no more supported", [](auto* s) { s->SetTextStyle(nullptr); }},
        {"SetFrame on DrwSubText is no more supported", [](auto* s) { s->SetFrame(nullptr); }},
        {"SetScoring on DrwSubText is no more supported", [](auto* s) { s->SetScoring(7); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.detail);
        // Drops the reports of the row before, so that the expected refusal can come from this
        // call alone.
        ClearChecks();
        r.call(subText.get());
        ExpectRefused(r.detail, kSource);
        EXPECT_EQ(2, subText->GetScoring());
        EXPECT_EQ(frame->GetImpl(), subText->GetFrame()->GetImpl());
        EXPECT_EQ("text", subText->GetText(0).str());
    }
}
