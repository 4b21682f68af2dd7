// The per-object cache of parameters: one search per node path, shared by keywords of one path, emptied by
// ResetCache.
#include "KyrDftStandardServices.h"
#include "KyrDftStandardValueStorage.h"
#include "StandardFixture.h"

// The tests read through one standard object and count the searches its reads cause. A read
// answered from the cache leaves the count as it was, so the count tells hits from misses.
class ParameterCache : public StandardTest {
protected:
    // The base fixture is set up first and the count cleared last, so a search made during setup
    // would not be counted.
    void SetUp() override {
        StandardTest::SetUp();
        KyrDftStandardValueStorage::ResetSearchCount();
    }
    static int Searches() { return KyrDftStandardValueStorage::SearchCount(); }
};

TEST_F(ParameterCache, TheSameKeywordReadTwiceSearchesOnce) {
    TestStandard iso("ISO");
    iso.Version(1).Reals("Dimension.DIMTolMultiAuto", {0.5});
    KyrIDrwStandard_var standard = Use(iso);
    double value = 0.0;
    EXPECT_EQ(S_OK, standard->GetRealParameter("Dimension.DIMTolMultiAuto", 1, value));
    EXPECT_EQ(S_OK, standard->GetRealParameter("Dimension.DIMTolMultiAuto", 1, value));
    EXPECT_DOUBLE_EQ(0.5, value);
    EXPECT_EQ(1, Searches());
}

TEST_F(ParameterCache, AMissingParameterIsSearchedAtEachRead) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    int value = 0;
    EXPECT_EQ(E_FAIL, standard->GetIntegerParameter("Dimension.Missing", 1, value));
    EXPECT_EQ(E_FAIL, standard->GetIntegerParameter("Dimension.Missing", 1, value));
    // A failed search leaves nothing in the cache, so each read of an absent parameter pays for a
    // new search.
    EXPECT_EQ(2, Searches());
}

TEST_F(ParameterCache, ACachedValueStaysUntilResetCache) {
    TestStandard iso("ISO");
    iso.Version(1).Integers("Annotation.Frame.Kind", {3});
    KyrIDrwStandard_var standard = Use(iso);
    int value = 0;
    ASSERT_EQ(S_OK, standard->GetIntegerParameter("Annotation.Frame.Kind", 1, value));
    // The value changes in the standard while the cache still holds 3, and nothing tells the cache
    // about it.
    iso.Integers("Annotation.Frame.Kind", {4});
    EXPECT_EQ(S_OK, standard->GetIntegerParameter("Annotation.Frame.Kind", 1, value));
    EXPECT_EQ(3, value);
    EXPECT_EQ(S_OK, standard->ResetCache());
    EXPECT_EQ(S_OK, standard->GetIntegerParameter("Annotation.Frame.Kind", 1, value));
    EXPECT_EQ(4, value);
    // The two searches are the first read and the one after ResetCache. The read in between was
    // served from the cache, which is why it still gave 3.
    EXPECT_EQ(2, Searches());
}

TEST_F(ParameterCache, KeywordsOfOnePathShareOneEntry) {
    // On a standard of the first layout, an older dimension keyword is read at its mapped path.
    KyrDftStandardServices::SetParamFromKeyword("DIMOldGap", "Dimension.ExtensionLine.Gap");
    TestStandard iso("ISO");
    iso.Version(0).Reals("Dimension.ExtensionLine.Gap", {1.5});
    KyrIDrwStandard_var standard = Use(iso);
    double value = 0.0;
    EXPECT_EQ(S_OK, standard->GetRealParameter("Dimension.DIMOldGap", 1, value));
    EXPECT_DOUBLE_EQ(1.5, value);
    // The spelling differs from the first read, but both keywords resolve to one path. The cache
    // goes by the resolved path, so this read finds the entry already there.
    EXPECT_EQ(S_OK, standard->GetRealParameter("Dimension.ExtensionLine.Gap", 1, value));
    EXPECT_EQ(1, Searches());
}

TEST_F(ParameterCache, OnALaterLayoutKeywordsAreTheirOwnPaths) {
    KyrDftStandardServices::SetParamFromKeyword("DIMOldGap", "Dimension.ExtensionLine.Gap");
    TestStandard iso("ISO");
    // Both paths exist with different values, so 2.5 proves that the mapping set above is not
    // applied on this layout.
    iso.Version(1).Reals("Dimension.ExtensionLine.Gap", {1.5}).Reals("Dimension.DIMOldGap", {2.5});
    KyrIDrwStandard_var standard = Use(iso);
    double value = 0.0;
    EXPECT_EQ(S_OK, standard->GetRealParameter("Dimension.DIMOldGap", 1, value));
    EXPECT_DOUBLE_EQ(2.5, value);
}

TEST_F(ParameterCache, AMissingStringAnswersEFailAndXXX) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    KyrUnicodeString text = "before";
    EXPECT_EQ(E_FAIL, standard->GetStringParameter("Annotation.Font.Name", 1, text));
    // A failed string read overwrites the output with this marker, so a caller cannot keep a
    // default in the variable across the call.
    EXPECT_EQ("XXX", text.str());
}

TEST_F(ParameterCache, ABadPathOrNullKeywordIsNotSearched) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    // The start value 7 shows that a rejected keyword still sets the output to 0.
    int value = 7;
    // The keywords have an empty part in the middle, at the start and at the end. The cast gives
    // the null the same type as the other elements, without which the braced list would have no
    // single element type.
    for (const char* keyword : {"Dimension..Gap", ".Dimension", "Dimension.", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(E_FAIL, standard->GetIntegerParameter(keyword, 1, value));
        EXPECT_EQ(0, value);
    }
    // These keywords are rejected before any search, whereas a well-formed keyword that is merely
    // absent costs one search per read.
    EXPECT_EQ(0, Searches());
}

TEST_F(ParameterCache, OnTheFirstLayoutOnlyDimensionKeywordsAreMapped) {
    // The mapped path holds 1.0, each keyword's own path 2.0.
    KyrDftStandardServices::SetParamFromKeyword("DIMOldGap", "Dimension.ExtensionLine.Gap");
    KyrDftStandardServices::SetParamFromKeyword("Dimension", "Dimension.ExtensionLine.Gap");
    KyrDftStandardServices::SetParamFromKeyword("Gap", "Dimension.ExtensionLine.Gap");
    TestStandard iso("ISO");
    iso.Version(0)
        .Reals("Dimension.ExtensionLine.Gap", {1.0})
        .Reals("Dimension.DIMOldGap", {2.0})
        .Reals("Annotation.DIMOldGap", {2.0})
        .Reals("Dimension.Dimension", {2.0})
        .Reals("Gap", {2.0});
    KyrIDrwStandard_var standard = Use(iso);
    struct Case {
        const char* keyword;
        double expected;
    };
    const Case cases[] = {
        {"Dimension.DIMOldGap", 1.0},   // a dimension keyword with a mapping
        {"Annotation.DIMOldGap", 2.0},  // another father node
        {"Dimension.Dimension", 2.0},   // the single name is the father node itself
        {"Gap", 2.0},                   // no father node
    };
    for (const Case& c : cases) {
        double value = 0.0;
        EXPECT_EQ(S_OK, standard->GetRealParameter(c.keyword, 1, value)) << c.keyword;
        EXPECT_DOUBLE_EQ(c.expected, value) << c.keyword;
    }
}
