// The text properties of a dimension: the main value's settings, 0x00040202 when the dual value has another;
// writes to both values; sizes below the smallest font size, colour components beyond one octet and frame
// types without a frame kind refused before anything is written; the scale mode in its own attribute; the
// refresh context choosing the build.
#include <cmath>

#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimFrame.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "DimensionTextPropertiesFixture.h"

namespace {
// The severity bit is clear, so SUCCEEDED accepts this code just as it accepts S_OK. Only a
// comparison with the exact value tells a mixed answer from a plain one.
constexpr HRESULT kMixed = 0x00040202;
constexpr HRESULT kListed = 0x00040201;
}  // namespace

// Per-value settings: the main value's answered, mixed only when the dual value's differs (reals by more than
// 0.0005 for ratio and spacing, after their stored-value rules).
TEST_F(DimensionTextProperties, RealSettingsReadTheMainValueAndTellAMixedDualValue) {
    // The member pointers let one loop drive size, ratio and spacing. The field mixed holds the
    // answer expected once a dual value exists; without one the answer is S_OK in each row.
    struct Row {
        const char* name;
        void (KyrIDrwDimDressUp::*set)(double);
        HRESULT (KyrIDrwTextProperties::*get)(double&);
        double main, dual, expected;
        HRESULT mixed;
    };
    // With a dual value, 1.0 against 1.0004 differs by 0.0004 and is not mixed, while 1.0 against
    // 1.001 differs by 0.001 and is. The expected reading is the main value's in both cases, never
    // an average or the dual's.
    const Row rows[] = {
        {"size", &KyrIDrwDimDressUp::SetSize, &KyrIDrwTextProperties::GetFontSize, 3.5, 5.0, 3.5, kMixed},
        {"size same", &KyrIDrwDimDressUp::SetSize, &KyrIDrwTextProperties::GetFontSize, 2.5, 2.5, 2.5, S_OK},
        {"ratio near", &KyrIDrwDimDressUp::SetRatio, &KyrIDrwTextProperties::GetFontRatio, 1.0, 1.0004, 1.0, S_OK},
        {"ratio apart", &KyrIDrwDimDressUp::SetRatio, &KyrIDrwTextProperties::GetFontRatio, 1.0, 1.001, 1.0, kMixed},
        // A stored ratio of 0 or less reads as 1.0, on both values.
        {"ratio zero", &KyrIDrwDimDressUp::SetRatio, &KyrIDrwTextProperties::GetFontRatio, 0.0, -3.0, 1.0, S_OK},
        // A stored spacing below -1.0001 reads as 0.2.
        {"spacing low", &KyrIDrwDimDressUp::SetSpacing, &KyrIDrwTextProperties::GetCharacterSpacing, -2.0, 0.2, 0.2,
         S_OK},
        {"spacing apart", &KyrIDrwDimDressUp::SetSpacing, &KyrIDrwTextProperties::GetCharacterSpacing, -1.0, 0.2, -1.0,
         kMixed},
    };
    // The pass without a dual value has to come first, because the dual added for the second pass
    // stays until the end of the test.
    for (bool withDual : {false, true}) {
        if (withDual) {
            ASSERT_NO_FATAL_FAILURE(AddDualValue());
        }
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << row.name << (withDual ? " with dual" : ""));
            ((*main).*row.set)(row.main);
            if (dual) ((*dual).*row.set)(row.dual);
            // No row expects -99.0, so a getter that answers without writing its output fails the
            // comparison below.
            double read = -99.0;
            EXPECT_EQ(withDual ? row.mixed : S_OK, ((*properties).*row.get)(read));
            EXPECT_EQ(row.expected, read);
        }
    }
}

