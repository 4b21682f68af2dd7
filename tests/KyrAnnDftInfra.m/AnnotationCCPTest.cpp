// The copy-and-paste adapter of drafting annotations: the connectors a copy takes along, and what a pasted
// annotation drops, isolates and announces.
#include <algorithm>
#include <memory>

#include "CCPTestDoubles.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnotationCCPAdapter.h"
#include "KyrICutAndPastable.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecCatalog.h"
#include "KyrTrace.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Exercises the copy-and-paste adapter of drafting annotations, both by calling its two hooks with
// a chosen format and mode and through the host interface KyrICutAndPastable. The fixture places
// an annotation in a view and fills its pointed-element lists with geometry and connectors; the
// extraction tests compare what gets appended to a boundary. The update tests run the hook on a
// feature and look at its legacy link, its isolation, the dispatched operations and its
// subscriptions. The doubles of the ccp namespace supply the inputs and record the calls, and a
// missing interface shows up in Checks() as kNullHandler.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnotationCCPAdapter";
const CheckReport kNullHandler{"ON POINTER ", "NULL handler", kSource};

// Startups of plain drafting annotations: one with the legacy-element link, one without any attribute.
void AddAnnotationStartups() {
    KyrStartupDefinition linked{
        "CCPTest.feat", "CCPAnnotation", "DrwAnnotation", {{"DrwAnnotationComponentJeleLgcElt", KyrSpecKindLink, 0}}};
    // Without the attribute, looking up the link's key on such a feature gives null, which the
    // update has to cope with.
    KyrStartupDefinition bare{"CCPTest.feat", "CCPBareAnnotation", "DrwAnnotation", {}};
    KyrSpecCatalog::AddStartup(linked);
    KyrSpecCatalog::AddStartup(bare);
}

// The adapter with its protected removal open to the test.
class OpenAdapter : public KyrDrwAnnotationCCPAdapter {
public:
    using KyrDrwAnnotationCCPAdapter::RemoveEltFromBoundary;
};

// Compares raw pointers, so it finds an entry only when the list stores the same interface pointer
// as the handle passed.
bool Holds(const KyrListValKyrBaseUnknown_var& list, const KyrBaseUnknown_var& element) {
    return std::any_of(list.begin(), list.end(), [&](const KyrBaseUnknown_var& e) { return e.get() == element.get(); });
}
}  // namespace

class AnnotationCCP : public VelmoraTest {
protected:
    // The startups and the doubles come first: Make instantiates by startup name from
    // CCPTest.feat, and Pointed needs the attached double to fill the lists.
    void SetUp() override {
        AddAnnotationStartups();
        ccp::AttachAnnotationBehaviour("DrwAnnotation");
        annotation = Make("CCPAnnotation", true);
        ASSERT_TRUE(annotation);
        ccp::PointedElements* pointed = Pointed(annotation);
        ASSERT_NE(nullptr, pointed);
        // First list: geometry, a drafting connector, an applicative connector, more geometry, the drafting
        // connector again. Second list: geometry and a connector, taken as they are.
        pointed->first = {geometry1, drwConnector, appConnector, geometry2, drwConnector};
        pointed->second = {geometry2, otherConnector};
    }
    // Gives null when the instantiation or the insertion fails. With inView false the feature
    // stays out of the view and has no father, which is the state the announcement test needs.
    KyrISpecObject_var Make(const char* startup, bool inView) {
        KyrOsmSUHandler handler(startup, "VelmoraTest", "CCPTest.feat");
        KyrISpecObject_var made;
        if (FAILED(handler.Instanciate(made, drawing.container, nullptr))) return nullptr;
        if (inView && FAILED(drawing.view->AddComponent(made))) return nullptr;
        return made;
    }
    static ccp::PointedElements* Pointed(KyrBaseUnknown* feature) {
        return ccp::Double<KyrIDrwElement, ccp::PointedElements>(feature);
    }
    // The answer -1 means that no subscriber double was found, so it cannot be confused with a
    // subscriber that was never called.
    static int Subscriptions(KyrBaseUnknown* feature) {
        auto* subscriber = ccp::Double<KyrIDrwSubscriber, ccp::Subscriber>(feature);
        return subscriber ? subscriber->subscriptions : -1;
    }
    static KyrICutAndPastable_var CCP(KyrBaseUnknown* feature) { return KyrICutAndPastable_var(feature); }
    // Null when the feature's KyrICutAndPastable is missing or served by another class. The direct
    // adapter gives tests the hook's HRESULT and lets them choose the mode, neither of which the
    // host interface offers.
    static KyrDrwAnnotationCCPAdapter* Adapter(KyrBaseUnknown* feature) {
        KyrICutAndPastable_var ccp(feature);
        return dynamic_cast<KyrDrwAnnotationCCPAdapter*>(ccp.get());
    }
    // Links a legacy text element of the drawing's legacy model to the feature.
    void LinkLegacyElement(KyrBaseUnknown* feature) {
        // ASSERT macros leave only this helper, not the calling test, so a caller that depends on
        // the link can assert IsLinked afterwards.
        KyrvaModel* model = KyrvaModel::GetCurrent();
        ASSERT_NE(nullptr, model);
        KyrBaseUnknown_var element(model->GetEntity(model->CreateElement(KyrLgcTextType).number)->GetPlug());
        ASSERT_EQ(S_OK, KyrISpecAttrAccess_var(feature)->SetLink(LgcKey(), element));
    }
    static KyrISpecAttrKey* LgcKey() { return KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt(); }
    static int IsLinked(KyrBaseUnknown* feature) { return KyrISpecAttrAccess_var(feature)->IsValuated(LgcKey()); }
    // Dispatched objects are compared with the implementation behind the feature, since an
    // interface handle may hold another address. Counting per feature keeps the rows of one test
    // from disturbing each other.
    static int Count(const char* operation, KyrBaseUnknown* feature) {
        const std::vector<KyrBaseUnknown*> objects = KyrAnnModelToolbox::DispatchedFor(operation);
        return static_cast<int>(std::count(objects.begin(), objects.end(), feature->GetImpl()));
    }

