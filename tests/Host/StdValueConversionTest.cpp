// The conversions of texts to typed standard values the upgrade of a legacy standard reads them with.
#include <gtest/gtest.h>

#include <string>

#include "KyrDrwSTDValue.h"
#include "VelmoraTest.h"

class StdValueConversion : public VelmoraTest {};

TEST_F(StdValueConversion, TextsConvertOrLeaveTheOutputAlone) {
    int integer = 7;
    EXPECT_EQ(S_OK, KyrDrwSTDValue::ToInteger("-12", integer));
    EXPECT_EQ(-12, integer);
    for (const char* bad : {"", "1.5", "x", "99999999999"}) {
        EXPECT_EQ(E_FAIL, KyrDrwSTDValue::ToInteger(bad, integer)) << bad;
        EXPECT_EQ(-12, integer) << bad;
    }
    double real = 0.0;
    EXPECT_EQ(S_OK, KyrDrwSTDValue::ToReal("2.5", real));
    EXPECT_EQ(2.5, real);
    EXPECT_EQ(E_FAIL, KyrDrwSTDValue::ToReal("2.5mm", real));
    EXPECT_EQ(2.5, real);
    char eight[9];
    EXPECT_EQ(S_OK, KyrDrwSTDValue::ToCharX8("ABC", eight));
    EXPECT_STREQ("ABC     ", eight);
    char sixteen[17];
    EXPECT_EQ(S_OK, KyrDrwSTDValue::ToCharX16("ABCDEFGHIJKLMNOPQRS", sixteen));
    EXPECT_STREQ("ABCDEFGHIJKLMNOP", sixteen);
    EXPECT_EQ(E_FAIL, KyrDrwSTDValue::ToCharX16(nullptr, sixteen));
}

TEST_F(StdValueConversion, OnlyATextOfSixteenTakesSetCharX16) {
    KyrDrwSTDValue name(KyrDrwSTDValue::CharX16);
    EXPECT_EQ(S_OK, name.SetCharX16("NUM.DIMM"));
    char text[17];
    ASSERT_EQ(S_OK, name.AsCharX16(text));
    EXPECT_STREQ("NUM.DIMM        ", text);
    KyrDrwSTDValue eight(KyrDrwSTDValue::CharX8);
    EXPECT_EQ(E_FAIL, eight.SetCharX16("NUM.DIMM"));
    EXPECT_FALSE(eight.IsSet());
}
