// A new dimension's settings from its drawing's standard family and the current legacy standard, and the
// re-initialisation a build asks for.
#include <gtest/gtest.h>

#include <string>

#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimensionLine.h"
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
    // The width comes together with the colour, which is dropped.
    double LineWidth() const {
        int color = 0;
        double width = 0.0;
        object->GetDimensionLine()->GetGraphicParameters(color, width);
        return width;
    }
};

// One creation: the family, unit, type and mode go in, and the fields from label on are what the
// dimension and the legacy standard must show afterwards. Mode 0 is a plain creation, mode 2 the
// re-initialisation.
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
// Lets a failing case print its inputs in words instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const CreationCase& c) {
    return out << c.family << " " << c.unit << " type " << c.type << " mode " << c.mode;
}

class LegacyBridgeCreationCases : public LegacyBridgeCreation, public ::testing::WithParamInterface<CreationCase> {};

// Mode 2 (the build's re-initialisation) keeps the font, widths, symbols and labels, zeroes the offset's first
// coordinate and clears the gap lists.
TEST_P(LegacyBridgeCreationCases, ANewDimensionTakesItsFamilysSettings) {
    const CreationCase& c = GetParam();
    SetDimType(c.type);
    // The standard and the units have to be in place before InitAtCreation, which takes its
    // settings from them.
    TestStandard(c.family).ApplyTo(drawing);
    KyrParmDictionary::CurrentUnits units(c.unit, "DEGREE");
    // The width 0.7, symbol 5, font "Own.pfb" and label "OWN" differ from what the mode 0 rows
    // expect, so each check below can tell a setting that was kept from one that was replaced.
    object->GetDimensionLine()->SetGraphicParameters(1, 0.7);
    object->GetDimensionLine()->SetSymbol(5, 5);
    Main()->GetDressUp()->SetFontName("Own.pfb");
    ASSERT_EQ(S_OK, Main()->GetFormat(1)->SetFormatName("OWN"));
    object->GetValue()->SetDecVal(3.0, 4.0);
    double e1[2] = {0.0, -10.0}, e2[2] = {50.0, -10.0};
    object->GetExtensionLine()->SetPoints(e1, e2);
    double a[2] = {0.0, -8.0}, b[2] = {0.0, -6.0};
    // The gap gives mode 2 something to clear; in mode 0 it has to be still there.
    ASSERT_EQ(S_OK, object->GetExtensionLine()->AddGap(a, b, 1));

    KyrDrwDimBridgeZeoLgc::InitAtCreation(object, c.type, c.mode);

    // The label is compared without its surrounding blanks, and so is the legacy name below.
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
    // The two sides are both true for mode 2, where the gaps are gone, and both false for mode 0,
    // where they stay.
    EXPECT_EQ(c.mode != 0, !object->GetExtensionLine()->HasGaps());
    // Only a plain creation is checked for "SCHOE2", which then holds the same symbol as the two
    // ends of the line.
    if (c.mode == 0) {
        EXPECT_EQ(c.symbol, Int("SCHOE2"));
    }
}

// The prefix goes with the type: none for 0, "R" for 5, "<DIAMETER>" for 9. The last row keeps
// "OWN", 0.7 and 5 because of mode 2, yet still gets its prefix "R" and the legacy name "ISO".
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
    // Reading the parameter back makes sure that the 1.25 expected at the end is really in the
    // legacy standard before the creation.
    ASSERT_EQ(1.25, Real("SPLCLB"));
    object->GetValue()->SetDecVal(3.0, 4.0);
    KyrDrwDimBridgeZeoLgc::InitAtCreation(object, 0, 0);
    double x = 0.0, y = 0.0;
    object->GetValue()->GetDecVal(x, y);
    // From the offset (3, 4), mode 0 keeps the first coordinate and replaces the second by the
    // legacy 1.25.
    EXPECT_DOUBLE_EQ(3.0, x);
    EXPECT_DOUBLE_EQ(1.25, y);
}