    // Declared before annotation, so on destruction the annotation handle is released first, while
    // the drawing still exists.
    TestDrawing drawing;
    KyrISpecObject_var annotation;
    KyrBaseUnknown_var geometry1 = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    KyrBaseUnknown_var geometry2 = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    KyrBaseUnknown_var drwConnector = KyrAdopt<KyrBaseUnknown>(new ccp::DrwConnector);
    KyrBaseUnknown_var appConnector = KyrAdopt<KyrBaseUnknown>(new ccp::ApplicativeConnector);
    KyrBaseUnknown_var otherConnector = KyrAdopt<KyrBaseUnknown>(new ccp::DrwConnector);
    // Stands for an entry the boundary held before the hook ran; it must survive in its place.
    KyrBaseUnknown_var already = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
};

TEST_F(AnnotationCCP, BoundaryTakesTheConnectorsOfTheFirstListAndTheWholeSecondByFormatAndMode) {
    struct Case {
        const char* format;  // null: no format
        int mode;
        bool completes;
    };
    // Only mode 0 with KyrPrtCont or KyrDrwTlvCont adds anything. The same formats in mode 1 or
    // -1, the other two formats and no format leave the boundary as it was, and the hook still
    // answers S_OK.
    const Case cases[] = {
        {"KyrPrtCont", 0, true}, {"KyrDrwTlvCont", 0, true}, {"KyrTlvDrwCont", 0, false}, {"KyrWqsDrwCont", 0, false},
        {nullptr, 0, false},     {"KyrPrtCont", 1, false},   {"KyrTlvDrwCont", 1, false}, {"KyrDrwTlvCont", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format ? c.format : "none") + " mode " + std::to_string(c.mode));
        // The drafting connector is already present, so a hook that skipped duplicates would give
        // a shorter list and fail the size check.
        KyrListValKyrBaseUnknown_var boundary = {already, drwConnector};
        EXPECT_EQ(
            S_OK,
            Adapter(annotation)->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get(c.format), c.mode));
        KyrListValKyrBaseUnknown_var expected = {already, drwConnector};
        // The walking order is kept, and nothing is filtered: the connector already there comes again.
        if (c.completes)
            expected.Append(
                KyrListValKyrBaseUnknown_var{drwConnector, appConnector, drwConnector, geometry2, otherConnector});
        ASSERT_EQ(expected.Size(), boundary.Size());
        // These lists are indexed from 1 to Size().
        for (int i = 1; i <= expected.Size(); ++i) EXPECT_EQ(expected[i].get(), boundary[i].get()) << i;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationCCP, TheHostProtocolAnswersTheEntriesAddedWithTheObjectFirst) {
    KyrListValKyrBaseUnknown_var objects = {KyrBaseUnknown_var(annotation.get())};
    KyrListValKyrBaseUnknown_var boundary;
    // The answer is a count, not an HRESULT: one for the object itself and five appended by the
    // hook.
    EXPECT_EQ(1 + 5, CCP(annotation)->BoundaryExtract(boundary, &objects, KyrFormat::Get("KyrPrtCont")));
    ASSERT_EQ(6, boundary.Size());
    // The object is compared by COM identity because the list may hold it through another
    // interface pointer; the connectors are stored from the same handles and compare directly.
    EXPECT_TRUE(KyrOmxAreCOMEqual(boundary[1], annotation));
    EXPECT_EQ(drwConnector.get(), boundary[2].get());
    EXPECT_EQ(otherConnector.get(), boundary[6].get());

    KyrListValKyrBaseUnknown_var layout;
    // This format completes nothing, so only the object itself is counted.
    EXPECT_EQ(1, CCP(annotation)->BoundaryExtract(layout, &objects, KyrFormat::Get("KyrTlvDrwCont")));
    EXPECT_FALSE(Holds(layout, drwConnector));
}

