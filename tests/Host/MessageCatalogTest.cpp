#include <gtest/gtest.h>

#include "KyrHostSession.h"
#include "KyrMsgCatalog.h"
#include "VelmoraTest.h"

namespace {
class MessageCatalogTest : public VelmoraTest {};

TEST_F(MessageCatalogTest, AMessageNotSetBuildsAsTheDefault) {
    EXPECT_EQ(KyrMsgCatalog::BuildMessage("KyrAnnAttrLinkPLMUpdateActor",
                                          "KyrAssUpdActorRelationReference33DPRIMARY_PRESENT.Alias", nullptr, 0,
                                          "AnnDefinitionProxy"),
              KyrUnicodeString("AnnDefinitionProxy"));
    EXPECT_EQ(KyrMsgCatalog::BuildMessage("KyrAnnAttributes", "TTKeywordName"), KyrUnicodeString(""));
    EXPECT_FALSE(KyrMsgCatalog::HasMessage("KyrAnnAttributes", "TTKeywordName"));
}

TEST_F(MessageCatalogTest, ASetTextIsFoundInItsCatalogueOnly) {
    KyrMsgCatalog::SetMessage("KyrAnnAttributes", "TTKeywordName", "Keyword");
    EXPECT_TRUE(KyrMsgCatalog::HasMessage("KyrAnnAttributes", "TTKeywordName"));
    EXPECT_EQ(KyrMsgCatalog::BuildMessage("KyrAnnAttributes", "TTKeywordName", "default"), KyrUnicodeString("Keyword"));
    EXPECT_EQ(KyrMsgCatalog::BuildMessage("KyrDrwDescription", "TTKeywordName", "default"),
              KyrUnicodeString("default"));
    {
        KyrHostSession fresh;
        EXPECT_FALSE(KyrMsgCatalog::HasMessage("KyrAnnAttributes", "TTKeywordName"));
    }
    KyrMsgCatalog::SetMessage("KyrAnnAttributes", "TTKeywordName", nullptr);
    EXPECT_FALSE(KyrMsgCatalog::HasMessage("KyrAnnAttributes", "TTKeywordName"));
}

TEST_F(MessageCatalogTest, ParametersReplaceTheirMarks) {
    KyrMsgCatalog::SetMessage("KyrAnnDimensionError", "Error_DimSysType", "/P1 cannot join /P2 (/P1)");
    const KyrUnicodeString parameters[2] = {"Dimension.1", "System.2"};
    EXPECT_EQ(KyrMsgCatalog::BuildMessage("KyrAnnDimensionError", "Error_DimSysType", parameters, 2, ""),
              KyrUnicodeString("Dimension.1 cannot join System.2 (Dimension.1)"));
    EXPECT_EQ(KyrMsgCatalog::BuildMessage("KyrAnnDimensionError", "Error_DimSysType", parameters, 1, ""),
              KyrUnicodeString("Dimension.1 cannot join /P2 (Dimension.1)"));
}
}  // namespace
