// The build configuration of a dimension: the unsigned 16-bit property "BuildConfiguration" of its feature, read
// whole (type 0) or as its settled flag (type 1, the value modulo 10), written only as the flag, 0 to 9.
#include <gtest/gtest.h>

#include <vector>

#include "DimensionObjectFixture.h"
#include "KyrIProperty.h"

namespace {
// Calls go through KyrDrwDimDimensionMdl, yet the reports of both the getter and the setter carry
// this source name.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBuildServices";

// Store and Stored reach the property directly, without the functions under test, so an error in
// the getter cannot hide one in the setter.
class BuildConfiguration : public DimensionObjectFixture {
protected:
    void SetUp() override {
        DimensionObjectFixture::SetUp();
        properties = KyrIProperty_var(dimension.feature.get());
        ASSERT_TRUE(properties);
        // Tests compare the whole list of reports, so anything reported during the set-up has to
        // be dropped first.
        ClearChecks();
    }
    void TearDown() override {
        properties = nullptr;
        DimensionObjectFixture::TearDown();
    }
    // Writing the property directly bypasses the 0 to 9 limit of the setter, which is how values
    // such as 21 and 65535 get stored.
    void Store(unsigned short value) { ASSERT_EQ(S_OK, properties->SetShortProperty("BuildConfiguration", value)); }
    // The stored value, -1 when the property is absent.
    int Stored() {
        // -1 lies outside the unsigned 16-bit range, so an absent property cannot be confused with
        // a stored 0.
        if (!properties->ExistsProperty("BuildConfiguration")) return -1;
        unsigned short value = 0;
        EXPECT_EQ(S_OK, properties->GetShortProperty("BuildConfiguration", value));
        return value;
    }
    int Read(int type, HRESULT expected = S_OK) {
        // Starting from -1 shows that the getter writes its output: a refused read must still
        // leave 0 here.
        int value = -1;
        EXPECT_EQ(expected, KyrDrwDimDimensionMdl::GetBuildConfiguration(dimension.feature.get(), type, &value));
        return value;
    }

    KyrIProperty_var properties;
};

TEST_F(BuildConfiguration, TypeZeroReadsTheStoredValueAndTypeOneItsLastDigit) {
    struct Case {
        int stored;  // -1: no property
        int whole;
        int flag;
    };
    // An absent property reads 0 for both types. 65535 is the largest 16-bit value: it must not
    // come back negative, and its flag is 65535 modulo 10 = 5.
    for (const Case& c :
         std::vector<Case>{{-1, 0, 0}, {0, 0, 0}, {1, 1, 1}, {7, 7, 7}, {21, 21, 1}, {65535, 65535, 5}}) {
        SCOPED_TRACE(c.stored);
        // Clears the previous row's value, without which a row with no property could not be
        // tested.
        properties->RemoveProperty("BuildConfiguration");
        if (c.stored >= 0) Store(static_cast<unsigned short>(c.stored));
        EXPECT_EQ(c.whole, Read(0));
        EXPECT_EQ(c.flag, Read(1));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BuildConfiguration, AValueOfAnotherFormReadsZero) {
    CORBAAny text;
    text <<= KyrUnicodeString("1");
    ASSERT_EQ(S_OK, properties->SetProperty("BuildConfiguration", text));
    // The text "1" is not parsed as a number; the read succeeds and gives 0.
    EXPECT_EQ(0, Read(0));
    EXPECT_EQ(0, Read(1));
}

TEST_F(BuildConfiguration, TheModelReachesItsFeaturesProperty) {
    Store(21);
    int value = -1;
    EXPECT_EQ(S_OK, KyrDrwDimDimensionMdl::GetBuildConfiguration(model.get(), 1, &value));
    EXPECT_EQ(1, value);
    // The flag of 21 is 1, so 4 is a change; it replaces the whole value and the tens are lost.
    EXPECT_EQ(S_OK, KyrDrwDimDimensionMdl::SetBuildConfiguration(model.get(), 1, 4));
    EXPECT_EQ(4, Stored());
}

TEST_F(BuildConfiguration, SettingTheFlagWritesOnlyAChange) {
    struct Case {
        int stored;  // -1: no property
        unsigned value;
        int after;  // -1: still absent
    };
    // The new value is compared with the flag, not with the whole. 21 set to 1 stays 21, since 21
    // modulo 10 is already 1, while 21 set to 3 becomes 3 and not 23. Setting 0 on an absent
    // property creates nothing, because absence already reads as 0.
    for (const Case& c :
         std::vector<Case>{{-1, 1, 1}, {-1, 0, -1}, {0, 1, 1}, {21, 1, 21}, {21, 3, 3}, {21, 0, 0}, {9, 9, 9}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " <- " << c.value);
        properties->RemoveProperty("BuildConfiguration");
        if (c.stored >= 0) Store(static_cast<unsigned short>(c.stored));
        EXPECT_EQ(S_OK, KyrDrwDimDimensionMdl::SetBuildConfiguration(dimension.feature.get(), 1, c.value));
        EXPECT_EQ(c.after, Stored());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BuildConfiguration, AValueAboveNineIsRefusedAndNothingWritten) {
    Store(21);
    // 10 is the first value out of range and 0xFFFFFFFF the largest an unsigned can hold; each
    // refusal adds one report and keeps 21.
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionMdl::SetBuildConfiguration(dimension.feature.get(), 1, 10));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionMdl::SetBuildConfiguration(dimension.feature.get(), 1, 0xFFFFFFFFu));
    EXPECT_EQ(21, Stored());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}, {"BOOL IS FALSE", "", kSource}}), Checks());
}

