// Parameter links of texts after paste, open and local reference, and the local reference of simple texts and
// geometric tolerances.
#include <memory>

#include "CCPTestDoubles.h"
#include "KyrAnnBasicCCPAdapter.h"
#include "KyrIContainer.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIBuild.h"
#include "KyrISpecAttribute.h"
#include "KyrICutAndPastable.h"
#include "KyrIDftExternalLinkForOpen.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwForLocalRef.h"
#include "KyrIDrwParmLink.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPrdComponents.h"
#include "KyrSpecObject.h"
#include "KyrvaModel.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Checks what happens to parameter links after a paste, when a document is opened and when a
// reference becomes local, and how simple texts and geometric tolerances get a legacy element of
// their own. ParameterLinks holds one parameter in the links' drawing and one in a second drawing,
// so a test picks the situation by choosing the target, then runs the adapter or interface and
// looks at whether the link is still valuated. AnnotationLocalRef builds a copy that shares the
// legacy element of another drawing and adjusts it. Doubles are attached to feature types in
// SetUp, before the tests create their features.
CheckReport Report(const char* kind, const char* detail, const char* cls) {
    return {kind, detail, std::string("Velmora\\KyrAnnDftInfra.m\\src\\") + cls};
}

// A self link designates the parameter's holder through its attribute.
class ParmLink : public KyrIDrwParmLink {
public:
    // GetLink hands over a reference, which KyrAdopt takes without adding one. An empty link gives
    // E_FAIL, which the adapter of self links reports.
    HRESULT GetLinkedObject(KyrBaseUnknown_var& object) override {
        KyrISpecAttrAccess_var access(GetImpl());
        object = KyrAdopt(access->GetLink(KyrKeySetDraftCatalog::GetKeyDrwParmSelfLinkLinkToParm()));
        return object ? S_OK : E_FAIL;
    }
    HRESULT Check(int&) override { return S_OK; }
};
// The descriptor of a parameter binds to the product component of its document.
class Descriptor : public PLMIOmbVirtualObjectDescriptor {
public:
    // Fails when no component is found, so a test has to place the parameter's document under one
    // first.
    HRESULT Bind(KyrBaseUnknown_var& component) override {
        component = KyrPrdComponents::ComponentOf(GetImpl());
        return component ? S_OK : E_FAIL;
    }
};

// The tests write and test links of all three types under this one key.
KyrISpecAttrKey* LinkKey() {
    return KyrKeySetDraftCatalog::GetKeyDrwParmExtLinkLinkToParm();
}
}  // namespace

class ParameterLinks : public VelmoraTest {
protected:
    void SetUp() override {
        ccp::Attach<KyrIDrwSubscriber, ccp::Subscriber>("DrwParmIntLink");
        ccp::Attach<KyrIDrwParmLink, ParmLink>("DrwParmSelfLink");
        ccp::Attach<PLMIOmbVirtualObjectDescriptor, Descriptor>("KnowledgeParameter");
        // "Here" shares the drawing in which Link creates its features and "There" does not; the
        // cases of same and other document rest on this.
        here = drawing.MakeFeature("KnowledgeParameter", "Here", false);
        there = other.MakeFeature("KnowledgeParameter", "There", false);
    }
    // A link of that type in the first drawing, to the parameter's holder.
    KyrISpecObject_var Link(const char* type, KyrBaseUnknown* parameter) {
        // A null parameter leaves the link empty, which the tests of links that cannot be followed
        // rely on.
        KyrISpecObject_var link = drawing.Instanciate(type, nullptr, false);
        if (link && parameter) KyrISpecAttrAccess_var(link.get())->SetLink(LinkKey(), parameter);
        return link;
    }
    static bool Linked(KyrBaseUnknown* link) { return KyrISpecAttrAccess_var(link)->IsValuated(LinkKey()); }
    // Gives null when the feature's paste interface is not a KyrAnnBasicCCPAdapter, so tests
    // assert it before use. The pointer carries no reference for the caller: keep the feature held
    // while using it.
    static KyrAnnBasicCCPAdapter* Adapter(KyrBaseUnknown* feature) {
        KyrICutAndPastable_var ccp(feature);
        return dynamic_cast<KyrAnnBasicCCPAdapter*>(ccp.get());
    }
    // The subscriber double is attached to internal links alone; a link without one counts as 0.
    static int Subscriptions(KyrBaseUnknown* link) {
        auto* subscriber = ccp::Double<KyrIDrwSubscriber, ccp::Subscriber>(link);
        return subscriber ? subscriber->subscriptions : 0;
    }
    static KyrBaseUnknown_var Document(KyrBaseUnknown* feature) {
        return KyrAdopt(KyrSpecObject::FromComponent(feature)->GetDocument());
    }

