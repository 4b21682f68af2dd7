// Legacy tolerance frames and roughness symbols: their rows, references and values read through the current
// interfaces, every change refused, and the base interfaces answered through their own entries.
#include <functional>
#include <string>

#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwGDT.h"
#include "KyrIDrwRough.h"
#include "KyrIDrwSimpleText.h"
#include "KyrLgcState.h"
#include "KyrSpecKinds.h"
#include "LgcAnnotationBuilder.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kFrameSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwGDT";
const char* const kRoughSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwRough";
}  // namespace

class LgcFrame : public VelmoraTest {
protected:
    // The assignment asks the feature for its frame interface. Should that fail, the fatal
    // assertion keeps the test bodies from running on an empty handle.
    void SetUp() override {
        frame = builder.feature.get();
        ASSERT_TRUE(frame);
    }
    // A frame of three rows: the first with two references, the second with none, the third with one whose datum
    // is missing.
    void ThreeRows() {
        // The number given to a row is its tolerance type, so the three rows answer 4, 7 and 9.
        KyrISpecObject_var first = builder.AddRow(4);
        builder.SetTolerance(first, 1, KyrUnicodeString("0.05"), 2);
        builder.AddReference(first, KyrUnicodeString("A"), 3);
        // An empty optional leaves the value unstored; this modifier is later read as 0.
        builder.AddReference(first, KyrUnicodeString("B"), std::nullopt);
        KyrISpecObject_var second = builder.AddRow(7);
        // Only the text of the tolerance is stored here, so its value type and modifier are read
        // as 0 while "0.1" is still given.
        builder.SetTolerance(second, std::nullopt, KyrUnicodeString("0.1"), std::nullopt);
        KyrISpecObject_var third = builder.AddRow(9);
        // The modifier 5 is stored but the datum is not. The reader then answers an empty datum
        // and 0, not 5.
        builder.AddReference(third, std::nullopt, 5);
    }

    TestDrawing drawing;
    // Has to follow the drawing, which its initialiser uses.
    LgcAnnotationBuilder builder{drawing, "DrwGDT", "Frame"};
    KyrIDrwGDT_var frame;
};

TEST_F(LgcFrame, AFrameAnswersTheComponentInterfaceThroughItsOwnEntry) {
    KyrIDrwAnnotationComponent_var component(builder.feature.get());
    ASSERT_TRUE(component);
    EXPECT_EQ(frame->GetImpl(), component->GetImpl());
    // The pointers themselves are compared: the handle asked of the feature must be the frame's
    // own base interface, not a separate object that answers for it.
    EXPECT_EQ(static_cast<KyrIDrwAnnotationComponent*>(frame.get()), component.get());
    EXPECT_EQ("AnnGDT", std::string(component->GetType().str()));
    // A frame is no simple text.
    EXPECT_FALSE(KyrIDrwSimpleText_var(builder.feature.get()));
}

// Rows and references count from 1. A position outside gives 0 or an empty datum and leaves no
// check report, so callers may probe without a range test of their own.
TEST_F(LgcFrame, RowsAndReferencesAreReadAtTheirPositionsOnly) {
    ThreeRows();
    EXPECT_EQ(3, frame->GetNbGDTRow());
    struct Row {
        int row, references, type;
    };
    // Row 2 exists without references, while 0, 4 and -1 do not exist. The count is 0 for all
    // four, and only the tolerance type, 7 against 0, tells them apart.
    for (const Row& r : {Row{0, 0, 0}, Row{1, 2, 4}, Row{2, 0, 7}, Row{3, 1, 9}, Row{4, 0, 0}, Row{-1, 0, 0}}) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(r.references, frame->GetNbGDTReference(r.row));
        EXPECT_EQ(r.type, frame->GetGDTToleranceType(r.row));
    }
    struct Reference {
        int row, reference;
        const char* datum;
        int modifier;
    };
    const Reference references[] = {
        {1, 0, "", 0}, {1, 1, "A", 3}, {1, 2, "B", 0}, {1, 3, "", 0},
        {2, 1, "", 0}, {0, 1, "", 0},  {4, 1, "", 0},  // rows outside the frame
        {3, 1, "", 0},                                 // a reference without datum keeps its modifier unread
    };
    for (const Reference& r : references) {
        SCOPED_TRACE(std::to_string(r.row) + " " + std::to_string(r.reference));
        // Both outputs start with values that no case expects, so a read that leaves them
        // untouched fails, also where the answer is empty.
        KyrUnicodeString datum("old");
        int modifier = 9;
        frame->GetGDTReference(r.row, r.reference, datum, modifier);
        EXPECT_EQ(std::string(r.datum), datum.str());
        EXPECT_EQ(r.modifier, modifier);
    }
    EXPECT_TRUE(Checks().empty());
}

