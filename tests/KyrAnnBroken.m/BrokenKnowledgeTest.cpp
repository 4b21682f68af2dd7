// Annotation breaks as knowledge instances and their text properties.
#include "KyrIDrwTextProperties.h"
#include "KyrIInstance.h"
#include "KyrIInstanceAttributes.h"
#include "KyrIParmPublisher.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

// A break fresh from its startup, with nothing stored or stamped by the fixture.
class BrokenKnowledge : public VelmoraTest {
protected:
    void SetUp() override { feature = drawing.Instanciate("DrwAnnBroken", "Break.1"); }

    TestDrawing drawing;
    KyrISpecObject_var feature;
};

// A name that the break does not publish is no error: the call answers S_OK with a null value, so
// a caller has to test the pointer and not the status. This holds even for the names of attributes
// that the feature really stores, such as its type.
TEST_F(BrokenKnowledge, ABreakIsAnInstanceOfDrwAnnBrokenWithoutAttributes) {
    KyrIInstance_var instance(feature.get());
    ASSERT_TRUE(instance);
    KyrString type;
    EXPECT_EQ(S_OK, instance->GetType(type));
    EXPECT_STREQ("DrwAnnBroken", type.CastToCharPtr());
    for (const char* name : {"DrwAnnBrokenType", "VisualScale", "Context", ""}) {
        SCOPED_TRACE(name);
        // Starts out holding the feature, so a null afterwards shows that the call cleared it.
        KyrBaseUnknown_var value(feature.get());
        EXPECT_EQ(S_OK, instance->GetValue(name, value));
        EXPECT_FALSE(value);
        KyrBaseUnknown_var attribute(feature.get());
        EXPECT_EQ(S_OK, KyrIInstanceAttributes_var(feature.get())->GetValue(name, attribute));
        EXPECT_FALSE(attribute);
    }
    KyrListValKyrBaseUnknown_var children;
    EXPECT_EQ(S_OK, KyrIParmPublisher_var(feature.get())->VisitChildren(children));
    EXPECT_EQ(0, children.Size());
    EXPECT_TRUE(Checks().empty());
}

// The setters refuse with E_NOTIMPL, and the reads that follow show that nothing was taken over:
// the size is 3.5, not the 7 asked for, and the scale mode is 0, not 1.
TEST_F(BrokenKnowledge, TheTextPropertiesOfABreakAreTheHostsAndRefuseChanges) {
    KyrIDrwTextProperties_var texts(feature.get());
    ASSERT_TRUE(texts);
    double size = 0.0;
    EXPECT_EQ(E_NOTIMPL, texts->SetFontSize(7.0));
    EXPECT_EQ(S_OK, texts->GetFontSize(size));
    EXPECT_EQ(3.5, size);
    // Starts at the value that the setter is about to be refused, so the 0 must come from the
    // read.
    int mode = 1;
    EXPECT_EQ(E_NOTIMPL, texts->SetScaleMode(1));
    EXPECT_EQ(S_OK, texts->GetScaleMode(mode));
    EXPECT_EQ(0, mode);
    for (const char* name : {"KyrEDrwAnnBrokenInstance", "KyrEDrwAnnBrokenTextProperties"}) {
        KyrMetaClass* meta = KyrMetaClass::Find(name);
        ASSERT_NE(nullptr, meta) << name;
        EXPECT_STREQ("DrwAnnBroken", meta->GetLateType());
    }
    EXPECT_EQ(2, KyrMetaClass::Find("KyrEDrwAnnBrokenInstance")->GetClassType());
    EXPECT_EQ(4, KyrMetaClass::Find("KyrEDrwAnnBrokenTextProperties")->GetClassType());
}
