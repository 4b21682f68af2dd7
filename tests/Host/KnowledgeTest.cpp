// Knowledge parameters of a feature's parameter attributes.
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnx.h"
#include "KyrOsmSUHandler.h"
#include "KyrPnxParm.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

// The tests reach knowledge parameters in three ways: through a feature's attribute and its key,
// as objects made directly and marked as literals, and as copies made for another owner. Each test
// gets a fixture of its own, and so a fresh drawing, which supplies the features and, for the
// copies, the container the source is put in. Parameters and copies returned as raw pointers are
// adopted at once, so their references go with the test's variables.
class KnowledgeTest : public VelmoraTest {
protected:
    TestDrawing drawing;
};

TEST_F(KnowledgeTest, AParameterAttributeKeepsOneParameterHoldingWhatItIsGiven) {
    KyrISpecObject_var dimension = drawing.Instanciate("DrwDimension");
    KyrISpecAttrAccess_var access(dimension.get());
    // The catalogue's key is used as a plain pointer and not adopted, unlike the parameters
    // obtained with it.
    KyrISpecAttrKey* length = KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsLength();
    KyrIPnxParm_var first = KyrAdopt(KyrPnx_GetParm(access.get(), length, 1));
    ASSERT_TRUE(first);
    // The parameter exists before it has a value: asking for it is enough to get one, but only
    // Valuate makes it valuated.
    EXPECT_FALSE(first->IsValuated());
    EXPECT_EQ(S_OK, first->Valuate(0.0254));
    KyrIPnxParm_var again = KyrAdopt(KyrPnx_GetParm(access.get(), length, 1));
    // The pointers are compared, not just the values, since a second parameter holding a copy of
    // 0.0254 would drift from the first at the next change.
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(0.0254, again->GetValue());
    // Another feature's attribute of the same key has its own parameter.
    KyrISpecObject_var other = drawing.Instanciate("DrwDimension");
    KyrISpecAttrAccess_var otherAccess(other.get());
    KyrIPnxParm_var its = KyrAdopt(KyrPnx_GetParm(otherAccess.get(), length, 1));
    EXPECT_NE(first.get(), its.get());
    // The value given to the first dimension did not reach this one, though both were asked for
    // with the same key.
    EXPECT_FALSE(its->IsValuated());
}

TEST_F(KnowledgeTest, NoParameterForAnotherModeAKeyOfAnotherKindOrNothing) {
    KyrISpecObject_var dimension = drawing.Instanciate("DrwDimension");
    KyrISpecAttrAccess_var access(dimension.get());
    KyrISpecAttrKey_var stringValue = KyrAdopt(access->GetAttrKey("StringValue"));
    // Without this check a missing key would pass the next line for the wrong reason, as a null
    // key gives no parameter either.
    ASSERT_TRUE(stringValue);
    EXPECT_EQ(nullptr, KyrPnx_GetParm(access.get(), stringValue, 1));
    // Mode 1 is the one that yields a parameter for the length key in the test above; here the
    // mode is 0.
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
    // The mark is put back first, so that the 0 expected for the feature below is read while a
    // marked parameter exists: the mark belongs to one object.
    KyrPnx_MarkNewLitt(parameter.get(), true);
    KyrISpecObject_var feature = drawing.MakeFeature("DrwText", nullptr, false);
    KyrPnx_MarkNewLitt(feature.get(), true);  // no parameter: nothing marked
    EXPECT_EQ(0, KyrPnx_IsNewLitt(feature.get()));
    EXPECT_EQ(0, KyrPnx_IsNewLitt(nullptr));
}

// A copy for a new owner: a parameter of the same type and value beside the source (or in the container given),
// named as the source unless a name is given; nothing for a class not copied so, another interface, or a
// container holding no features.
TEST_F(KnowledgeTest, AParameterIsCopiedForANewOwner) {
    KyrBaseUnknown_var container = KyrAdopt(KyrISpecObject_var(drawing.view.get())->GetFeatContainer());
    auto source = KyrAdopt(new KyrPnxParm("LengthParameter", "Length", 0.04));
    // The flag is set before any copy is made, so that the loop can check that it is carried over
    // with the value.
    source->SetReadOnly(true);
    // The source has to sit in a container for a copy beside it to have a place; the first case
    // expects to find its copy in this one.
    KyrSpecContainer::FromComponent(container.get())->AddFeature(source.get());
    // The second container belongs to another document, so a copy that ignored the container given
    // and went beside the source would be caught.
    auto other = KyrSpecDocument::New("Other");
    KyrBaseUnknown_var otherContainer(static_cast<KyrIContainer*>(other->CreateContainer("KyrPrtCont", "Parts")));
    struct Case {
        const char* name;
        KyrUnicodeString given;
        KyrBaseUnknown* container;
        const char* expectedName;
        KyrBaseUnknown* expectedContainer;
    };
    const Case cases[] = {
        {"beside the source, its name", KyrUnicodeString(), nullptr, "Length", container.get()},
        {"in the container given, named", KyrUnicodeString("Copy"), otherContainer.get(), "Copy", otherContainer.get()},
    };
    for (const Case& c : cases) {
        KyrISpecObject_var copy = KyrAdopt(InstanciateForCopy(static_cast<KyrISpecObject*>(source.get()), c.given,
                                                              c.container, "KyrISpecObject", nullptr));
        ASSERT_TRUE(copy) << c.name;
        // GetImpl compares the objects behind the interface pointers, so the source handed back
        // under another pointer would not count as a copy. The containers are compared in the same
        // way further down.
        EXPECT_NE(static_cast<KyrISpecObject*>(source.get())->GetImpl(), copy->GetImpl()) << c.name;
        EXPECT_EQ(KyrUnicodeString(c.expectedName), copy->GetName()) << c.name;
        EXPECT_EQ(KyrUnicodeString("LengthParameter"), copy->GetType()) << c.name;
        KyrBaseUnknown_var holder = KyrAdopt(copy->GetFeatContainer());
        ASSERT_TRUE(holder) << c.name;
        EXPECT_EQ(c.expectedContainer->GetImpl(), holder->GetImpl()) << c.name;
        // The copy comes back as a feature, and its value can be read only if it also answers as a
        // parameter, which is checked before use.
        KyrIPnxParm_var parameter(copy.get());
        ASSERT_TRUE(parameter) << c.name;
        EXPECT_EQ(0.04, parameter->GetValue()) << c.name;
        EXPECT_EQ(1, parameter->IsValuated()) << c.name;
        EXPECT_EQ(1, parameter->IsReadOnly()) << c.name;
    }
    // A plain feature, another interface, a null source.
    KyrISpecObject_var plain = drawing.MakeFeature("Point2D", "Point", false);
    EXPECT_EQ(nullptr, InstanciateForCopy(plain.get(), KyrUnicodeString(), nullptr, "KyrISpecObject", nullptr));
    // This is the source that was copied twice above, with only the interface name changed, so the
    // refusal comes from that name.
    EXPECT_EQ(nullptr, InstanciateForCopy(static_cast<KyrISpecObject*>(source.get()), KyrUnicodeString(), nullptr,
                                          "KyrIPnxParm", nullptr));
    EXPECT_EQ(nullptr, InstanciateForCopy(nullptr, KyrUnicodeString(), nullptr, "KyrISpecObject", nullptr));
}