// Row 1 stores all three values, row 2 only the text, row 3 no tolerance, and row 4 does not
// exist. The last two give the same empty answer.
TEST_F(LgcFrame, AToleranceAnswersOnlyTheValuesItStores) {
    ThreeRows();
    struct Case {
        int row, valueType;
        const char* value;
        int modifier;
    };
    for (const Case& c : {Case{1, 1, "0.05", 2}, Case{2, 0, "0.1", 0}, Case{3, 0, "", 0}, Case{4, 0, "", 0}}) {
        SCOPED_TRACE(c.row);
        // The value 8 is expected nowhere, so each output has to be written even when nothing is
        // stored.
        int valueType = 8, modifier = 8;
        KyrUnicodeString value("old");
        frame->GetGDTTolerance(c.row, valueType, value, modifier);
        EXPECT_EQ(c.valueType, valueType);
        EXPECT_EQ(std::string(c.value), value.str());
        EXPECT_EQ(c.modifier, modifier);
    }
}

TEST_F(LgcFrame, AnEmptyFrameHasNoRow) {
    EXPECT_EQ(0, frame->GetNbGDTRow());
    EXPECT_EQ(0, frame->GetNbGDTReference(1));
    EXPECT_EQ(0, frame->GetGDTToleranceType(1));
}

// After each refused call the first row is read again and must still have its two references, type
// 4 and the reference A with modifier 3.
TEST_F(LgcFrame, EveryChangeOfARowIsRefusedAndChangesNothing) {
    ThreeRows();
    struct Refusal {
        const char* detail;
        std::function<void(KyrIDrwGDT*)> call;
    };
    // The arguments differ from what the first row holds: a type of 2 instead of 4, or the datum C
    // with modifier 1 instead of A with 3, would show in the reads below.
    const Refusal refusals[] = {
        {"SetGDTToleranceType on DrwGDT is not supported anymore", [](auto* f) { f->SetGDTToleranceType(1, 2); }},
        {"SetGDTTolerance on DrwGDT is not supported anymore",
         [](auto* f) { f->SetGDTTolerance(1, 3, KyrUnicodeString("9"), 4); }},
        {"AddGDTReference on DrwGDT is not supported anymore",
         [](auto* f) { f->AddGDTReference(1, KyrUnicodeString("C"), 1); }},
        {"SetGDTReference on DrwGDT is not supported anymore",
         [](auto* f) { f->SetGDTReference(1, 1, KyrUnicodeString("C"), 1); }},
        {"DelGDTReference on DrwGDT is not supported anymore", [](auto* f) { f->DelGDTReference(1, 1); }},
    };
    // Building the rows comes before this, so the empty journal at the end speaks for the refused
    // calls alone.
    KyrLgcState::Get().ClearJournal();
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.detail);
        ClearChecks();
        r.call(frame.get());
        // Fatal, because the next line reads the first report and there must be one.
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ((CheckReport{"", r.detail, kFrameSource}), Checks()[0]);
        EXPECT_EQ(3, frame->GetNbGDTRow());
        EXPECT_EQ(2, frame->GetNbGDTReference(1));
        EXPECT_EQ(4, frame->GetGDTToleranceType(1));
        KyrUnicodeString datum;
        int modifier = 0;
        frame->GetGDTReference(1, 1, datum, modifier);
        EXPECT_EQ("A", std::string(datum.str()));
        EXPECT_EQ(3, modifier);
    }
    EXPECT_TRUE(KyrLgcState::Get().journal.empty());
}

