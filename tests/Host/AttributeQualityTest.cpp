// Attributes added to a feature keep the kind and quality (access mode) they were first added with.
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

class AttributeQuality : public VelmoraTest {};

TEST_F(AttributeQuality, ReAddingAnswersTheAttributeAsItWas) {
    KyrSmartPtr<KyrSpecObject> feature = KyrAdopt(new KyrSpecObject("DrwDimension", "Dimension"));
    KyrISpecAttribute_var first = KyrAdopt(feature->AddAttribute("GenDimInfo", KyrSpecKindComponent, 1));
    ASSERT_TRUE(first);
    EXPECT_EQ(1, feature->AttributeQuality("GenDimInfo"));
    KyrISpecAttribute_var again = KyrAdopt(feature->AddAttribute("GenDimInfo", KyrSpecKindInteger, 0));
    ASSERT_TRUE(again);
    EXPECT_EQ(KyrSpecKindComponent, again->GetType());
    EXPECT_EQ(1, feature->AttributeQuality("GenDimInfo"));
    EXPECT_EQ(-1, feature->AttributeQuality("AddBreakGap"));
}
