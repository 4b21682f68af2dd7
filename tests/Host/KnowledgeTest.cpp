// Knowledge parameters of a feature's parameter attributes.
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnx.h"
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