class LgcRoughness : public VelmoraTest {
protected:
    void SetUp() override {
        rough = builder.feature.get();
        ASSERT_TRUE(rough);
    }
    TestDrawing drawing;
    LgcAnnotationBuilder builder{drawing, "DrwRough", "Roughness"};
    KyrIDrwRough_var rough;
};

TEST_F(LgcRoughness, ARoughnessSymbolAnswersTheSimpleTextInterfaceThroughItsOwnEntry) {
    KyrIDrwSimpleText_var text(builder.feature.get());
    ASSERT_TRUE(text);
    // The text handle must be the roughness interface itself seen as its base, so calls through
    // either reach the same entry.
    EXPECT_EQ(static_cast<KyrIDrwSimpleText*>(rough.get()), text.get());
    KyrIDrwAnnotationComponent_var component(builder.feature.get());
    ASSERT_TRUE(component);
    EXPECT_EQ("AnnRoughnessSymbol", std::string(component->GetType().str()));
    EXPECT_EQ(rough->GetImpl(), component->GetImpl());
}

// Type, contact and mode come from the stored integers. The scoring is the exception: 6 is stored,
// yet 0 is answered.
TEST_F(LgcRoughness, TheSymbolValuesAreReadAndTheScoringIsZero) {
    builder.Integer("DrwRoughRoughType", 2)
        .Integer("DrwRoughRoughContactArea", 3)
        .Integer("DrwRoughRoughMode", 4)
        .Integer("DrwSimpleTextGlobalTextScoring", 6);
    EXPECT_EQ(2, rough->GetRoughType());
    EXPECT_EQ(3, rough->GetRoughContact());
    EXPECT_EQ(4, rough->GetRoughMode());
    EXPECT_EQ(0, rough->GetGlobalTextScoring());
    // Starts at 7 to show that the read writes it: without a stored RoughInvert the answer is S_OK
    // with 0, not a failure.
    int invert = 7;
    EXPECT_EQ(S_OK, rough->GetRoughInvert(&invert));
    EXPECT_EQ(0, invert);
    builder.Integer("RoughInvert", 1);
    EXPECT_EQ(S_OK, rough->GetRoughInvert(&invert));
    EXPECT_EQ(1, invert);
    // A null output is answered with an error code only; it leaves no check report, as the next
    // line confirms.
    EXPECT_EQ(E_INVALIDARG, rough->GetRoughInvert(nullptr));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcRoughness, EveryChangeIsRefusedAndChangesNothing) {
    // The stored values differ from those the refused calls pass, 5 for type and mode and 0 for
    // the inversion, so a change that went through would be seen.
    builder.Integer("DrwRoughRoughType", 2).Integer("DrwRoughRoughMode", 4).Integer("RoughInvert", 1);
    struct Refusal {
        const char* detail;
        std::function<HRESULT(KyrIDrwRough*)> call;
        HRESULT answer;
    };
    // The first four setters return nothing, so their S_OK comes from the lambda. SetRoughInvert
    // has a result of its own and must answer E_FAIL.
    const Refusal refusals[] = {
        {"SetText is not supported anymore", [](auto* r) { return r->SetText(1, KyrUnicodeString("x")), S_OK; }, S_OK},
        {"SetRoughType is not supported anymore", [](auto* r) { return r->SetRoughType(5), S_OK; }, S_OK},
        {"SetRoughContact is not supported anymore", [](auto* r) { return r->SetRoughContact(5), S_OK; }, S_OK},
        {"SetRoughMode is not supported anymore", [](auto* r) { return r->SetRoughMode(5), S_OK; }, S_OK},
        {"SetRoughInvert is not supported anymore", [](auto* r) { return r->SetRoughInvert(0); }, E_FAIL},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.detail);
        ClearChecks();
        EXPECT_EQ(r.answer, r.call(rough.get()));
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ((CheckReport{"", r.detail, kRoughSource}), Checks()[0]);
        EXPECT_EQ(2, rough->GetRoughType());
        EXPECT_EQ(4, rough->GetRoughMode());
        // Starts at 0, so the expected 1 can only come from the read and shows that the refused 0
        // was not stored.
        int invert = 0;
        rough->GetRoughInvert(&invert);
        EXPECT_EQ(1, invert);
    }
}
