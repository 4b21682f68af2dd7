// A new dimension's settings from its drawing's standard family and the current legacy standard, and the
// re-initialisation a build asks for.
#include <gtest/gtest.h>

#include <string>

#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrParmDictionary.h"
#include "LegacyBridgeFixture.h"
#include "TestStandard.h"

namespace {
class LegacyBridgeCreation : public LegacyBridgeFixture {
protected:
    KyrIDrwDimValueComponent_var Main() const { return object->GetValue()->GetMainComponent(); }
    KyrUnicodeString Label() const {
        KyrUnicodeString label;
        Main()->GetFormat(1)->GetLabel(label);
        return label;
    }
    KyrUnicodeString Prefix() const {
        KyrUnicodeString prefix;
        Main()->GetText()->GetPSText(prefix, 1);
        return prefix;
    }
    double LineWidth() const {
        int color = 0;
        double width = 0.0;
        object->GetDimensionLine()->GetGraphicParameters(color, width);
        return width;
    }
};

struct CreationCase {
    const char* family;
    const char* unit;
    int type;
    int mode;
    const char* label;
    const char* prefix;
    double lineWidth;
    int symbol;
    const char* legacyName;
};
std::ostream& operator<<(std::ostream& out, const CreationCase& c) {
    return out << c.family << " " << c.unit << " type " << c.type << " mode " << c.mode;
}

class LegacyBridgeCreationCases : public LegacyBridgeCreation, public ::testing::WithParamInterface<CreationCase> {};

// Mode 2 (the build's re-initialisation) keeps the font, widths, symbols and labels, zeroes the offset's first
// coordinate and clears the gap lists.
TEST_P(LegacyBridgeCreationCases, ANewDimensionTakesItsFamilysSettings) {
    const CreationCase& c = GetParam();
    SetDimType(c.type);
    TestStandard(c.family).ApplyTo(drawing);
    KyrParmDictionary::CurrentUnits units(c.unit, "DEGREE");
    object->GetDimensionLine()->SetGraphicParameters(1, 0.7);
    object->GetDimensionLine()->SetSymbol(5, 5);
    Main()->GetDressUp()->SetFontName("Own.pfb");
    ASSERT_EQ(S_OK, Main()->GetFormat(1)->SetFormatName("OWN"));
    object->GetValue()->SetDecVal(3.0, 4.0);
    double e1[2] = {0.0, -10.0}, e2[2] = {50.0, -10.0};
    object->GetExtensionLine()->SetPoints(e1, e2);
    double a[2] = {0.0, -8.0}, b[2] = {0.0, -6.0};
    ASSERT_EQ(S_OK, object->GetExtensionLine()->AddGap(a, b, 1));

    KyrDrwDimBridgeZeoLgc::InitAtCreation(object, c.type, c.mode);

    EXPECT_EQ(c.label, Label().Strip().str());
    EXPECT_EQ(c.prefix, Prefix().str());
    EXPECT_DOUBLE_EQ(c.lineWidth, LineWidth());
    int first = 0, second = 0;
    object->GetDimensionLine()->GetSymbol(first, second);
    EXPECT_EQ(c.symbol, first);
    EXPECT_EQ(c.symbol, second);
    EXPECT_EQ(c.mode == 0 ? "Monos.pfb" : "Own.pfb", Main()->GetDressUp()->GetFontName().str());
    EXPECT_EQ(c.legacyName, legacy->GetStandardName().Strip().str());
    double x = -1.0, y = -1.0;
    object->GetValue()->GetDecVal(x, y);
    EXPECT_DOUBLE_EQ(c.mode == 0 ? 3.0 : 0.0, x);
    EXPECT_EQ(c.mode != 0, !object->GetExtensionLine()->HasGaps());
    if (c.mode == 0) {
        EXPECT_EQ(c.symbol, Int("SCHOE2"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FamiliesUnitsTypesModes, LegacyBridgeCreationCases,
    ::testing::Values(CreationCase{"ANSI", "INCH", 0, 0, "NUM.DINC", "", 0.1016, 3, "ANSI"},
                      CreationCase{"ISO", "MM", 5, 0, "NUM.DIMM", "R", 0.1, 1, "ISO"},
                      CreationCase{"JIS", "CM", 9, 0, "NUM.DIMM", "<DIAMETER>", 0.1, 1, "JIS"},
                      CreationCase{"ISO", "INCH", 5, 2, "OWN", "R", 0.7, 5, "ISO"}));

TEST_F(LegacyBridgeCreation, ANewDimensionTakesItsValueOffsetFromTheLegacyStandard) {
    // The second coordinate of the offset is kept only where the standard places values that way.
    TestStandard("ISO").Integers("DIMTYPos", {0}).ApplyTo(drawing);
    double value = 1.25;
    ASSERT_EQ(S_OK, legacy->SetParameter(&LgcStd_SPLCLB, &value));
    ASSERT_EQ(1.25, Real("SPLCLB"));
    object->GetValue()->SetDecVal(3.0, 4.0);
    KyrDrwDimBridgeZeoLgc::InitAtCreation(object, 0, 0);
    double x = 0.0, y = 0.0;
    object->GetValue()->GetDecVal(x, y);
    EXPECT_DOUBLE_EQ(3.0, x);
    EXPECT_DOUBLE_EQ(1.25, y);
}

TEST_F(LegacyBridgeCreation, GetDoubleFromTextAnswersTheHostsStatus) {
    struct Case {
        const char* text;
        int status;
        double value;
    };
    const Case cases[] = {{"12.5", 0, 12.5}, {" -3 ", 0, -3.0}, {"2,5", 0, 2.5}, {"abc", -1, 7.0},
                          {"", -1, 7.0},     {"1e999", -1, 7.0}, {"4x", -1, 7.0}, {"nan", -1, 7.0}};
    for (const Case& c : cases) {
        KyrUnicodeString text(c.text);
        double value = 7.0;
        EXPECT_EQ(c.status, KyrDrwDimBridgeZeoLgc::GetDoubleFromText(text, value)) << c.text;
        EXPECT_DOUBLE_EQ(c.value, value) << c.text;
    }
}
}  // namespace