TEST_F(LegacyBridgeCreation, GetDoubleFromTextAnswersTheHostsStatus) {
    struct Case {
        const char* text;
        int status;
        double value;
    };
    // Status 0 means the whole text was a number: blanks around it are accepted, and a comma is
    // read as the decimal point, so "2,5" gives 2.5. Status -1 covers text without a number, an
    // empty text, one beyond the range of a double, trailing characters and "nan". The value then
    // stays at the 7.0 it had.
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

namespace {
// In the "ANSI" and "ASME" families a radius dimension's line gets representation 1 with a horizontal
// orientation; other types, and the other families, keep what the line had.
struct RepresentationCase {
    const char* family;
    int type;
    bool reset;
};
std::ostream& operator<<(std::ostream& out, const RepresentationCase& c) {
    return out << c.family << " type " << c.type;
}
class LegacyBridgeRepresentationCases : public LegacyBridgeCreation,
                                        public ::testing::WithParamInterface<RepresentationCase> {};

TEST_P(LegacyBridgeRepresentationCases, OnlyARadiusDimensionOfTheAmericanFamiliesIsReset) {
    const RepresentationCase& c = GetParam();
    SetDimType(c.type);
    TestStandard(c.family).ApplyTo(drawing);
    KyrIDrwDimDimensionLine_var line = object->GetDimensionLine();
    // The starting values 2, 1 and 2 all differ from the reset ones, 1, 0 and 0, so a partial
    // reset shows.
    line->SetRepresentation(2);
    line->SetOrientationReference(1);
    line->SetOrientation(2);

    KyrDrwDimBridgeZeoLgc::InitAtCreation(object, c.type, 0);

    EXPECT_EQ(c.reset ? 1 : 2, line->GetRepresentation());
    EXPECT_EQ(c.reset ? 0 : 1, line->GetOrientationReference());
    EXPECT_EQ(c.reset ? 0 : 2, line->GetOrientation());
}

// Types 5, 6, 7, 8, 23 and 24 are reset, spread over the two families. Types 0, 9 and 25 are not,
// even in "ANSI", and a radius type in "ISO" or "JIS" is not either: both conditions have to hold.
INSTANTIATE_TEST_SUITE_P(
    FamiliesAndTypes, LegacyBridgeRepresentationCases,
    ::testing::Values(RepresentationCase{"ANSI", 5, true}, RepresentationCase{"ANSI", 6, true},
                      RepresentationCase{"ANSI", 7, true}, RepresentationCase{"ASME", 8, true},
                      RepresentationCase{"ASME", 23, true}, RepresentationCase{"ANSI", 24, true},
                      RepresentationCase{"ANSI", 0, false}, RepresentationCase{"ANSI", 9, false},
                      RepresentationCase{"ANSI", 25, false}, RepresentationCase{"ISO", 5, false},
                      RepresentationCase{"JIS", 23, false}));

// The value of a cumulated dimension: its orientation from the drafting standard or the legacy one, its angle
// when it lies along a direction, and its distance from the line by the legacy reference and the version.
struct CumulatedCase {
    // It also becomes part of the test's name, so it has to be unique and made only of letters,
    // digits and underscores.
    const char* name;
    int standardOrientation;  // "Dimension.CUMLTxtOrient"; 0 leaves it unwritten
    int legacyOrientation;    // "SMODCU"
    double standardAngle;     // "Dimension.CUMLTxtAngle"; 450 leaves it unwritten
    int reference;            // "SREFDI"
    int version;
    const char* family;
    int orientation;
    double angle;  // expected; -1 when the value's angle is not set
    // The second coordinate expected for the value's offset.
    double across;
};
std::ostream& operator<<(std::ostream& out, const CumulatedCase& c) { return out << c.name; }
class LegacyBridgeCumulatedCases : public LegacyBridgeCreation, public ::testing::WithParamInterface<CumulatedCase> {};

TEST_P(LegacyBridgeCumulatedCases, ACumulatedDimensionTakesItsValuePlacementFromBothStandards) {
    const CumulatedCase& c = GetParam();
    // This switches the dimension to the cumulated rules. Without it, the offset would follow the
    // ordinary ones shown above.
    ASSERT_EQ(S_OK, attributes->SetCumulate(1));
    TestStandard standard(c.family);
    standard.Version(c.version).Integers("DIMTYPos", {0});  // a value offset of two coordinates
    // An unwritten entry is not the same as a written default: it is what makes the creation turn
    // to the legacy standard.
    if (c.standardOrientation != 0) standard.Integers("Dimension.CUMLTxtOrient", {c.standardOrientation});
    if (c.standardAngle != 450.0) standard.Reals("Dimension.CUMLTxtAngle", {c.standardAngle});
    standard.ApplyTo(drawing);
    int legacyOrientation = c.legacyOrientation, reference = c.reference;
    // The numbers all differ, so a result names its source: 12 is the legacy angle, 6.5 and 4.25
    // are the distances for references 2 and 1. The 9 in the second place of the pair is expected
    // nowhere.
    double sorlib = 12.0, sdilri = 6.5, slncum[2] = {4.25, 9.0};
    ASSERT_TRUE(SUCCEEDED(legacy->SetParameter(&LgcStd_SMODCU, &legacyOrientation)));
    ASSERT_TRUE(SUCCEEDED(legacy->SetParameter(&LgcStd_SREFDI, &reference)));
    ASSERT_TRUE(SUCCEEDED(legacy->SetParameter(&LgcStd_SORLIB, &sorlib)));
    ASSERT_TRUE(SUCCEEDED(legacy->SetParameter(&LgcStd_SDILRI, &sdilri)));
    ASSERT_TRUE(SUCCEEDED(legacy->SetParameter(&LgcStd_SLNCUM_1, slncum)));
    // The -1 marks an angle that was not set. It has to survive unless the orientation lies along
    // a direction.
    object->GetValue()->SetAngle(-1.0);
    object->GetValue()->SetDecVal(3.0, 4.0);

    KyrDrwDimBridgeZeoLgc::InitAtCreation(object, 0, 0);

    KyrIDrwDimValue_var value = object->GetValue();
    // Orientations 1 to 3 of either standard become 0 to 2 on the value, so 3 gives 2. A number
    // outside that range, such as 7, is passed on unchanged.
    EXPECT_EQ(c.orientation, value->GetOrientation());
    EXPECT_DOUBLE_EQ(c.angle, value->GetAngle());
    double x = -1.0, y = -1.0;
    value->GetDecVal(x, y);
    // The first coordinate goes from 3 to 0 here, although mode 0 keeps it for a dimension that is
    // not cumulated.
    EXPECT_DOUBLE_EQ(0.0, x);
    EXPECT_DOUBLE_EQ(c.across, y);
}

// Only orientation 3 uses an angle: the standard's 30 when written, otherwise the legacy 12. In
// the third row the legacy orientation 2 gives 1, so the written 30 is ignored. Under version 2
// the distance is 4.25 for reference 1 and 6.5 for reference 2. Under version 1 the legacy
// distances are not used: reference 1 gives 2 for "ISO", 0.5 for "JIS" and 0 for "ANSI", and
// reference 2 gives 0.
INSTANTIATE_TEST_SUITE_P(
    OrientationsReferencesVersions, LegacyBridgeCumulatedCases,
    ::testing::Values(
        CumulatedCase{"StandardAlongADirection", 3, 1, 30.0, 1, 2, "ISO", 2, 30.0, 4.25},
        CumulatedCase{"StandardAngleUnsetTakesTheLegacyOne", 3, 1, 450.0, 1, 2, "ISO", 2, 12.0, 4.25},
        CumulatedCase{"LegacyOrientationWhenTheStandardHasNone", 0, 2, 30.0, 1, 2, "ISO", 1, -1.0, 4.25},
        CumulatedCase{"AnOrientationOutsideOneToThreeStays", 0, 7, 30.0, 1, 2, "ISO", 7, -1.0, 4.25},
        CumulatedCase{"OldISOStandard", 1, 1, 450.0, 1, 1, "ISO", 0, -1.0, 2.0},
        CumulatedCase{"OldJISStandard", 1, 1, 450.0, 1, 1, "JIS", 0, -1.0, 0.5},
        CumulatedCase{"OldOtherStandard", 1, 1, 450.0, 1, 1, "ANSI", 0, -1.0, 0.0},
        CumulatedCase{"OtherReference", 1, 1, 450.0, 2, 2, "ISO", 0, -1.0, 6.5},
        CumulatedCase{"OtherReferenceOldStandard", 1, 1, 450.0, 2, 1, "ISO", 0, -1.0, 0.0}),
    [](const ::testing::TestParamInfo<CumulatedCase>& info) { return std::string(info.param.name); });

// The leader symbol is cleared in every mode; its length is the legacy one only when that is positive.
TEST_F(LegacyBridgeCreation, TheLeaderLengthComesFromTheLegacyStandardOnlyWhenPositive) {
    TestStandard("ISO").ApplyTo(drawing);
    KyrIDrwDimDimensionLine_var line = object->GetDimensionLine();
    for (double legacyLength : {0.0, -2.0, 7.5}) {
        // Length and symbol are set again on each pass, so no pass depends on the one before. The
        // lengths 0 and -2 leave the 3, and 7.5 replaces it.
        ASSERT_EQ(S_OK, line->SetLeaderLength(3.0));
        ASSERT_EQ(S_OK, line->SetLeaderSymbol(4));
        ASSERT_TRUE(SUCCEEDED(legacy->SetParameter(&LgcStd_SLPPLD, &legacyLength)));
        KyrDrwDimBridgeZeoLgc::InitAtCreation(object, 0, 2);
        double length = 0.0;
        int symbol = -1;
        ASSERT_EQ(S_OK, line->GetLeaderLength(&length));
        ASSERT_EQ(S_OK, line->GetLeaderSymbol(&symbol));
        EXPECT_DOUBLE_EQ(legacyLength > 0.0 ? legacyLength : 3.0, length) << legacyLength;
        EXPECT_EQ(0, symbol) << legacyLength;
    }
}

// A family other than the four known ones changes nothing of its own: the legacy name, widths, end symbols and
// "SCHOE2" stay.
TEST_F(LegacyBridgeCreation, AnotherFamilyLeavesTheFamilySettingsAlone) {
    TestStandard("DIN").ApplyTo(drawing);
    // The name is read after the standard is applied and before the creation, so the comparison
    // below covers the creation alone.
    const std::string name = legacy->GetStandardName().str();
    SetInts("SCHOE2", {7});
    // Two different end symbols, so that overwriting one, or swapping them, would show.
    object->GetDimensionLine()->SetSymbol(5, 6);
    object->GetDimensionLine()->SetGraphicParameters(1, 0.7);

    // Type 5 with mode 0 is the case in which a known family would replace the widths and symbols.
    KyrDrwDimBridgeZeoLgc::InitAtCreation(object, 5, 0);

    EXPECT_EQ(name, legacy->GetStandardName().str());
    EXPECT_EQ(7, Int("SCHOE2"));
    int first = 0, second = 0;
    object->GetDimensionLine()->GetSymbol(first, second);
    EXPECT_EQ(5, first);
    EXPECT_EQ(6, second);
    EXPECT_DOUBLE_EQ(0.7, LineWidth());
    EXPECT_EQ("R", Prefix().str());  // the prefix does not depend on the family
}
}  // namespace
