// The stand-in's standard services with logic of their own: node paths, typed description values, and the
// legacy description routines' refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "KyrDftStandardServices.h"
#include "KyrDftStandardValueStorage.h"
#include "KyrDrwSTDValue.h"
#include "KyrLgcStandardDescriptions.h"
#include "VelmoraTest.h"

class StandardStandIn : public VelmoraTest {};

TEST_F(StandardStandIn, NodePaths) {
    struct Case {
        const char* path;
        const char* father;
        const char* single;
    };
    const std::vector<Case> cases = {{"Dimension.Value.Gap", "Dimension.Value", "Gap"},
                                     {"LineThickness.mm", "LineThickness", "mm"},
                                     {"Single", "", "Single"},
                                     {"", "", ""}};
    for (const Case& c : cases) {
        EXPECT_STREQ(c.father, KyrDftStandardServices::GetFatherNode(c.path)) << c.path;
        EXPECT_STREQ(c.single, KyrDftStandardServices::GetAttributeSingleName(c.path)) << c.path;
    }
    EXPECT_STREQ("", KyrDftStandardServices::GetFatherNode(nullptr));
    EXPECT_STREQ("", KyrDftStandardServices::GetParamFromKeyword("DIMGap"));
    KyrDftStandardServices::SetParamFromKeyword("DIMGap", "Dimension.Gap");
    EXPECT_STREQ("Dimension.Gap", KyrDftStandardServices::GetParamFromKeyword("DIMGap"));
}

TEST_F(StandardStandIn, AStorageWithoutStandardFindsNothing) {
    KyrDftStandardValueStorage storage(nullptr, "Dimension.Gap");
    EXPECT_FALSE(storage.IsParameterInputOK());
    EXPECT_FALSE(storage.FindParameter());
    EXPECT_EQ(1, KyrDftStandardValueStorage::SearchCount());
    int value = 5;
    EXPECT_EQ(E_FAIL, storage.GetValue(1, value));
    EXPECT_EQ(5, value);
    EXPECT_EQ(0, storage.GetType());
}

TEST_F(StandardStandIn, TypedValuesReadTheirKind) {
    struct Case {
        int kind;
        const char* text;
        HRESULT expected;
    };
    const std::vector<Case> cases = {
        {KyrDrwSTDValue::Integer, "12", S_OK},    {KyrDrwSTDValue::Integer, "-3", S_OK},
        {KyrDrwSTDValue::Integer, "1.5", E_FAIL}, {KyrDrwSTDValue::Integer, "", E_FAIL},
        {KyrDrwSTDValue::Integer, "x", E_FAIL},   {KyrDrwSTDValue::Real, "0.5", S_OK},
        {KyrDrwSTDValue::Real, "1e3", S_OK},      {KyrDrwSTDValue::Real, "1,5", E_FAIL},
        {KyrDrwSTDValue::CharX8, "", S_OK},       {KyrDrwSTDValue::CharX16, "NUM.DIMM", S_OK},
    };
    for (const Case& c : cases) {
        KyrDrwSTDValue value(c.kind);
        EXPECT_EQ(c.expected, value.Valuate(c.text)) << c.kind << " " << c.text;
        EXPECT_EQ(SUCCEEDED(c.expected), value.IsSet()) << c.kind << " " << c.text;
    }
    KyrDrwSTDValue text(KyrDrwSTDValue::CharX8);
    char chars[9];
    EXPECT_EQ(E_FAIL, text.AsCharX8(chars));
    text.Valuate("ab");
    EXPECT_EQ(S_OK, text.AsCharX8(chars));
    EXPECT_STREQ("ab      ", chars);
    int integer = 0;
    EXPECT_EQ(E_FAIL, text.AsInteger(integer));
    std::string cleaned = "ab   ";
    KyrDrwSTDValue::CleanString(cleaned);
    EXPECT_EQ("ab", cleaned);
}

TEST_F(StandardStandIn, LegacyRoutinesRefuseMissingArguments) {
    int err = 0;
    tculst(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &err, 16);
    EXPECT_EQ(KyrLgcDescrBadArgument, err);
    tcucsf(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
           nullptr, &err, 16, 8);
    EXPECT_EQ(KyrLgcDescrBadArgument, err);
    EXPECT_TRUE(KyrLgcStandardDescriptions::ListNumericalDisplays(0).empty());
    EXPECT_EQ(2u, KyrLgcStandardDescriptions::Journal().size());
}

TEST_F(StandardStandIn, LegacyNamesAreSixteenBlankPaddedCharacters) {
    EXPECT_EQ("NUM.DIMM        ", KyrLgcDescriptionKey("NUM.DIMM", 16));
    EXPECT_EQ("NUM             ", KyrLgcDescriptionKey("NUM.DIMM", 3));
    EXPECT_EQ("                ", KyrLgcDescriptionKey(nullptr, 16));
    EXPECT_EQ("ABCDEFGHIJKLMNOP", KyrLgcDescriptionKey("ABCDEFGHIJKLMNOPQ", 17));
}

// A text given with its length is read no further than that length, also when no terminator follows it (the
// sanitizer build sees a read past the exact-size buffer).
TEST_F(StandardStandIn, ATextGivenWithItsLengthIsReadNoFurther) {
    std::unique_ptr<char[]> text(new char[8]);
    std::memcpy(text.get(), "ABCDEFGH", 8);
    KyrDrwSTDValue value(KyrDrwSTDValue::CharX16);
    ASSERT_EQ(S_OK, value.SetChars(text.get(), 8));
    char read[17];
    ASSERT_EQ(S_OK, value.AsCharX16(read));
    EXPECT_EQ(std::string("ABCDEFGH        "), std::string(read));
}
