// How the model is known to the object modeler: its interface identifier, its meta class, and the dimension it
// extends.
#include "DimensionModelFixture.h"
#include "KyrDictionary.h"
#include "KyrMetaClass.h"

// The identifier is spelled out as literal values so that the constant, ClassId and the
// dictionary's lookup by name are each compared with something independent of all three. The
// lookup result is asserted non-null before it is dereferenced.
TEST(ModelIdentityTest, InterfaceIsDeclaredWithItsIdentifier) {
    VelmoraEnsureRegistered();
    const KyrIID expected = {0x900B83DE, 0x1DD2, 0x4319, {0x87, 0x1E, 0xDF, 0x4C, 0xBA, 0xBE, 0x2A, 0xD7}};
    EXPECT_TRUE(expected == IID_KyrIAnnDimensionModel);
    EXPECT_TRUE(expected == KyrIAnnDimensionModel::ClassId());
    const KyrIID* declared = KyrDictionary::FindInterface("KyrIAnnDimensionModel");
    ASSERT_NE(nullptr, declared);
    EXPECT_TRUE(expected == *declared);
}

TEST(ModelIdentityTest, ModelIsADataExtensionOfTheDimension) {
    VelmoraEnsureRegistered();
    // The meta class is found under the extension's own class name, while the dictionary entry
    // below is found under the late type it extends, DrwDimension, together with the interface
    // identifier.
    KyrMetaClass* meta = KyrMetaClass::Find("KyrEDrwDimensionAnnDimensionModel");
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(2, meta->GetClassType());
    EXPECT_STREQ("DrwDimension", meta->GetLateType());
    EXPECT_STREQ("Velmora", meta->GetFramework());
    EXPECT_EQ(KyrIAnnDimensionModel::MetaObject(), meta->GetBase());
    const KyrDictionaryEntry* entry = KyrDictionary::Find("DrwDimension", IID_KyrIAnnDimensionModel);
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ("CreateBOAKyrIAnnDimensionModelKyrEDrwDimensionAnnDimensionModel", entry->creationName);
}

TEST_F(DimensionModelTest, ModelSeenThroughAnyInterfaceIsTheDimension) {
    EXPECT_EQ(dimension.feature->GetImpl(), model->GetImpl());
    // A second handle is built from the feature rather than copied from the model, and it must
    // hold the same pointer: asking the dimension again gives no second extension object.
    KyrIAnnDimensionModel_var again(dimension.feature.get());
    EXPECT_EQ(model.get(), again.get());
}
