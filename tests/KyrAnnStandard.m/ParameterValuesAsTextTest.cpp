// All values of a parameter as texts: a failed read writes nothing and answers E_FAIL; the count is the number
// of texts written.
#include <vector>

#include "StandardFixture.h"

class ParameterValuesAsText : public StandardTest {
protected:
    KyrIDrwStandard_var Standard() {
        static_cast<void>(iso.Version(1)
                              .Integers("P.Int", {5, -6})
                              .Reals("P.Real", {1.5})
                              .Texts("P.Char", {"c", "d"}, KyrDftStdChar)
                              .Texts("P.String", {"alpha"})
                              .Description("P.Descr", "TOLERANCE", {"TolType"}));
        return Use(iso);
    }
    TestStandard iso{"ISO"};
};

TEST_F(ParameterValuesAsText, FormatsEachTypeAndCountsTheTexts) {
    KyrIDrwStandard_var standard = Standard();
    struct Case {
        const char* keyword;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"P.Int", {"5", "-6"}}, {"P.Real", {"1.500000"}}, {"P.Char", {"c", "d"}}, {"P.String", {"alpha"}}};
    for (const Case& c : cases) {
        KyrUnicodeString texts[4];
        int count = -1;
        EXPECT_EQ(S_OK, standard->GetParameterValuesAsText(c.keyword, texts, &count)) << c.keyword;
        ASSERT_EQ(static_cast<int>(c.texts.size()), count) << c.keyword;
        for (int i = 0; i < count; ++i) EXPECT_EQ(c.texts[static_cast<size_t>(i)], texts[i].str()) << c.keyword;
        EXPECT_TRUE(texts[count].IsEmpty());
    }
}

TEST_F(ParameterValuesAsText, AFailedReadWritesNothing) {
    KyrIDrwStandard_var standard = Standard();
    for (const char* keyword : {"P.None", "P.Descr", "P..Bad"}) {
        KyrUnicodeString texts[2] = {"untouched", "untouched"};
        int count = -1;
        EXPECT_EQ(E_FAIL, standard->GetParameterValuesAsText(keyword, texts, &count)) << keyword;
        EXPECT_EQ(0, count) << keyword;
        EXPECT_EQ("untouched", texts[0].str()) << keyword;
    }
}

TEST_F(ParameterValuesAsText, ANullArrayIsRefusedAndTheCountIsOptional) {
    KyrIDrwStandard_var standard = Standard();
    int count = -1;
    EXPECT_EQ(E_INVALIDARG, standard->GetParameterValuesAsText("P.Int", nullptr, &count));
    KyrUnicodeString texts[2];
    EXPECT_EQ(S_OK, standard->GetParameterValuesAsText("P.Int", texts));
    EXPECT_EQ("5", texts[0].str());
}
