// Knowledge parameters of a feature's parameter attributes.
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnx.h"
#include "KyrPnxParm.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class KnowledgeTest : public VelmoraTest {
protected:
    TestDrawing drawing;
};

TEST_F(KnowledgeTest, AParameterAttributeKeepsOneParameterHoldingWhatItIsGiven) {
    KyrISpecObject_var dimension = drawing.Instanciate("DrwDimension");
    KyrISpecAttrAccess_var access(dimension.get());
    KyrISpecAttrKey* length = KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsLength();
    KyrIPnxParm_var first = KyrAdopt(KyrPnx_GetParm(access.get(), length, 1));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsValuated());
    EXPECT_EQ(S_OK, first->Valuate(0.0254));
    KyrIPnxParm_var again = KyrAdopt(KyrPnx_GetParm(access.get(), length, 1));
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(0.0254, again->GetValue());
    // Another feature's attribute of the same key has its own parameter.
    KyrISpecObject_var other = drawing.Instanciate("DrwDimension");
    KyrISpecAttrAccess_var otherAccess(other.get());
    KyrIPnxParm_var its = KyrAdopt(KyrPnx_GetParm(otherAccess.get(), length, 1));
    EXPECT_NE(first.get(), its.get());
    EXPECT_FALSE(its->IsValuated());
}

TEST_F(KnowledgeTest, NoParameterForAnotherModeAKeyOfAnotherKindOrNothing) {
    KyrISpecObject_var dimension = drawing.Instanciate("DrwDimension");
    KyrISpecAttrAccess_var access(dimension.get());
    KyrISpecAttrKey_var stringValue = KyrAdopt(access->GetAttrKey("StringValue"));
    ASSERT_TRUE(stringValue);
    EXPECT_EQ(nullptr, KyrPnx_GetParm(access.get(), stringValue, 1));
    EXPECT_EQ(nullptr, KyrPnx_GetParm(access.get(), KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsAngle(), 0));
    EXPECT_EQ(nullptr, KyrPnx_GetParm(nullptr, KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsAngle(), 1));
    EXPECT_EQ(nullptr, KyrPnx_GetParm(access.get(), nullptr, 1));
}

TEST_F(KnowledgeTest, OnlyMarkedParametersAreNewLiterals) {
    KyrBaseUnknown* made = static_cast<KyrIPnxParm*>(new KyrPnxParm("RealParameter", "Length", 1.0));
    KyrBaseUnknown_var parameter = KyrAdopt(made);
    EXPECT_EQ(0, KyrPnx_IsNewLitt(parameter.get()));
    KyrPnx_MarkNewLitt(parameter.get(), true);
    EXPECT_EQ(1, KyrPnx_IsNewLitt(parameter.get()));
    KyrPnx_MarkNewLitt(parameter.get(), false);
    EXPECT_EQ(0, KyrPnx_IsNewLitt(parameter.get()));
    KyrPnx_MarkNewLitt(parameter.get(), true);
    KyrISpecObject_var feature = drawing.MakeFeature("DrwText", nullptr, false);
    KyrPnx_MarkNewLitt(feature.get(), true);  // no parameter: nothing marked
    EXPECT_EQ(0, KyrPnx_IsNewLitt(feature.get()));
    EXPECT_EQ(0, KyrPnx_IsNewLitt(nullptr));
}
