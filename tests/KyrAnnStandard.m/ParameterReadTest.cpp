// Typed reads by keyword: which type codes each read accepts, its index rule, and what a failed read leaves.
#include <vector>

#include "StandardFixture.h"

// The tests share one standard whose parameters cover the type codes under test, and each test
// reads it through the handle that Standard() returns.
class ParameterRead : public StandardTest {
protected:
    KyrIDrwStandard_var Standard() {
        // P.Descr is a description with two attributes and three instances. The counts differ on
        // purpose for the tests, as a bound or size taken from the wrong one would give 2 instead
        // of 3. The cast discards the result of the chained calls.
        static_cast<void>(iso.Version(1)
                              .Integers("P.Int", {5, 6})
                              .Integers("P.IntList", {7, 8, 9}, KyrDftStdIntegerList)
                              .Reals("P.Real", {1.25, 2.5})
                              .Texts("P.Char", {"c"}, KyrDftStdChar)
                              .Texts("P.String", {"alpha", "beta"})
                              .Texts("P.StringList", {"x", "y"}, KyrDftStdStringList)
                              .Description("P.Descr", "NUMERICAL_DISPLAY", {"NDType", "NDUnit"}, 3)
                              .Locked("P.Real"));
        return Use(iso);
    }
    // As a member, the standard outlives the handle returned by Standard(), and a test can still
    // add parameters to it.
    TestStandard iso{"ISO"};
};

TEST_F(ParameterRead, SingleValueReadsByTypeAndIndex) {
    KyrIDrwStandard_var standard = Standard();
    struct Case {
        const char* keyword;
        int index;
        HRESULT integer, real, text;
    };
    // Indexes count from 1: P.Int has two values, so 1 and 2 succeed while 0 and 3 fail. List
    // types also answer single reads, as P.IntList does at index 3. P.Char and P.Descr are refused
    // by all three reads.
    const std::vector<Case> cases = {
        {"P.Int", 1, S_OK, E_FAIL, E_FAIL},        {"P.Int", 2, S_OK, E_FAIL, E_FAIL},
        {"P.Int", 3, E_FAIL, E_FAIL, E_FAIL},      {"P.Int", 0, E_FAIL, E_FAIL, E_FAIL},
        {"P.IntList", 3, S_OK, E_FAIL, E_FAIL},    {"P.Real", 2, E_FAIL, S_OK, E_FAIL},
        {"P.Real", 0, E_FAIL, E_FAIL, E_FAIL},     {"P.Real", 3, E_FAIL, E_FAIL, E_FAIL},
        {"P.Char", 1, E_FAIL, E_FAIL, E_FAIL},     {"P.String", 2, E_FAIL, E_FAIL, S_OK},
        {"P.StringList", 1, E_FAIL, E_FAIL, S_OK}, {"P.Descr", 1, E_FAIL, E_FAIL, E_FAIL},
        {"P.None", 1, E_FAIL, E_FAIL, E_FAIL},
    };
    // Each row goes through all three reads, so a type accepted by one is also shown to be refused
    // by the others.
    for (const Case& c : cases) {
        int integer = -1;
        double real = -1.0;
        KyrUnicodeString text;
        EXPECT_EQ(c.integer, standard->GetIntegerParameter(c.keyword, c.index, integer)) << c.keyword << c.index;
        EXPECT_EQ(c.real, standard->GetRealParameter(c.keyword, c.index, real)) << c.keyword << c.index;
        EXPECT_EQ(c.text, standard->GetStringParameter(c.keyword, c.index, text)) << c.keyword << c.index;
        // The start value was -1, so a 0 here was written by the failed read.
        if (FAILED(c.integer)) {
            EXPECT_EQ(0, integer);
        }
        if (FAILED(c.real)) {
            EXPECT_EQ(0.0, real);
        }
        if (FAILED(c.text)) {
            EXPECT_EQ("XXX", text.str());
        }
    }
    int integer = 0;
    double real = 0.0;
    KyrUnicodeString text;
    // Index 2 must give the second value, 8 out of 7, 8 and 9. An offset counted from 0 would give
    // 9.
    standard->GetIntegerParameter("P.IntList", 2, integer);
    standard->GetRealParameter("P.Real", 2, real);
    standard->GetStringParameter("P.String", 2, text);
    EXPECT_EQ(8, integer);
    EXPECT_DOUBLE_EQ(2.5, real);
    EXPECT_EQ("beta", text.str());
}

TEST_F(ParameterRead, ListReadsByType) {
    KyrIDrwStandard_var standard = Standard();
    int integers[3] = {0, 0, 0};
    int count = 3;
    EXPECT_EQ(S_OK, standard->GetIntegerListParameter("P.IntList", integers, count));
    EXPECT_EQ(3, count);
    EXPECT_EQ(9, integers[2]);
    count = 2;
    // P.Int has the single-value type code but holds two values, and the list read accepts it.
    // What decides is the kind of value, so the real parameter below is refused.
    EXPECT_EQ(S_OK, standard->GetIntegerListParameter("P.Int", integers, count));
    EXPECT_EQ(E_FAIL, standard->GetIntegerListParameter("P.Real", integers, count));
    double reals[2];
    count = 2;
    EXPECT_EQ(S_OK, standard->GetRealListParameter("P.Real", reals, count));
    EXPECT_DOUBLE_EQ(1.25, reals[0]);
    EXPECT_EQ(E_FAIL, standard->GetRealListParameter("P.Int", reals, count));
    KyrUnicodeString texts[2];
    count = 2;
    EXPECT_EQ(S_OK, standard->GetStringListParameter("P.StringList", texts, count));
    EXPECT_EQ("y", texts[1].str());
    EXPECT_EQ(S_OK, standard->GetStringListParameter("P.String", texts, count));
    // The character type is refused here just as in the single string read.
    EXPECT_EQ(E_FAIL, standard->GetStringListParameter("P.Char", texts, count));
}

