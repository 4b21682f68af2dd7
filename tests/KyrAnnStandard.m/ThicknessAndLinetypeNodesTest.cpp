// The node paths of the thickness and line-type tables of a standard, with the standard values.
#include <cstdlib>

#include "StandardFixture.h"

// Asks a standard for three outputs in one call: the standard values and the node paths of the
// thickness and line-type tables. One table is enough for S_OK, and the path of the other is then
// null. With no table, or no standard values, the answer is S_FALSE and the outputs are null. On
// success the caller releases the values and frees the paths.
class ThicknessAndLinetypeNodes : public StandardTest {};

TEST_F(ThicknessAndLinetypeNodes, FoundTablesGiveTheirFatherNodes) {
    TestStandard iso("ISO");
    iso.Version(1).Thicknesses({0.13, 0.18}).Texts("LineType.Patterns", {"solid", "dashed"});
    KyrIDrwStandard_var standard = Use(iso);
    KyrIStandardValue* values = nullptr;
    char* thickness = nullptr;
    char* linetypes = nullptr;
    ASSERT_EQ(S_OK, standard->GetThicknessAndLinetypeNodes(&values, &thickness, &linetypes));
    ASSERT_NE(nullptr, values);
    // The path is the keyword without its last part: LineType.Patterns gives LineType.
    EXPECT_STREQ("LineThickness", thickness);
    EXPECT_STREQ("LineType", linetypes);
    double first = 0.0;
    // The values are addressed from above the standard, so the keyword needs the standard's name
    // in front.
    EXPECT_EQ(S_OK, values->GetValue("ISO.LineThickness.mm", 1, first));
    EXPECT_DOUBLE_EQ(0.13, first);
    values->Release();
    std::free(thickness);
    std::free(linetypes);
}

TEST_F(ThicknessAndLinetypeNodes, NothingFoundClearsEveryOutput) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    KyrIStandardValue* values = nullptr;
    // Non-null addresses that are never followed, so that the nulls expected below must come from
    // the call.
    char* thickness = reinterpret_cast<char*>(&iso);
    char* linetypes = reinterpret_cast<char*>(&iso);
    EXPECT_EQ(S_FALSE, standard->GetThicknessAndLinetypeNodes(&values, &thickness, &linetypes));
    EXPECT_EQ(nullptr, values);
    EXPECT_EQ(nullptr, thickness);
    EXPECT_EQ(nullptr, linetypes);
}

TEST_F(ThicknessAndLinetypeNodes, ANullOutputIsAnInternalCheck) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    char* thickness = reinterpret_cast<char*>(&iso);
    char* linetypes = nullptr;
    EXPECT_EQ(E_INVALIDARG, standard->GetThicknessAndLinetypeNodes(nullptr, &thickness, &linetypes));
    // The other outputs are cleared even though the call is refused.
    EXPECT_EQ(nullptr, thickness);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("ON POINTER ", Checks()[0].kind);
}

TEST_F(ThicknessAndLinetypeNodes, WithoutStandardValuesNothingIsAnswered) {
    TestStandard iso("ISO");
    iso.StandardValues(false).Version(1).Thicknesses({0.13});
    KyrIDrwStandard_var standard = Use(iso);
    KyrIStandardValue* values = nullptr;
    char* thickness = nullptr;
    char* linetypes = nullptr;
    EXPECT_EQ(S_FALSE, standard->GetThicknessAndLinetypeNodes(&values, &thickness, &linetypes));
    EXPECT_EQ(nullptr, values);
    EXPECT_EQ(nullptr, thickness);
}

TEST_F(ThicknessAndLinetypeNodes, TheLineTypeTableAloneIsEnough) {
    TestStandard iso("ISO");
    iso.Version(1).Texts("LineType.Patterns", {"solid"});
    KyrIDrwStandard_var standard = Use(iso);
    KyrIStandardValue* values = nullptr;
    // Starts non-null to show that the path of the absent table is cleared on success too.
    char* thickness = reinterpret_cast<char*>(&iso);
    char* linetypes = nullptr;
    ASSERT_EQ(S_OK, standard->GetThicknessAndLinetypeNodes(&values, &thickness, &linetypes));
    EXPECT_NE(nullptr, values);
    EXPECT_EQ(nullptr, thickness);
    EXPECT_STREQ("LineType", linetypes);
    // EXPECT_NE lets the test go on after a failure, hence the guard; free accepts null by itself.
    if (values) values->Release();
    std::free(linetypes);
}