TEST_F(DimensionTextProperties, SettersWriteBothValuesWithTheirStoredValueRules) {
    ASSERT_NO_FATAL_FAILURE(AddDualValue());
    EXPECT_EQ(S_OK, properties->SetFontSize(4.0));
    EXPECT_EQ(S_OK, properties->SetFontRatio(-1.0));
    EXPECT_EQ(S_OK, properties->SetCharacterSpacing(-1.5));
    // Both dress-ups are asked directly. The property getters answer the main value's setting, so
    // a write that missed the dual value would never show in the number they return.
    for (KyrIDrwDimDressUp* dressUp : {main.get(), dual.get()}) {
        EXPECT_EQ(4.0, dressUp->GetSize());
        EXPECT_EQ(1.0, dressUp->GetRatio());
        EXPECT_EQ(0.2, dressUp->GetSpacing());
    }
    // Values that are not finite are refused, nothing written.
    EXPECT_EQ(E_INVALIDARG, properties->SetFontSize(INFINITY));
    // NaN compares false with everything, so a plain range test such as "0 or less" would let it
    // through; it needs a check of its own.
    EXPECT_EQ(E_INVALIDARG, properties->SetFontRatio(NAN));
    // Under the low-spacing rule a negative infinity would turn into 0.2, which is already stored
    // here. The returned code is therefore what shows the refusal.
    EXPECT_EQ(E_INVALIDARG, properties->SetCharacterSpacing(-INFINITY));
    EXPECT_EQ(4.0, dual->GetSize());
    EXPECT_EQ(1.0, dual->GetRatio());
    EXPECT_EQ(0.2, dual->GetSpacing());
}

TEST_F(DimensionTextProperties, TheSmallestFontSizeIsAcceptedAndAHairBelowChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(AddDualValue());
    EXPECT_EQ(S_OK, properties->SetFontSize(DftMinFontSize));
    EXPECT_EQ(DftMinFontSize, main->GetSize());
    EXPECT_EQ(DftMinFontSize, dual->GetSize());
    // Gives both values a known size before the refused call. If that call stored its size in
    // either value before failing, one of the last two checks would see it.
    EXPECT_EQ(S_OK, properties->SetFontSize(3.5));
    // The nearest double below the limit: the bound is exact, with no tolerance.
    EXPECT_EQ(E_INVALIDARG, properties->SetFontSize(std::nextafter(DftMinFontSize, 0.0)));
    EXPECT_EQ(3.5, main->GetSize());
    EXPECT_EQ(3.5, dual->GetSize());
}

TEST_F(DimensionTextProperties, TheColourIsTheMainValuesWordByOctets) {
    ASSERT_NO_FATAL_FAILURE(AddDualValue());
    // Red is the highest octet, then green, blue and alpha, so 0x12345678 reads as 0x12, 0x34,
    // 0x56, 0x78. The dress-up takes the word as an int, hence the casts here and back to unsigned
    // below.
    main->SetTextColor(static_cast<int>(0x12345678u));
    dual->SetTextColor(static_cast<int>(0xFF0000FFu));
    unsigned r = 0, g = 0, b = 0, a = 0;
    // The dual value's colour is not compared.
    EXPECT_EQ(S_OK, properties->GetColor(r, g, b, a));
    EXPECT_EQ(0x12u, r);
    EXPECT_EQ(0x34u, g);
    EXPECT_EQ(0x56u, b);
    EXPECT_EQ(0x78u, a);
    EXPECT_EQ(S_OK, properties->SetColor(255, 0, 128, 1));
    for (KyrIDrwDimDressUp* dressUp : {main.get(), dual.get()}) {
        int word = 0;
        dressUp->GetTextColor(word);
        EXPECT_EQ(0xFF008001u, static_cast<unsigned>(word));
    }
}