    // Declared before the parameters, so that the parameters are released before their drawings
    // are destroyed.
    TestDrawing drawing{"Drawing1"};
    TestDrawing other{"Drawing2"};
    KyrISpecObject_var here, there;
};

TEST_F(ParameterLinks, AfterPasteALinkIsCutWhenItsKindNoLongerMatchesWhereItsParameterIs) {
    enum Target { SameDocument, OtherDocument, OtherComponent };
    struct Case {
        const char* type;
        Target target;
        int mode;
        bool kept;
        int subscriptions;
    };
    // In mode 0 an external link needs another document and an internal link needs the same one,
    // where it also subscribes once. A self link follows the product component instead: it
    // survives in another document of the same component and is cut under a different one. The
    // rows with modes 1 and 2 keep links that mode 0 would cut, and the internal one is kept
    // without subscribing.
    const Case cases[] = {
        {"DrwParmExtLink", SameDocument, 0, false, 0},    {"DrwParmExtLink", OtherDocument, 0, true, 0},
        {"DrwParmExtLink", OtherComponent, 0, true, 0},   {"DrwParmExtLink", SameDocument, 1, true, 0},
        {"DrwParmIntLink", SameDocument, 0, true, 1},     {"DrwParmIntLink", OtherDocument, 0, false, 0},
        {"DrwParmIntLink", OtherComponent, 0, false, 0},  {"DrwParmIntLink", OtherDocument, 1, true, 0},
        {"DrwParmSelfLink", SameDocument, 0, true, 0},    {"DrwParmSelfLink", OtherDocument, 0, true, 0},
        {"DrwParmSelfLink", OtherComponent, 0, false, 0}, {"DrwParmSelfLink", OtherComponent, 2, true, 0},
    };
    // These objects matter by identity alone: two different ones stand for two product components.
    KyrBaseUnknown_var product = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    KyrBaseUnknown_var otherProduct = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " target " + std::to_string(c.target) + " mode " + std::to_string(c.mode));
        // Both documents are under one product component, except for the other-component case.
        KyrPrdComponents::Place(Document(here), product);
        // Placed again for each row, since the row before may have put the second document under
        // the other component.
        KyrPrdComponents::Place(Document(there), c.target == OtherComponent ? otherProduct : product);
        // The cases of other document and other component use the same parameter; just the
        // placement above tells them apart.
        KyrISpecObject_var link = Link(c.type, c.target == SameDocument ? here : there);
        KyrBaseUnknown_Associations associations;
        ASSERT_NE(nullptr, Adapter(link));
        EXPECT_EQ(S_OK,
                  Adapter(link)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, c.mode));
        EXPECT_EQ(c.kept, Linked(link));
        EXPECT_EQ(c.subscriptions, Subscriptions(link));
    }
    EXPECT_TRUE(Checks().empty());
}

// Both failures return E_UNEXPECTED but differ in the report: an empty link fails the test of its
// result, and a holder without a descriptor is reported as a pointer. Neither is treated as a link
// out of place, so the second link stays.
TEST_F(ParameterLinks, ASelfLinkThatCannotBeFollowedIsReportedAndKept) {
    KyrISpecObject_var empty = Link("DrwParmSelfLink", nullptr);
    KyrBaseUnknown_Associations associations;
    EXPECT_EQ(E_UNEXPECTED, Adapter(empty)->DoPostProcessUpdate(associations, nullptr, nullptr, 0));
    EXPECT_EQ(std::vector<CheckReport>{Report("BOOL IS FALSE", "", "KyrEDrwParmSelfLinkCCP")}, Checks());
    // Cleared so that the second comparison, which covers the whole list, sees just the report of
    // the second link.
    ClearChecks();
    // A holder that has no descriptor.
    KyrISpecObject_var plain = drawing.MakeFeature("PlainHolder", "Plain", false);
    KyrISpecObject_var link = Link("DrwParmSelfLink", plain);
    EXPECT_EQ(E_UNEXPECTED, Adapter(link)->DoPostProcessUpdate(associations, nullptr, nullptr, 0));
    EXPECT_TRUE(Linked(link));
    EXPECT_EQ(std::vector<CheckReport>{Report("ON POINTER ", "", "KyrEDrwParmSelfLinkCCP")}, Checks());
}

