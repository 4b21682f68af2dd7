// The value editor of a dimension: fake modes, fake texts and numbers kept in the value's fake component, the
// bounds of a fake number, and the reduced rebuild every operation but the mode's reading ends with.
#include <cmath>
#include <functional>
#include <limits>

#include "BuildRecordingFixture.h"
#include "DimensionBuilder.h"
#include "KyrIAnnDimensionValueEditor.h"
#include "KyrIDrwDimFakeComponent.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimensionValueEditor";
constexpr HRESULT kEmptyText = 0x40202;
const std::vector<int> kRebuilt = {22};
const std::vector<int> kNotRebuilt = {};
}  // namespace

class DimensionValueEditor : public BuildRecordingFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildRecordingFixture::SetUp());
        editor = KyrIAnnDimensionValueEditor_var(dimension.feature.get());
        ASSERT_TRUE(editor);
        fake = asDimension->GetValue()->GetFakeComponent();
        ASSERT_TRUE(fake);
    }
    void TearDown() override {
        editor = nullptr;
        fake = nullptr;
        BuildRecordingFixture::TearDown();
    }
    // Stores the mode and texts straight in the fake component, without the editor.
    void Store(int mode, const char* main, const char* dual) {
        fake->SetFakeMode(mode);
        fake->SetFakeMainValue(main);
        fake->SetFakeDualValue(dual);
        TakeBuilds();
    }
    std::string Main() { return fake->GetFakeMainValue().ConvertToChar(); }
    std::string Dual() { return fake->GetFakeDualValue().ConvertToChar(); }

    KyrIAnnDimensionValueEditor_var editor;
    KyrIDrwDimFakeComponent_var fake;
};

TEST_F(DimensionValueEditor, TheModeIsReadWithoutRebuildAndSetToZeroOneOrTwoWithRebuildAndClearedTexts) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Store(mode == 0 ? 1 : 0, "12", "13");
        fake->SetFakeMainValue("12");
        EXPECT_EQ(S_OK, editor->SetFakeMode(mode));
        EXPECT_EQ(kRebuilt, TakeBuilds());
        EXPECT_EQ(mode, fake->GetFakeMode());
        EXPECT_EQ("", Main());
        EXPECT_EQ("", Dual());
        int read = -1;
        EXPECT_EQ(S_OK, editor->GetFakeMode(read));
        EXPECT_EQ(mode, read);
        EXPECT_EQ(kNotRebuilt, TakeBuilds());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionValueEditor, AModeOutsideTheThreeIsRefusedWithoutTouchingTheComponentOrRebuilding) {
    for (int mode : {3, -1, 256}) {
        SCOPED_TRACE(mode);
        Store(1, "12", "");
        ClearChecks();
        EXPECT_EQ(E_INVALIDARG, editor->SetFakeMode(mode));
        EXPECT_EQ(kNotRebuilt, TakeBuilds());
        EXPECT_EQ(1, fake->GetFakeMode());
        EXPECT_EQ("12", Main());
        EXPECT_EQ((std::vector<CheckReport>{{"", "Bad input for SetFakeMode", kSource}}), Checks());
    }
}

TEST_F(DimensionValueEditor, AStoredModeOutsideTheThreeIsReportedAndLeavesTheOutput) {
    Store(7, "", "");
    int read = 42;
    EXPECT_EQ(E_FAIL, editor->GetFakeMode(read));
    EXPECT_EQ(42, read);
    EXPECT_EQ(kNotRebuilt, TakeBuilds());
    EXPECT_EQ((std::vector<CheckReport>{{"", "KyrIDrwDimFakeComponent#GetFakeMode gave invalid outputs", kSource}}),
              Checks());
    // A text operation passes the failed read on, writes nothing and still rebuilds.
    ClearChecks();
    EXPECT_EQ(E_FAIL, editor->SetFakeMainText("A"));
    EXPECT_EQ(kRebuilt, TakeBuilds());
    EXPECT_EQ("", Main());
}

// Each text and value operation in each mode: allowed only in its own, E_FAIL elsewhere with nothing read or
// written, rebuilt in every case.
TEST_F(DimensionValueEditor, EachOperationWorksOnlyInItsModeAndRebuildsInEveryMode) {
    struct Row {
        const char* name;
        int allowedMode;
        std::function<HRESULT(KyrIAnnDimensionValueEditor*)> call;
        const char* main;  // the stored main and dual texts after an allowed call
        const char* dual;
    };
    const Row rows[] = {
        {"SetFakeMainText", 2, [](auto* e) { return e->SetFakeMainText("NEW"); }, "NEW", "d"},
        {"SetFakeDualText", 2, [](auto* e) { return e->SetFakeDualText("NEW"); }, "m", "NEW"},
        {"SetFakeMainValue", 1, [](auto* e) { return e->SetFakeMainValue(12.5); }, "12.5", "d"},
        {"SetFakeDualValue", 1, [](auto* e) { return e->SetFakeDualValue(0.001); }, "m", "0.001"},
    };
    for (const Row& row : rows) {
        for (int mode : {0, 1, 2}) {
            SCOPED_TRACE(std::string(row.name) + " in mode " + std::to_string(mode));
            Store(mode, "m", "d");
            const HRESULT answer = row.call(editor.get());
            EXPECT_EQ(kRebuilt, TakeBuilds());
            if (mode == row.allowedMode) {
                EXPECT_EQ(S_OK, answer);
                EXPECT_EQ(row.main, Main());
                EXPECT_EQ(row.dual, Dual());
            } else {
                EXPECT_EQ(E_FAIL, answer);
                EXPECT_EQ("m", Main());
                EXPECT_EQ("d", Dual());
            }
            EXPECT_EQ(mode, fake->GetFakeMode());
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionValueEditor, TextGettersGiveTheTextInModeTwoAndLeaveTheOutputInAnother) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Store(mode, "main", "dual");
        KyrUnicodeString main("unchanged"), dual("unchanged");
        EXPECT_EQ(mode == 2 ? S_OK : E_FAIL, editor->GetFakeMainText(main));
        EXPECT_EQ(mode == 2 ? S_OK : E_FAIL, editor->GetFakeDualText(dual));
        EXPECT_EQ(mode == 2 ? "main" : "unchanged", std::string(main.ConvertToChar()));
        EXPECT_EQ(mode == 2 ? "dual" : "unchanged", std::string(dual.ConvertToChar()));
        EXPECT_EQ((std::vector<int>{22, 22}), TakeBuilds());
    }
}

