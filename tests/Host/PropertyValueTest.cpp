// Self-describing values and the named value properties of a feature.
#include "CORBAAny.h"
#include "KyrIProperty.h"
#include "KyrSpecObject.h"
#include "KyrSysLog.h"
#include "VelmoraTest.h"

// An extraction answers false when the stored kind differs from the target's, and leaves the
// target as it was: real stays 2.5 and text stays "kept". Callers can therefore preset a default.
TEST(CORBAAnyValue, AValueComesOutOnlyAsItsOwnKind) {
    CORBAAny value;
    EXPECT_EQ(CORBAAny::Empty, value.GetKind());
    short small = 7;
    double real = 2.5;
    KyrUnicodeString text("kept");
    // The cast picks the short kind; a bare -3 is an int and would be stored as Long, which a
    // short cannot take out.
    value <<= static_cast<short>(-3);
    EXPECT_FALSE(value >>= real);
    EXPECT_FALSE(value >>= text);
    EXPECT_EQ(2.5, real);
    EXPECT_EQ(KyrUnicodeString("kept"), text);
    EXPECT_TRUE(value >>= small);
    EXPECT_EQ(-3, small);
    value <<= std::make_pair(1.0, 2.0);
    std::pair<double, double> two;
    EXPECT_TRUE(value >>= two);
    EXPECT_EQ(2.0, two.second);
}

TEST(CORBAAnyValue, ASequenceIsCopiedInAndOut) {
    _SEQUENCE_CORBAAny sequence(2);
    sequence[0] <<= KyrUnicodeString("first");
    sequence[1] <<= 0.5;
    CORBAAny value;
    value <<= sequence;
    // Changing the source after the insertion must not reach the stored value, so 0.5 is read back
    // below and not 9.0.
    sequence[1] <<= 9.0;
    CORBAAny copy = value;
    _SEQUENCE_CORBAAny read;
    ASSERT_TRUE(copy >>= read);
    ASSERT_EQ(2u, read.length());
    double real = 0.0;
    EXPECT_TRUE(read[1] >>= real);
    EXPECT_EQ(0.5, real);
    // Growing from 2 to 3 adds an Empty element. The valid indices are then 0 to 2, and index 3
    // raises the fatal error instead of growing the sequence.
    read.length(3);
    EXPECT_EQ(CORBAAny::Empty, read[2].GetKind());
    EXPECT_THROW(read[3], KyrFatalErrorRaised);
}

TEST_F(VelmoraTest, AFeatureHoldsOnePropertyOfEitherFormPerName) {
    KyrSmartPtr<KyrSpecObject> feature = KyrAdopt(new KyrSpecObject("PropertyHolder", "Holder"));
    KyrIProperty_var properties(static_cast<KyrISpecObject*>(feature.get()));
    ASSERT_TRUE(properties);
    CORBAAny value;
    value <<= 1.5;
    EXPECT_EQ(E_FAIL, properties->GetProperty("Format", value));
    // A failed read empties the value passed in, unlike a failed extraction, so it has to be
    // filled again before it can be stored.
    EXPECT_EQ(CORBAAny::Empty, value.GetKind());
    value <<= 1.5;
    EXPECT_EQ(E_INVALIDARG, properties->SetProperty("", value));
    EXPECT_EQ(S_OK, properties->SetProperty("Format", value));
    EXPECT_EQ(1, properties->ExistsProperty("Format"));
    unsigned short small = 9;
    EXPECT_EQ(E_FAIL, properties->GetShortProperty("Format", small));
    // The general and the short form share one slot per name: writing either replaces the other,
    // and a read in the form not stored fails.
    EXPECT_EQ(S_OK, properties->SetShortProperty("Format", 4));
    EXPECT_EQ(E_FAIL, properties->GetProperty("Format", value));
    EXPECT_EQ(S_OK, properties->SetProperty("Format", value));
    EXPECT_EQ(E_FAIL, properties->GetShortProperty("Format", small));
    EXPECT_EQ(S_OK, properties->RemoveProperty("Format"));
    EXPECT_EQ(0, properties->ExistsProperty("Format"));
    EXPECT_EQ(S_FALSE, properties->RemoveProperty("Format"));
}

// No conversion happens in either direction: 70000 does not fit a short and is refused rather than
// cut down, and a stored short is not widened to an int either.
TEST(CORBAAnyValue, AThirtyTwoBitIntegerIsAKindOfItsOwn) {
    CORBAAny value;
    value <<= 70000;
    EXPECT_EQ(CORBAAny::Long, value.GetKind());
    short small = 7;
    EXPECT_FALSE(value >>= small);
    EXPECT_EQ(7, small);
    int large = 0;
    EXPECT_TRUE(value >>= large);
    EXPECT_EQ(70000, large);
    value <<= static_cast<short>(3);
    EXPECT_FALSE(value >>= large);
    EXPECT_EQ(70000, large);
}