TEST_F(ParameterLinks, OnOpenExternalAndSelfLinksReportTheExternalLinkKeyOnly) {
    for (const char* type : {"DrwParmExtLink", "DrwParmSelfLink"}) {
        SCOPED_TRACE(type);
        KyrISpecObject_var link = Link(type, there);
        KyrIDftExternalLinkForOpen_var open(link.get());
        ASSERT_TRUE(open);
        KyrISpecAttrAccess* attributes = nullptr;
        KyrISpecAttrKey** keys = nullptr;
        int count = 0;
        // Starts at a value other than 0 to show that the call writes it.
        unsigned char flag = 7;
        ASSERT_EQ(S_OK, open->GetExternalLinks(attributes, keys, count, flag));
        ASSERT_EQ(1, count);
        EXPECT_EQ(LinkKey(), keys[0]);
        EXPECT_EQ(0, flag);
        EXPECT_TRUE(KyrOmxAreCOMEqual(attributes, link));
        // The caller owns what the call returned: one reference on the attribute access, one on
        // each key, and the array. The temporaries made by KyrAdopt drop the references at once,
        // and the key has to be released before its array is deleted.
        KyrAdopt(attributes);
        KyrAdopt(keys[0]);
        delete[] keys;
    }
    // An internal link does not offer the interface at all, so opening a document has nothing to
    // ask of it.
    EXPECT_FALSE(KyrIDftExternalLinkForOpen_var(Link("DrwParmIntLink", here).get()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ParameterLinks, ALocalReferenceCutsALinkOutOfPlaceAndCountsAnUntestableLinkAsOutOfPlace) {
    enum Answer { External, Internal, Negative };
    struct Case {
        const char* type;
        Answer answer;
        bool kept;
    };
    // External and self links are kept just when the parameter is in the other drawing, internal
    // links just when it is in the same one. A self link to its own drawing is cut here, although
    // after a paste it would be kept. A link that cannot be tested is cut whatever its type.
    const Case cases[] = {
        {"DrwParmExtLink", External, true},  {"DrwParmExtLink", Internal, false},  {"DrwParmExtLink", Negative, false},
        {"DrwParmSelfLink", External, true}, {"DrwParmSelfLink", Internal, false}, {"DrwParmSelfLink", Negative, false},
        {"DrwParmIntLink", External, false}, {"DrwParmIntLink", Internal, true},   {"DrwParmIntLink", Negative, false},
    };
    // An object that belongs to no document cannot be tested.
    KyrBaseUnknown_var loose = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " answer " + std::to_string(c.answer));
        ClearChecks();
        KyrISpecObject_var link = Link(c.type, c.answer == External   ? there.get()
                                               : c.answer == Internal ? here.get()
                                                                      : loose.get());
        KyrIDrwForLocalRef_var localRef(link.get());
        ASSERT_TRUE(localRef);
        // The result is S_OK even when the link cannot be tested; that case shows in the report
        // and the cut link.
        EXPECT_EQ(S_OK, localRef->AdjustForLocalRef());
        EXPECT_EQ(c.kept, Linked(link));
        // The detail is compared word for word, so a change to the message in the library has to
        // be made here too.
        const std::vector<CheckReport> reported = {
            Report("BOOL IS FALSE", "KyrSpecLinkServices::IsLinkExternal return an unexpected value",
                   "KyrEDrwParmLinkForLocalRef")};
        EXPECT_EQ(c.answer == Negative ? reported : std::vector<CheckReport>{}, Checks());
    }
}

// Nothing is reported here, whereas an empty self link is an error after a paste.
TEST_F(ParameterLinks, ALocalReferenceLeavesAnEmptyLinkAlone) {
    KyrISpecObject_var link = Link("DrwParmExtLink", nullptr);
    EXPECT_EQ(S_OK, KyrIDrwForLocalRef_var(link.get())->AdjustForLocalRef());
    EXPECT_FALSE(Linked(link));
    EXPECT_TRUE(Checks().empty());
}

namespace {
// A build that links a new legacy text element of the feature's drawing, when the test asks for it.
bool g_buildLinks = false;
// The flag is global because the build object is created by the attached type and a test has no
// hand on it.
class LinkingBuild : public KyrIBuild {
public:
    HRESULT Build() override {
        if (!g_buildLinks) return S_OK;
        KyrIDrwAnnotationComponent_var component(GetImpl());
        // The new element goes into whichever legacy model is current, so a test that turns the
        // flag on has to make the copy's model current first.
        KyrvaModel* model = KyrvaModel::GetCurrent();
        KyrILinkableObject_var element(model->GetEntity(model->CreateElement(KyrLgcTextType).number)->GetPlug());
        return KyrDrwAnnComponentServices::SetLgcObject(component, element);
    }
};
}  // namespace