TEST_F(ParameterRead, TypeAndSize) {
    KyrIDrwStandard_var standard = Standard();
    int type = -1, size = -1;
    EXPECT_EQ(S_OK, standard->GetParameterType("P.IntList", &type, &size));
    EXPECT_EQ(KyrDftStdIntegerList, type);
    EXPECT_EQ(3, size);
    // The size of a description is its number of instances.
    EXPECT_EQ(S_OK, standard->GetParameterType("P.Descr", &type, &size));
    EXPECT_EQ(KyrDftStdDescription, type);
    EXPECT_EQ(3, size);
    EXPECT_EQ(E_FAIL, standard->GetParameterType("P.None", &type, &size));
    // Both outputs are set to 0 when the parameter is absent, so values from the previous call do
    // not linger.
    EXPECT_EQ(0, type);
    EXPECT_EQ(0, size);
    // A null type pointer is a caller's mistake and gets E_INVALIDARG even though P.Int exists.
    // E_FAIL is the answer for a parameter that is not there.
    EXPECT_EQ(E_INVALIDARG, standard->GetParameterType("P.Int", nullptr, &size));
    EXPECT_TRUE(standard->HasParameter("P.Real"));
    EXPECT_FALSE(standard->HasParameter("P.None"));
}

TEST_F(ParameterRead, DescriptionsAndLocks) {
    KyrIDrwStandard_var standard = Standard();
    KyrUnicodeString type = "before";
    EXPECT_EQ(S_OK, standard->GetDescriptionType("P.Descr", &type));
    EXPECT_EQ("NUMERICAL_DISPLAY", type.str());
    EXPECT_EQ(E_FAIL, standard->GetDescriptionType("P.Real", &type));
    // The text held NUMERICAL_DISPLAY from the call before and is now empty. This failure does not
    // leave the XXX of a failed string parameter read.
    EXPECT_TRUE(type.IsEmpty());
    EXPECT_EQ(E_INVALIDARG, standard->GetDescriptionType("P.Descr", nullptr));

    KyrListValKyrUnicodeString attributes;
    // The list starts with an entry so that the size of 2 below proves that the read replaces the
    // contents and does not append to them.
    attributes.Append("stale");
    EXPECT_EQ(S_OK, standard->GetDescriptionAttributes("P.Descr", &attributes));
    ASSERT_EQ(2, attributes.Size());
    // This list type counts from 1, so [2] is the second and last attribute.
    EXPECT_EQ("NDUnit", attributes[2].str());
    EXPECT_EQ(E_FAIL, standard->GetDescriptionAttributes("P.Real", &attributes));
    EXPECT_EQ(0, attributes.Size());
    EXPECT_EQ(E_INVALIDARG, standard->GetDescriptionAttributes("P.Descr", nullptr));

    int locked = -1;
    EXPECT_EQ(S_OK, standard->IsParameterLocked("P.Real", locked));
    EXPECT_EQ(1, locked);
    EXPECT_EQ(S_OK, standard->IsParameterLocked("P.Int", locked));
    EXPECT_EQ(0, locked);
    // The value is set back to -1, because the 0 left by the unlocked P.Int would hide whether the
    // failing call writes its output.
    locked = -1;
    EXPECT_EQ(E_FAIL, standard->IsParameterLocked("P.None", locked));
    EXPECT_EQ(0, locked);
}

TEST_F(ParameterRead, ListingsOfTheStandard) {
    KyrIDrwStandard_var standard = Standard();
    KyrListValKyrUnicodeString names;
    EXPECT_EQ(S_OK, standard->ListDescriptions("NUMERICAL_DISPLAY", names));
    ASSERT_EQ(1, names.Size());
    EXPECT_EQ("P.Descr", names[1].str());
    KyrListValKyrUnicodeString all;
    EXPECT_EQ(S_OK, standard->ListParameters(all));
    // The seven are the parameters made in Standard(). P.Descr counts once, and its two attribute
    // names add no entries.
    EXPECT_EQ(7, all.Size());
}

TEST_F(ParameterRead, ParameterAsTextWithinItsBound) {
    KyrIDrwStandard_var standard = Standard();
    // The attribute's values are added after the standard was put in use but before anything is
    // read from it.
    iso.Integers("P.Descr.NDType", {2, 7, 9});
    KyrUnicodeString text;
    EXPECT_EQ(S_OK, standard->GetParameterAsText("P.Real", 2, &text));
    EXPECT_EQ("2.5", text.str());
    // The bound of an ordinary parameter is its own number of values, here two.
    EXPECT_EQ(E_FAIL, standard->GetParameterAsText("P.Real", 3, &text));
    EXPECT_EQ(E_INVALIDARG, standard->GetParameterAsText("P.Real", 1, nullptr));
    // An attribute of a description of three instances (and two attributes) is read up to instance 3.
    EXPECT_EQ(S_OK, standard->GetParameterAsText("P.Descr.NDType", 1, &text));
    EXPECT_EQ("2", text.str());
    EXPECT_EQ(S_OK, standard->GetParameterAsText("P.Descr.NDType", 3, &text));
    EXPECT_EQ("9", text.str());
    // Index 4 is past the three instances. Index 3 was accepted above although there are only two
    // attributes, so the bound is the instance count.
    EXPECT_EQ(E_FAIL, standard->GetParameterAsText("P.Descr.NDType", 4, &text));
}