// A component beyond one octet would spill into its neighbour (256 green turning red 1): refused, nothing written.
TEST_F(DimensionTextProperties, AColourComponentBeyondOneOctetIsRefused) {
    main->SetTextColor(static_cast<int>(0x01020304u));
    // Each row oversizes another component. Unchecked, 0x1FF as alpha would set blue to 1, and
    // 1000 (0x3E8) as blue would set green to 3; 256 as red would be shifted out of the word and
    // lost.
    const unsigned rows[][4] = {{0, 256, 0, 0}, {256, 0, 0, 0}, {0, 0, 0, 0x1FF}, {0, 0, 1000, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(E_INVALIDARG, properties->SetColor(row[0], row[1], row[2], row[3]));
        int word = 0;
        main->GetTextColor(word);
        EXPECT_EQ(0x01020304u, static_cast<unsigned>(word));
    }
}

TEST_F(DimensionTextProperties, SharedStyleFlagsAndTheirReadRules) {
    ASSERT_NO_FATAL_FAILURE(AddDualValue());
    KyrBoolean flag = 7;
    EXPECT_EQ(S_OK, properties->SetBold(1));
    EXPECT_EQ(S_OK, properties->GetBold(flag));
    EXPECT_EQ(1, flag);
    EXPECT_EQ(1, dual->IsBold());

    // Scoring: 1 underline, 2 strike-through, 3 overline, in the first scoring octet.
    EXPECT_EQ(S_OK, properties->SetOverline(1));
    // The scoring is a single choice, not a set of bits: 3 means overline alone, so the underline
    // reads 0 below although 3 contains bit 1. Setting strike-through then replaces the 3 with 2.
    EXPECT_EQ(3, main->GetScoring0());
    EXPECT_EQ(S_OK, properties->GetUnderline(flag));
    EXPECT_EQ(0, flag);
    EXPECT_EQ(S_OK, properties->GetOverline(flag));
    EXPECT_EQ(1, flag);
    EXPECT_EQ(S_OK, properties->SetStrikeThru(1));
    EXPECT_EQ(2, dual->GetScoring0());
    // Clearing a flag that is not shown leaves the scoring alone; clearing the one shown removes it.
    EXPECT_EQ(S_OK, properties->SetUnderline(0));
    EXPECT_EQ(2, main->GetScoring0());
    EXPECT_EQ(S_OK, properties->SetStrikeThru(0));
    EXPECT_EQ(0, main->GetScoring0());

    // Blanking 1 and 2 are kept, anything else is 0.
    const int blankings[][2] = {{1, 1}, {2, 2}, {7, 0}, {-1, 0}};
    for (const auto& row : blankings) {
        // Unlike sizes and colours, an unknown blanking mode is not refused: the call answers S_OK
        // and stores 0. The 7 follows a stored 2, so reading 0 proves that it was written.
        EXPECT_EQ(S_OK, properties->SetBlankingMode(row[0]));
        int mode = -5;
        EXPECT_EQ(S_OK, properties->GetBlankingMode(mode));
        EXPECT_EQ(row[1], mode);
        EXPECT_EQ(row[1], dual->GetBlankingMode());
    }
}

TEST_F(DimensionTextProperties, AScoringAlreadyShownWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(AddDualValue());
    // An unset scoring and a stored 0 both read as no underline, so the test asks whether the
    // attribute holds a value at all. It must start unset, or the check after SetUnderline(0)
    // would prove nothing.
    ASSERT_FALSE(Stored("DimValStyle", KyrSpecKindEarlyOctet, DimValueStyleBlock.ScoringDescription()));
    EXPECT_EQ(S_OK, properties->SetUnderline(0));
    EXPECT_FALSE(Stored("DimValStyle", KyrSpecKindEarlyOctet, DimValueStyleBlock.ScoringDescription()));
    EXPECT_EQ(S_OK, properties->SetUnderline(1));
    EXPECT_TRUE(Stored("DimValStyle", KyrSpecKindEarlyOctet, DimValueStyleBlock.ScoringDescription()));
}

TEST_F(DimensionTextProperties, FrameKindsAndFrameTypes) {
    KyrIDrwDimFrame_var frame = main->GetFrame();
    ASSERT_TRUE(frame);
    // The index is the frame kind kept in the dress-up, the entry is the frame type seen by the
    // host: kind 2 is type 54. The supported types are listed in this same order.
    const int types[] = {0, 3, 54, 55, 52, 1, 10, 7, 56};
    for (int kind = 0; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        frame->SetFrameDescription1(kind);
        int type = -1;
        EXPECT_EQ(S_OK, properties->GetFrameType(type));
        // Kind 9 has no type, yet the read still answers S_OK, with 255.
        EXPECT_EQ(kind < 9 ? types[kind] : 255, type);
        if (kind < 9) {
            // Back to kind 0, so that the kind found afterwards comes from SetFrameType and not
            // from the write above.
            frame->SetFrameDescription1(0);
            EXPECT_EQ(S_OK, properties->SetFrameType(types[kind]));
            EXPECT_EQ(kind, frame->GetFrameDescription1());
        }
    }
    frame->SetFrameDescription1(4);
    // 255 can be read but not written back: it stands for an unknown kind, so the setter refuses
    // it and kind 4 stays.
    for (int type : {2, 255, -1}) {
        EXPECT_EQ(E_FAIL, properties->SetFrameType(type));
        EXPECT_EQ(4, frame->GetFrameDescription1());
    }

    int count = -1;
    int* listed = nullptr;
    EXPECT_EQ(kListed, properties->GetSupportedFrameTypes(count, &listed));
    ASSERT_EQ(9, count);
    ASSERT_NE(nullptr, listed);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(types[i], listed[i]);
    // The list is allocated for the caller, who owns it and must release it with delete[].
    delete[] listed;
    EXPECT_EQ(E_INVALIDARG, properties->GetSupportedFrameTypes(count, nullptr));
}

TEST_F(DimensionTextProperties, TheScaleModeHasItsOwnAttributeMadeOnlyForANonZeroMode) {
    KyrISpecAttrAccess_var access(dimension.feature.get());
    ASSERT_TRUE(access);
    auto defined = [&access] {
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("ScaleMode"));
        return key && access->IsDefined(key.get());
    };
    int mode = -1;
    EXPECT_EQ(S_OK, properties->GetScaleMode(mode));
    EXPECT_EQ(0, mode);
    // A missing attribute already reads as mode 0, so setting 0 succeeds without creating one.
    EXPECT_EQ(S_OK, properties->SetScaleMode(0));
    EXPECT_FALSE(defined());
    // Only the lowest octet comes back: 0x102 reads as 2.
    EXPECT_EQ(S_OK, properties->SetScaleMode(0x102));
    EXPECT_TRUE(defined());
    EXPECT_EQ(S_OK, properties->GetScaleMode(mode));
    EXPECT_EQ(2, mode);
    // Once the attribute exists a 0 must really be written; skipping it as before would leave the
    // 2 in place.
    EXPECT_EQ(S_OK, properties->SetScaleMode(0));
    EXPECT_EQ(S_OK, properties->GetScaleMode(mode));
    EXPECT_EQ(0, mode);
}