TEST_F(BuildConfiguration, ATypeOtherThanTheTwoIsRefusedWithItsReport) {
    Store(21);
    EXPECT_EQ(0, Read(2, E_INVALIDARG));
    EXPECT_EQ(0, Read(-1, E_INVALIDARG));
    EXPECT_EQ(
        (std::vector<CheckReport>{{"", "bad iConfigType in KyrDrwDimDimensionMdl::GetBuildConfiguration", kSource},
                                  {"", "bad iConfigType in KyrDrwDimDimensionMdl::GetBuildConfiguration", kSource}}),
        Checks());
    ClearChecks();

    // Type 0 is read only: a change is refused, the value already stored is no change.
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimDimensionMdl::SetBuildConfiguration(dimension.feature.get(), 0, 3));
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimDimensionMdl::SetBuildConfiguration(dimension.feature.get(), 2, 1));
    EXPECT_EQ(21, Stored());
    EXPECT_EQ(
        (std::vector<CheckReport>{{"", "bad iConfigType in KyrDrwDimDimensionMdl::SetBuildConfiguration", kSource},
                                  {"", "bad iConfigType in KyrDrwDimDimensionMdl::SetBuildConfiguration", kSource}}),
        Checks());
    ClearChecks();
    // With 4 stored, setting 4 under type 0 changes nothing, so it succeeds before the type can be
    // refused and leaves no report.
    Store(4);
    EXPECT_EQ(S_OK, KyrDrwDimDimensionMdl::SetBuildConfiguration(dimension.feature.get(), 0, 4));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BuildConfiguration, AnObjectWithoutPropertiesOrANullOutputIsRefused) {
    int value = -1;
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionMdl::GetBuildConfiguration(nullptr, 1, &value));
    // The output is zeroed even when there is no object to read from.
    EXPECT_EQ(0, value);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimDimensionMdl::SetBuildConfiguration(nullptr, 1, 1));
    EXPECT_EQ(
        (std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}, {"ON POINTER ", "NULL handler", kSource}}),
        Checks());
    ClearChecks();
    Store(21);
    // A null output gives E_INVALIDARG and a report without text, unlike the null object, which
    // gives E_UNEXPECTED and "NULL handler".
    EXPECT_EQ(E_INVALIDARG, KyrDrwDimDimensionMdl::GetBuildConfiguration(dimension.feature.get(), 1, nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
    EXPECT_EQ(21, Stored());
}
}  // namespace