TEST_F(AnnotationCCP, AnAnnotationWithoutPointedElementsIsReportedAndTheBoundaryKept) {
    // A leader of the drafting catalogue answers none of the doubles, nor the library's own paste adapter.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwLeader", IID_KyrIDrwElement, [] { return new KyrBaseUnknown; },
                        [](KyrBaseUnknown*) -> void* { return nullptr; }, true));
    KyrISpecObject_var leader = drawing.Instanciate("DrwLeader", "Leader.1");
    ASSERT_TRUE(leader);
    KyrListValKyrBaseUnknown_var boundary = {already};
    ASSERT_NE(nullptr, Adapter(leader));
    // The null interface is found before anything is appended, so the one entry stays and a single
    // null-handler check is reported.
    EXPECT_EQ(E_UNEXPECTED,
              Adapter(leader)->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrPrtCont"), 0));
    EXPECT_EQ(1, boundary.Size());
    EXPECT_EQ(std::vector<CheckReport>{kNullHandler}, Checks());
    // Through the host protocol the failed hook answers nothing added.
    KyrListValKyrBaseUnknown_var fresh;
    // No object list is passed and the hook fails, so the count is 0 rather than an error code.
    EXPECT_EQ(0, CCP(leader)->BoundaryExtract(fresh, nullptr, KyrFormat::Get("KyrPrtCont")));
}

