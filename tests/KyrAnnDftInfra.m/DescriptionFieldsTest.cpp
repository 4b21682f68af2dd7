// Field access of the descriptions: valuation by exact name, the build from a unit description, types.
#include <vector>

#include "KyrMsgCatalog.h"

#include "TestDescriptions.h"
#include "VelmoraTest.h"

class DescriptionFields : public VelmoraTest {};

TEST_F(DescriptionFields, ValuateMatchesFieldNamesExactly) {
    struct Case {
        const char* field;
        const char* value;
        int expected;
    };
    const std::vector<Case> cases = {
        {"NDFact", "2", 1}, {"NDFACT", "2", 0}, {"NDFactX", "2", 0},
        {"NDFac", "2", 0},  {nullptr, "2", 0},  {"NDFact", nullptr, 0},
    };
    for (const Case& c : cases) {
        KyrDrwNumDispDescr description;
        EXPECT_EQ(c.expected, description.Valuate(c.field, c.value)) << (c.field ? c.field : "null");
        EXPECT_EQ(c.expected ? "2" : "unset", FieldText(description, KyrDrwNumDispDescr::NDFact));
    }
    KyrDrwTolerDescr toler;
    EXPECT_EQ(1, toler.Valuate("TolType", "8"));
    EXPECT_EQ(0, toler.Valuate("toltype", "8"));
    EXPECT_EQ(0, toler.Valuate("NDType", "8"));
}

TEST_F(DescriptionFields, TextFieldsAreBlankPaddedOrCut) {
    KyrDrwNumDispDescr description;
    description.Valuate("NDName", "NUM.DIMM");
    description.Valuate("NDSepar_1", "separator too long");
    EXPECT_EQ("'NUM.DIMM        '", FieldText(description, KyrDrwNumDispDescr::NDName));
    EXPECT_EQ("'separato'", FieldText(description, KyrDrwNumDispDescr::NDSepar_1));
}

TEST_F(DescriptionFields, BuildFromUnitDescriptionSetsEveryField) {
    DibStdUnitDescription unit("NUM.DIMM", 1, 1, 1.0, 1, 0, 0, ",", 1.0, 0.0, 0.0, 0.5, 0.0, 0.0, ".", "", "", 1.0, 0.0,
                               0.0, 0.25, 0.0, 0.0, 0.1, 0.2, 2, "'", 1, 2, 0.3, 0, 1.5, 1);
    KyrDrwNumDispDescr description(&unit);
    for (int position = 1; position <= description.GetFieldCount(); ++position)
        EXPECT_TRUE(description.GetField(position)->IsSet()) << description.GetFieldName(position);
    EXPECT_EQ("1", FieldText(description, KyrDrwNumDispDescr::NDNulFac_3));
    EXPECT_EQ("'NUM.DIMM        '", FieldText(description, KyrDrwNumDispDescr::NDName));
    EXPECT_EQ("'.       '", FieldText(description, KyrDrwNumDispDescr::NDSepar_1));
    EXPECT_EQ("2", FieldText(description, KyrDrwNumDispDescr::NDSep1000));
    EXPECT_EQ("4", FieldText(description, KyrDrwNumDispDescr::NDSepNum));
    EXPECT_EQ("0.10000000000000001", FieldText(description, KyrDrwNumDispDescr::NDRestX));
    EXPECT_EQ("0.20000000000000001", FieldText(description, KyrDrwNumDispDescr::NDRestY));
    EXPECT_EQ("1.5", FieldText(description, KyrDrwNumDispDescr::NDResScl));
    EXPECT_EQ(1, description.CheckConsistency());
}

TEST_F(DescriptionFields, NullUnitDescriptionLeavesFieldsUnset) {
    KyrDrwNumDispDescr description(nullptr);
    for (int position = 1; position <= description.GetFieldCount(); ++position)
        EXPECT_FALSE(description.GetField(position)->IsSet());
}

TEST_F(DescriptionFields, TypesAndCounts) {
    KyrDrwNumDispDescr numDisp;
    KyrDrwTolerDescr toler;
    EXPECT_STREQ("NUMERICAL_DISPLAY", numDisp.Type());
    EXPECT_STREQ("TOLERANCE", toler.Type());
    EXPECT_EQ(34, numDisp.GetFieldCount());
    EXPECT_EQ(20, toler.GetFieldCount());
    EXPECT_STREQ("NDRestX", numDisp.GetFieldName(34));
    EXPECT_STREQ("TolExtY", toler.GetFieldName(15));
    EXPECT_EQ(nullptr, numDisp.GetField(35));
    EXPECT_EQ(0, (new KyrDrwTolerDescr)->Release());
}

TEST_F(DescriptionFields, DisplayNamesComeFromTheCatalogues) {
    KyrMsgCatalog::SetMessage("KyrDrwDescription", "NUM.DIMM        .Name", "Millimetres");
    KyrMsgCatalog::SetMessage("KyrDrwNumDispDescr", "NDFact.Name", "Number of factors");
    KyrMsgCatalog::SetMessage("KyrDrwTolerDescrComment", "TolType.Comment", "How the tolerance is written");
    KyrDrwNumDispDescr named;
    EXPECT_TRUE(named.Name().IsEmpty());
    named.Valuate("NDName", "NUM.DIMM");
    EXPECT_EQ("Millimetres", named.Name().str());
    named.Valuate("NDName", "NUM.DINC");
    EXPECT_TRUE(named.Name().IsEmpty());

    KyrUnicodeString display = "kept", comment = "replaced";
    EXPECT_EQ(1, named.GetFieldStrings("NDFact", display, comment));
    EXPECT_EQ("Number of factors", display.str());
    EXPECT_TRUE(comment.IsEmpty());
    display = "kept";
    EXPECT_EQ(1, named.GetFieldStrings("NDUnknown", display, comment));
    EXPECT_EQ("kept", display.str());

    KyrDrwTolerDescr toler;
    display = "kept";
    EXPECT_EQ(1, toler.GetFieldStrings("TolType", display, comment));
    EXPECT_EQ("kept", display.str());
    EXPECT_EQ("How the tolerance is written", comment.str());
}