TEST_F(DimensionValueEditor, ValueGettersParseTheTextSetTheOutputToZeroFirstAndSkipTheRebuildOnAnEmptyText) {
    Store(1, "12.5", "");
    double value = 7.0;
    EXPECT_EQ(S_OK, editor->GetFakeMainValue(value));
    EXPECT_EQ(12.5, value);
    EXPECT_EQ(kRebuilt, TakeBuilds());
    value = 7.0;
    EXPECT_EQ(kEmptyText, editor->GetFakeDualValue(value));
    EXPECT_EQ(0.0, value);
    EXPECT_EQ(kNotRebuilt, TakeBuilds());
    // A text that is no number: the parser's failure is the answer, after the rebuild.
    Store(1, "abc", "");
    value = 7.0;
    EXPECT_GT(0, editor->GetFakeMainValue(value));
    EXPECT_EQ(kRebuilt, TakeBuilds());
    // In another mode: E_FAIL, the output 0.
    Store(2, "12.5", "3");
    value = 7.0;
    EXPECT_EQ(E_FAIL, editor->GetFakeMainValue(value));
    EXPECT_EQ(0.0, value);
    EXPECT_EQ(kRebuilt, TakeBuilds());
}

// The bounds 1e-05 and 1e7 are both allowed; below, above and what is no finite number is refused, nothing
// written, the dimension rebuilt. An accepted value is stored as "%g" writes it and read back.
TEST_F(DimensionValueEditor, AFakeNumberLiesFromOneHundredThousandthToTenMillionBothIncluded) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double value;
        HRESULT answer;
        const char* stored;
        double readBack;
    };
    const Row rows[] = {{1e-05, S_OK, "1e-05", 1e-05},
                        {1e7, S_OK, "1e+07", 1e7},
                        {12.5, S_OK, "12.5", 12.5},
                        {123456789.0 / 100.0, S_OK, "1.23457e+06", 1.23457e+06},
                        {0.0, E_INVALIDARG, "", 0},
                        {-3.0, E_INVALIDARG, "", 0},
                        {9.99e-06, E_INVALIDARG, "", 0},
                        {2e7, E_INVALIDARG, "", 0},
                        {std::nextafter(1e7, 2e7), E_INVALIDARG, "", 0},
                        {nan, E_INVALIDARG, "", 0},
                        {inf, E_INVALIDARG, "", 0},
                        {-inf, E_INVALIDARG, "", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        Store(1, "", "");
        EXPECT_EQ(row.answer, editor->SetFakeMainValue(row.value));
        EXPECT_EQ(row.answer, editor->SetFakeDualValue(row.value));
        EXPECT_EQ((std::vector<int>{22, 22}), TakeBuilds());
        EXPECT_EQ(row.stored, Main());
        EXPECT_EQ(row.stored, Dual());
        if (row.answer != S_OK) continue;
        double value = 0.0;
        EXPECT_EQ(S_OK, editor->GetFakeMainValue(value));
        EXPECT_DOUBLE_EQ(row.readBack, value);
    }
}

TEST_F(DimensionValueEditor, WithoutAFakeComponentEveryOperationIsReportedAndNothingIsRebuilt) {
    auto bare = DimensionBuilder::NewBareDimension();
    KyrIAnnDimensionValueEditor_var bareEditor(bare.get());
    ASSERT_TRUE(bareEditor);
    ClearChecks();
    int mode = 5;
    double value = 3.0;
    KyrUnicodeString text("kept");
    EXPECT_EQ(E_UNEXPECTED, bareEditor->GetFakeMode(mode));
    EXPECT_EQ(E_UNEXPECTED, bareEditor->SetFakeMode(1));
    EXPECT_EQ(E_UNEXPECTED, bareEditor->SetFakeMainText("A"));
    EXPECT_EQ(E_UNEXPECTED, bareEditor->SetFakeDualValue(2.0));
    EXPECT_EQ(E_UNEXPECTED, bareEditor->GetFakeMainText(text));
    EXPECT_EQ(E_UNEXPECTED, bareEditor->GetFakeDualValue(value));
    EXPECT_EQ(5, mode);
    EXPECT_EQ("kept", std::string(text.ConvertToChar()));
    // Each operation reports the missing component once (the dimension object reports its own missing parts).
    std::vector<CheckReport> own;
    for (const CheckReport& report : Checks())
        if (report.source == kSource) own.push_back(report);
    EXPECT_EQ(std::vector<CheckReport>(6, {"ON POINTER ", "NULL handler", kSource}), own);
}