TEST_F(DimensionTextProperties, TheRefreshContextChoosesTheBuild) {
    RecordingToleranceModel* model = DimensionModel();
    ASSERT_NE(nullptr, model);
    model->builds.clear();
    // Context 1 builds in mode 22 and context 2 in mode 10; 0 and the unlisted 5 both fall back to
    // 20.
    for (int context : {1, 2, 0, 5}) EXPECT_EQ(S_OK, properties->Refresh(context));
    EXPECT_EQ((std::vector<int>{22, 10, 20, 20}), model->builds);
}

// The text box is the dimension's annotation component's: a frame until another display is set, kept as set.
TEST_F(DimensionTextProperties, TheTextBoxDisplayIsTheAnnotationComponents) {
    KyrIDrwAnnotationComponent_var component(dimension.feature.get());
    ASSERT_TRUE(component);
    KyrDftTextBoxDisplay display = KyrDftTextBoxNone;
    EXPECT_EQ(S_OK, properties->GetTextBoxDisplay(display));
    EXPECT_EQ(KyrDftTextBoxFrame, display);
    for (KyrDftTextBoxDisplay set : {KyrDftTextBoxFill, KyrDftTextBoxNone, KyrDftTextBoxFrame}) {
        SCOPED_TRACE(static_cast<int>(set));
        EXPECT_EQ(S_OK, properties->SetTextBoxDisplay(set));
        // -1 is none of the displays tried here. Resetting before each read makes both the
        // component and the properties prove that they wrote the answer themselves.
        display = static_cast<KyrDftTextBoxDisplay>(-1);
        EXPECT_EQ(S_OK, component->GetTextBoxDisplay(display));
        EXPECT_EQ(set, display);
        display = static_cast<KyrDftTextBoxDisplay>(-1);
        EXPECT_EQ(S_OK, properties->GetTextBoxDisplay(display));
        EXPECT_EQ(set, display);
    }
}