TEST_F(AnnotationCCP, UpdateUnlinksIsolatesAndAnnouncesByFormatAndMode) {
    struct Case {
        const char* format;
        int mode;
        bool isolates;
        bool announces;
    };
    // Two independent rules: the formats KyrTlvDrwCont and KyrWqsDrwCont isolate whatever the
    // mode, and mode 0 announces whatever the format, even none. The legacy link is dropped in
    // each row.
    const Case cases[] = {
        {"KyrPrtCont", 0, false, true},    {"KyrDrwTlvCont", 0, false, true}, {"KyrTlvDrwCont", 0, true, true},
        {"KyrWqsDrwCont", 0, true, true},  {nullptr, 0, false, true},         {"KyrPrtCont", 1, false, false},
        {"KyrTlvDrwCont", 1, true, false}, {"KyrWqsDrwCont", 2, true, false}, {nullptr, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format ? c.format : "none") + " mode " + std::to_string(c.mode));
        // A new feature per row, because dispatches, subscriptions and isolations accumulate on
        // the object.
        KyrISpecObject_var pasted = Make("CCPAnnotation", true);
        LinkLegacyElement(pasted);
        ASSERT_TRUE(IsLinked(pasted));
        KyrBaseUnknown_Associations associations;
        associations.Associate(annotation, pasted);
        EXPECT_EQ(S_OK, Adapter(pasted)->DoPostProcessUpdate(associations, KyrFormat::Get(c.format), nullptr, c.mode));
        EXPECT_FALSE(IsLinked(pasted));
        auto* isolate = ccp::Double<KyrIAnnIsolate, ccp::Isolation>(pasted);
        // The double lists the mode of each call, so {0} demands exactly one isolation, made with
        // mode 0 even when the hook itself ran in mode 1 or 2.
        EXPECT_EQ(c.isolates ? std::vector<int>{0} : std::vector<int>{}, isolate->modes);
        // An announcement consists of one ConnectME dispatch, one Create dispatch and one
        // subscription, all present or all absent.
        EXPECT_EQ(c.announces ? 1 : 0, Count("ConnectME", pasted));
        EXPECT_EQ(c.announces ? 1 : 0, Count("Create", pasted));
        EXPECT_EQ(c.announces ? 1 : 0, Subscriptions(pasted));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationCCP, AComponentWithoutTheLinkOrWithTheLinkUnsetIsLeftAlone) {
    KyrISpecObject_var bare = Make("CCPBareAnnotation", true);
    KyrBaseUnknown_Associations associations;
    // The associations are empty here and the update still succeeds and announces: it works on the
    // adapter's own feature.
    EXPECT_EQ(S_OK, Adapter(bare)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    EXPECT_EQ(nullptr, KyrISpecAttrAccess_var(bare)->GetAttrKey("DrwAnnotationComponentJeleLgcElt"));
    // Here the key exists but holds no value, the second way of having nothing to unlink.
    EXPECT_EQ(S_OK, Adapter(annotation)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    EXPECT_FALSE(IsLinked(annotation));
    EXPECT_EQ(1, Count("ConnectME", bare));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationCCP, AFeatureWithoutFatherIsNotAnnouncedAndTheAnswerIsStillSuccess) {
    KyrISpecObject_var loose = Make("CCPAnnotation", false);
    // KyrAdopt takes the father that GetFather returns, so the check leaves no reference behind.
    ASSERT_FALSE(KyrAdopt(loose->GetFather()));
    LinkLegacyElement(loose);
    KyrBaseUnknown_Associations associations;
    EXPECT_EQ(S_OK, Adapter(loose)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    // The unlinking does not depend on a father; only the announcement is skipped, although mode 0
    // would call for it.
    EXPECT_FALSE(IsLinked(loose));
    EXPECT_EQ(0, Count("ConnectME", loose));
    EXPECT_EQ(0, Count("Create", loose));
    EXPECT_EQ(0, Subscriptions(loose));
    // The host protocol's update succeeds too.
    EXPECT_EQ(1, CCP(loose)->Update(associations, KyrFormat::Get("KyrPrtCont"), nullptr));
}

TEST_F(AnnotationCCP, AFeatureWithoutSubscriberIsReportedBeforeAnythingChanges) {
    // The doubles are attached to DrwAnnotation, and a leader answers none of them, so no
    // subscriber is found.
    KyrISpecObject_var leader = drawing.Instanciate("DrwLeader", "Leader.1");
    LinkLegacyElement(leader);
    KyrBaseUnknown_Associations associations;
    EXPECT_EQ(E_UNEXPECTED,
              Adapter(leader)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrTlvDrwCont"), nullptr, 0));
    // The link still being set shows that the subscriber is checked before the unlinking. Moving
    // that check later would leave a half-updated feature when it fails.
    EXPECT_TRUE(IsLinked(leader));
    EXPECT_EQ(0, Count("ConnectME", leader));
    EXPECT_EQ(std::vector<CheckReport>{kNullHandler}, Checks());
    EXPECT_EQ(0, CCP(leader)->Update(associations, KyrFormat::Get("KyrTlvDrwCont"), nullptr));
}

TEST_F(AnnotationCCP, IsolationInALayoutWithoutIsolateIsReportedAndTheUpdateGoesOn) {
    // Drops the doubles attached in SetUp, then restores the subscriber alone. Without it the
    // update would stop at its subscriber check with E_UNEXPECTED and never reach the missing
    // isolation.
    KyrDictionary::ClearFakes();
    ccp::Attach<KyrIDrwSubscriber, ccp::Subscriber>("DrwAnnotation");
    KyrISpecObject_var pasted = Make("CCPAnnotation", true);
    KyrBaseUnknown_Associations associations;
    // Unlike a missing subscriber, a missing isolation interface is reported but not fatal: the
    // answer stays S_OK and the announcement follows.
    EXPECT_EQ(S_OK, Adapter(pasted)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrWqsDrwCont"), nullptr, 0));
    EXPECT_EQ(std::vector<CheckReport>{kNullHandler}, Checks());
    EXPECT_EQ(1, Count("ConnectME", pasted));
}

TEST_F(AnnotationCCP, RemoveEltFromBoundaryRemovesTheFirstEntryOnly) {
    auto adapter = KyrAdopt(new OpenAdapter);
    // The connector stands at positions 2 and 4. Removing the first moves geometry2 to 2 and
    // leaves the other connector at 3.
    KyrListValKyrBaseUnknown_var boundary = {geometry1, drwConnector, geometry2, drwConnector};
    adapter->RemoveEltFromBoundary(drwConnector, boundary);
    ASSERT_EQ(3, boundary.Size());
    EXPECT_EQ(geometry2.get(), boundary[2].get());
    EXPECT_EQ(drwConnector.get(), boundary[3].get());
    // A null element, an empty boundary and an absent element change nothing.
    adapter->RemoveEltFromBoundary(nullptr, boundary);
    adapter->RemoveEltFromBoundary(appConnector, boundary);
    EXPECT_EQ(3, boundary.Size());
    KyrListValKyrBaseUnknown_var empty;
    adapter->RemoveEltFromBoundary(drwConnector, empty);
    EXPECT_EQ(0, empty.Size());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnotationCCP, RemoveEltFromBoundaryStopsAtANullEntry) {
    auto adapter = KyrAdopt(new OpenAdapter);
    // The empty entry at position 2 comes before the connector at 3, so the walk reports it and
    // ends there, and the connector stays in the boundary.
    KyrListValKyrBaseUnknown_var boundary = {geometry1, KyrBaseUnknown_var(), drwConnector};
    adapter->RemoveEltFromBoundary(drwConnector, boundary);
    EXPECT_EQ(3, boundary.Size());
    EXPECT_EQ(std::vector<CheckReport>{kNullHandler}, Checks());
}

TEST_F(AnnotationCCP, TheTraceNamesTheFormatAndThatNothingComesFromTheClipboard) {
    KyrTrace::SetActive("DRW_AnnCCP", 1);
    // Clears text left by earlier traces, so the searches below can match only this call's output.
    KyrTrace::ClearSessionOutput();
    KyrListValKyrBaseUnknown_var boundary;
    Adapter(annotation)->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrPrtCont"), 0);
    const std::string& out = KyrTrace::SessionOutput();
    EXPECT_NE(std::string::npos, out.find("KyrDrwAnnotationCCPAdapter::DoPostProcessBoundaryExtract"));
    EXPECT_NE(std::string::npos, out.find("name=" + std::string(annotation->GetName().ConvertToChar()) + " @="));
    // The null clipboard argument of the call is what the trace prints as NO.
    EXPECT_NE(std::string::npos, out.find("Format=KyrPrtCont, In Clipboard ? NO\n"));
    // The trace switch is not part of the fixture, so it is turned off for the tests that follow.
    // The checks above are EXPECTs, which let execution reach this line even when one fails.
    KyrTrace::SetActive("DRW_AnnCCP", 0);
}

TEST_F(AnnotationCCP, OneExtensionClassServesAnnotationsLeadersAnd3DLeaders) {
    KyrMetaClass* meta = KyrMetaClass::Find("KyrEDrwAnnotationCCP");
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(4, meta->GetClassType());
    EXPECT_STREQ("DrwAnnotation", meta->GetLateType());
    EXPECT_EQ(ObjectCCP_SPEC::MetaObject(), meta->GetBase());
    EXPECT_EQ((std::vector<std::string>{"DrwAnnotation", "DrwLeader", "Ann3DLeader"}), meta->GetExtendedTypes());
    const auto entries = KyrDictionary::ListEntries();
    // Three extended types share a single dictionary entry; registering the class once per type
    // would make this count 3.
    EXPECT_EQ(1, std::count_if(entries.begin(), entries.end(),
                               [](const KyrDictionaryEntry& e) { return e.className == "KyrEDrwAnnotationCCP"; }));
    // A text is a drafting annotation, so it answers the same adapter; a leader does too.
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText", "Text.1");
    KyrISpecObject_var leader = drawing.Instanciate("DrwLeader", "Leader.1");
    ASSERT_NE(nullptr, CCP(text).get());
    ASSERT_NE(nullptr, CCP(leader).get());
    // The same metaclass behind both shows that text and leader are served by one extension class,
    // the text through its annotation base and the leader through its own place in the extended
    // types.
    EXPECT_TRUE(CCP(text)->GetMetaObject() == meta);
    EXPECT_TRUE(CCP(leader)->GetMetaObject() == meta);
}