class AnnotationLocalRef : public VelmoraTest {
protected:
    void SetUp() override {
        for (const char* type : {"DrwSimpleText", "DrwGDT"}) {
            ccp::Attach<KyrIDrwAnnotationComponent, ccp::AnnotationComponent>(type);
            ccp::Attach<KyrIBuild, LinkingBuild>(type);
        }
        // The flag outlives a test, so it is reset here to keep one test's choice out of the next.
        g_buildLinks = false;
        model = drawing.LegacyModel();
        copyModel = copyDrawing.LegacyModel();
        ASSERT_NE(nullptr, model);
        ASSERT_NE(nullptr, copyModel);
    }
    // A simple text (or tolerance) of the copy's drawing that shares the source's legacy element.
    KyrISpecObject_var SharingCopy(const char* type, KyrILinkableObject_var& shared) {
        // Sets up the state to be adjusted: the feature lies in the copy's drawing while its
        // legacy element is created in the source's model, whichever model is current.
        KyrISpecObject_var copy = copyDrawing.MakeFeature(type, "Copy");
        // The link attribute is added before the element is set; KyrAdopt drops the reference that
        // the call returns.
        KyrAdopt(copy->AddAttribute("DrwAnnotationComponentJeleLgcElt", KyrSpecKindLink));
        shared = KyrILinkableObject_var(model->GetEntity(model->CreateElement(KyrLgcTextType).number)->GetPlug());
        KyrDrwAnnComponentServices::SetLgcObject(KyrIDrwAnnotationComponent_var(copy.get()), shared);
        return copy;
    }
    // Gives a null variable when the feature has no legacy element linked.
    static KyrILinkableObject_var ElementOf(KyrBaseUnknown* feature) {
        KyrILinkableObject_var element;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(feature), element);
        return element;
    }

    TestDrawing drawing{"Drawing1"};
    TestDrawing copyDrawing{"Drawing2"};
    KyrvaModel* model = nullptr;
    KyrvaModel* copyModel = nullptr;
};

TEST_F(AnnotationLocalRef, ATextWithoutLegacyLinkIsLeftAloneAndNotRebuilt) {
    KyrISpecObject_var text = copyDrawing.MakeFeature("DrwSimpleText", "Text");
    // The attribute is present but empty, so this covers a missing link rather than a missing
    // attribute.
    KyrAdopt(text->AddAttribute("DrwAnnotationComponentJeleLgcElt", KyrSpecKindLink));
    EXPECT_EQ(S_OK, KyrIDrwForLocalRef_var(text.get())->AdjustForLocalRef());
    EXPECT_EQ(0, KyrSpecObject::FromComponent(text)->BuildCount());
    EXPECT_EQ(nullptr, ElementOf(text).get());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationLocalRef, ABuildThatLinksItsOwnElementKeepsIt) {
    g_buildLinks = true;
    // LinkingBuild creates its element in the current model, and the check at the end expects that
    // to be the copy's.
    KyrvaModel::SetCurrent(copyModel);
    KyrILinkableObject_var shared;
    KyrISpecObject_var copy = SharingCopy("DrwGDT", shared);
    EXPECT_EQ(S_OK, KyrIDrwForLocalRef_var(copy.get())->AdjustForLocalRef());
    // One build shows that the adjustment rebuilds the feature; the element linked by that build
    // must then stay in place.
    EXPECT_EQ(1, KyrSpecObject::FromComponent(copy)->BuildCount());
    KyrILinkableObject_var own = ElementOf(copy);
    ASSERT_TRUE(own);
    EXPECT_FALSE(KyrOmxAreCOMEqual(own, shared));
    EXPECT_EQ(copyModel, KyrvaPlug::GetEntity(own)->IsOfModel());
}

TEST_F(AnnotationLocalRef, ABuildThatLinksNothingLeavesTheCopyWithAnElementOfItsOwnDrawing) {
    for (const char* type : {"DrwSimpleText", "DrwGDT"}) {
        SCOPED_TRACE(type);
        KyrILinkableObject_var shared;
        KyrISpecObject_var copy = SharingCopy(type, shared);
        // The flag is off, so the build returns at once and the new element has to come from the
        // adjustment itself.
        EXPECT_EQ(S_OK, KyrIDrwForLocalRef_var(copy.get())->AdjustForLocalRef());
        EXPECT_EQ(1, KyrSpecObject::FromComponent(copy)->BuildCount());
        KyrILinkableObject_var own = ElementOf(copy);
        ASSERT_TRUE(own);
        // Both checks are needed: the copy must have let go of the shared element, and the new one
        // must belong to the copy's model.
        EXPECT_FALSE(KyrOmxAreCOMEqual(own, shared));
        EXPECT_EQ(copyModel, KyrvaPlug::GetEntity(own)->IsOfModel());
        // The source's element is untouched.
        EXPECT_EQ(model, KyrvaPlug::GetEntity(shared)->IsOfModel());
    }
    EXPECT_TRUE(Checks().empty());
}
