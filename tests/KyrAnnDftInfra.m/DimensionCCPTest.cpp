// The copy and paste of drafting dimensions: what a copy takes along (its system, the connector of a
// foreshortened begin point, a part's dimensional constraint) and what a pasted dimension gets (its source's
// descriptions, its own legacy element, the 2D-layout mark) or loses (a begin-point reference left behind).
#include <memory>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "ConstraintDYS.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDim3D2DCCPServices.h"
#include "KyrDrwForshortenServices.h"
#include "KyrEDrwDimensionCCP.h"
#include "KyrI2DLine.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrICutAndPastable.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIIsolate.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "KyrSpecOwnerStandIn.h"
#include "TestElements.h"
#include "contracts/TestModelEvents.h"
#include "contracts/TestDimensionFixture.h"

namespace {
// The source path that check reports raised by the dimension's own hooks carry. Comparing it tells
// them apart from reports of the common adapter, which name another path.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwDimensionCCP";
// The report expected when a hook finds no object behind the interface it asks for. The three
// texts are the check's kind, its message and the source that raised it, and all three have to
// match.
const CheckReport kNullHandler{"ON POINTER ", "NULL handler", kSource};

// The dimension's hooks with the protected ones open to the test.
class OpenDimensionCCP : public KyrEDrwDimensionCCP {
public:
    using KyrEDrwDimensionCCP::DoIsolate;
    using KyrEDrwDimensionCCP::GetObjectsToExtract;
};

// Compares by position and by component identity, so the same entries in another order are not the
// same list. The sizes are compared first because the loop indexes both lists, from 1, up to the
// size of the expected one. Two empty lists are equal.
bool SameList(const KyrListValKyrBaseUnknown_var& expected, const KyrListValKyrBaseUnknown_var& actual) {
    if (expected.Size() != actual.Size()) return false;
    for (int i = 1; i <= expected.Size(); ++i)
        if (!KyrOmxAreCOMEqual(expected[i], actual[i])) return false;
    return true;
}
// Turns a list into text for failure messages. Each entry gives the last five decimal digits of
// its implementation's address, or 0 for a null entry. Two objects can share these digits, so the
// text helps reading and is no basis for comparing.
std::string Describe(const KyrListValKyrBaseUnknown_var& list) {
    std::string text;
    for (const KyrBaseUnknown_var& entry : list)
        text += std::to_string(reinterpret_cast<uintptr_t>(entry ? entry->GetImpl() : nullptr) % 100000) + " ";
    return text;
}
}  // namespace

// Calls the copy-and-paste hooks directly on dimensions of a test drawing, with doubles for what
// those dimensions point to. The helpers build what the hooks look at: member systems, constraints
// in a part document, foreshortened lines and their begin-point references.
class DimensionCCP : public TestDimensionFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up ends this function too, so nothing is attached for a
        // drawing or dimension that was not built.
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        ccp::Attach<KyrIDrwElement, ccp::PointedElements>("DrwDimension", true);  // in place of the paste adapter
        // What a begin point may be tied to: 2D lines and connector features.
        KyrDictionary::AttachFake(
            "2DLine", IID_KyrI2DLine,
            [] { return static_cast<KyrBaseUnknown*>(new TestMarkedElement<KyrI2DLine>(IID_KyrI2DLine)); },
            &KyrCastTo<KyrI2DLine, TestMarkedElement<KyrI2DLine>>);
        // The new connector is converted to KyrIDrwConnector first, so the KyrBaseUnknown handed
        // out is the one belonging to that interface.
        KyrDictionary::AttachFake(
            "DrwConnector", IID_KyrIDrwConnector,
            [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))); },
            &KyrCastTo<KyrIDrwConnector, KyrDrwConnector>);
        TestModelEvents::Attach("2DLine");
        // Reports raised during the set-up are dropped, because the tests compare the complete
        // list of checks or expect it to be empty.
        ClearChecks();
    }
    // Reaches the hooks the way a host does, by asking the feature for its copy-and-paste
    // interface. The dynamic cast gives null when another class answers that interface, and the
    // null is passed on to the caller. The pointer returned holds no reference, so the feature has
    // to stay alive while it is used.
    static OpenDimensionCCP* Hooks(KyrBaseUnknown* feature) {
        KyrICutAndPastable_var pastable(feature);
        auto* adapter = dynamic_cast<KyrEDrwDimensionCCP*>(pastable.get());
        return static_cast<OpenDimensionCCP*>(adapter);
    }
    // The double attached in the set-up for this feature. A test fills its two lists to decide
    // which elements the dimension points to; the pointer holds no reference.
    static ccp::PointedElements* Pointed(KyrBaseUnknown* feature) {
        return ccp::Double<KyrIDrwElement, ccp::PointedElements>(feature);
    }
    // A dimension system of the drawing whose members are new dimensions, in order, in its member list (listed)
    // or only aggregated under it.
    KyrISpecObject_var MakeSystem(int count, std::vector<KyrISpecObject_var>& members, bool listed = true) {
        KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
        auto* father = dynamic_cast<KyrSpecObject*>(system->GetImpl());
        EXPECT_NE(nullptr, father);
        // The function returns a value, so the fatal ASSERT macros cannot be used in it. The
        // failure is recorded by the EXPECT above and the null result lets the caller stop.
        if (!father) return nullptr;
        KyrISpecAttrAccess_var access(system.get());
        KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
        for (int i = 0; i < count; ++i) {
            KyrISpecObject_var member = DimensionBuilder::NewDimension(drawing, false).feature;
            // Both branches tie the member to the system, but the second leaves the member list
            // empty. That is how a test gets a system that has members and lists none of them.
            if (listed)
                EXPECT_EQ(S_OK, access->SetSpecObject(list, member.get(), 0));
            else
                EXPECT_EQ(S_OK, father->AdoptComponent(member.get()));
            // Members are appended to what the vector already holds, so the caller passes an empty
            // one for index 0 to mean the first member of this system.
            members.push_back(member);
        }
        return system;
    }
    // A dimensional constraint of a part document, or another feature of that late type there.
    KyrISpecObject_var PartFeature(bool dimensional, const char* name) {
        // The part document and its container are made on the first call and shared by later ones,
        // so all constraints of one test lie in the same part.
        if (!part) part = KyrSpecDocument::New("Part1");
        KyrSpecContainer* container = part->FindContainer("KyrPrtCont");
        if (!container) container = part->CreateContainer("KyrPrtCont", "Part");
        // Both features carry the late type ConstraintDYS and differ in their C++ class alone. A
        // hook that went by the late type name would therefore take the plain feature for a
        // dimensional constraint.
        KyrSpecObject* feature = dimensional ? new ConstraintDYS(name) : new KyrSpecObject("ConstraintDYS", name);
        auto made = KyrAdopt(feature);
        container->AddFeature(made.get());
        return KyrISpecObject_var(static_cast<KyrISpecObject*>(made.get()));
    }
    // The foreshortening interface is asked on the dimension's lines early object, not on the
    // dimension feature itself.
    KyrIAnnDimensionLineForeshortened_var LineOf(const TestDimension& of) {
        return KyrIAnnDimensionLineForeshortened_var(of.linesEarly.get());
    }
    void TearDown() override {
        TestDimensionFixture::TearDown();
        // Released after the base tear-down, so the part is still there while the base class takes
        // down a dimension whose holder may be one of the part's constraints.
        part = nullptr;
    }
    // The type is whatever KyrSpecDocument::New returns. It stays null in tests that need no part,
    // and PartFeature fills it on first use.
    decltype(KyrSpecDocument::New("")) part;
    // The service's result code is not looked at: a reference that cannot be read leaves the
    // variable null, which callers take as no reference.
    KyrBaseUnknown_var ReferenceOf(KyrBaseUnknown* of) {
        KyrBaseUnknown_var reference;
        KyrDrwForshortenServices::ReadFSBeginingPointReference(of, reference);
        return reference;
    }
};

// Extraction hook: the constraint goes along when two conditions meet, a KyrPrtCont format and a
// real dimensional constraint. Each other case fails one of them and is answered S_FALSE, which is
// a refusal and not an error.
TEST_F(DimensionCCP, APartCopyTakesTheConstraintOnlyWhenItIsADimensionalConstraintOfThePart) {
    struct Case {
        const char* format;
        int constraint;  // 0 none, 1 a dimensional constraint, 2 a feature of that late type that is none
        HRESULT answer;
    };
    // The first three rows keep the format and vary the constraint, the last three keep a
    // dimensional constraint and vary the format. The last row passes a null name to
    // KyrFormat::Get.
    const Case cases[] = {{"KyrPrtCont", 1, S_OK},       {"KyrPrtCont", 2, S_FALSE},    {"KyrPrtCont", 0, S_FALSE},
                          {"KyrDrwTlvCont", 1, S_FALSE}, {"KyrTlvDrwCont", 1, S_FALSE}, {nullptr, 1, S_FALSE}};
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format ? c.format : "none") + " constraint " + std::to_string(c.constraint));
        KyrISpecObject_var constraint;
        if (c.constraint) constraint = PartFeature(c.constraint == 1, ("Length." + std::to_string(++made)).c_str());
        // Set in every case, also with null, so that the third case does not still see the
        // constraint of the second.
        SetHolder(constraint.get());
        // The list starts with the view in it, which shows that the hook adds behind existing
        // entries and neither clears nor reorders them.
        KyrListValKyrBaseUnknown_var further = {KyrBaseUnknown_var(drawing.view.get())};
        EXPECT_EQ(c.answer, Hooks(dimension.feature)->GetObjectsToExtract(further, KyrFormat::Get(c.format)));
        KyrListValKyrBaseUnknown_var expected = {KyrBaseUnknown_var(drawing.view.get())};
        if (c.answer == S_OK) expected.Append(KyrBaseUnknown_var(constraint.get()));
        EXPECT_TRUE(SameList(expected, further));

        // Through the host's protocol the constraint comes after the dimension.
        KyrListValKyrBaseUnknown_var boundary;
        // The answer is left aside here because the list is what matters: the dimension alone, or
        // the dimension followed by its constraint.
        KyrICutAndPastable_var(dimension.feature.get())->BoundaryExtract(boundary, nullptr, KyrFormat::Get(c.format));
        KyrListValKyrBaseUnknown_var copied = {KyrBaseUnknown_var(dimension.feature.get())};
        if (c.answer == S_OK) copied.Append(KyrBaseUnknown_var(constraint.get()));
        EXPECT_TRUE(SameList(copied, boundary)) << Describe(boundary);
    }
    // Leaving a constraint out is a normal outcome and raises no check report in any of the six
    // cases.
    EXPECT_TRUE(Checks().empty());
}

// The system is appended when every member from the second on is in the boundary and the system
// itself is not. The first member does not count: {2, 3} is enough for a system of three, while
// {1, 2} lacks the third and {1, 3} the second.
TEST_F(DimensionCCP, TheSystemFollowsOnceItsMembersFromTheSecondOnAreAllInTheBoundary) {
    std::vector<KyrISpecObject_var> members;
    KyrISpecObject_var system = MakeSystem(3, members);
    ASSERT_TRUE(system);
    // An unrelated entry at the head of each boundary, so the hook has to pick the members out of
    // a list that holds something else as well.
    KyrBaseUnknown_var other = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    struct Case {
        std::vector<int> inBoundary;  // member positions (1-based), 0 for the system itself
        const char* format;
        bool appended;
    };
    // {3, 2} shows that the order of the members in the boundary does not matter. {2, 3, 0}
    // already holds the system, which must not be added a second time.
    const Case cases[] = {
        {{2, 3}, "KyrPrtCont", true},     {{1, 2}, "KyrPrtCont", false},   {{1, 3}, "KyrPrtCont", false},
        {{3}, "KyrPrtCont", false},       {{1, 2, 3}, "KyrPrtCont", true}, {{3, 2}, "KyrDrwTlvCont", true},
        {{2, 3, 0}, "KyrPrtCont", false}, {{2, 3}, "KyrTlvDrwCont", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " boundary of " + std::to_string(c.inBoundary.size()));
        KyrListValKyrBaseUnknown_var boundary = {other};
        for (int position : c.inBoundary)
            boundary.Append(position ? KyrBaseUnknown_var(members[position - 1].get())
                                     : KyrBaseUnknown_var(system.get()));
        KyrListValKyrBaseUnknown_var expected = boundary;
        if (c.appended) expected.Append(KyrBaseUnknown_var(system.get()));
        // The first member and the third look at the system the same way.
        for (int asked : {0, 1}) {
            // Each asked member starts again from the unextended boundary. With the list of the
            // previous call, the third member would find the system already there and the check
            // would prove nothing about it.
            KyrListValKyrBaseUnknown_var trial = boundary;
            // The index asked * 2 turns 0 and 1 into members[0] and members[2], the first and the
            // third member.
            EXPECT_EQ(
                S_OK,
                Hooks(members[asked * 2])->DoPostProcessBoundaryExtract(trial, nullptr, KyrFormat::Get(c.format), 0));
            EXPECT_TRUE(SameList(expected, trial)) << Describe(trial);
        }
    }
    EXPECT_TRUE(Checks().empty());
}

// Two limits of the rule about members from the second on. With a single member there is no second
// one to look for, and this empty condition must not count as met. With an empty member list the
// system stays out although both its members are in the boundary.
TEST_F(DimensionCCP, ASystemOfOneMemberOrOneThatListsNoneOfItsMembersIsNotTakenAlong) {
    std::vector<KyrISpecObject_var> members;
    KyrISpecObject_var single = MakeSystem(1, members);
    KyrListValKyrBaseUnknown_var boundary = {KyrBaseUnknown_var(members[0].get())};
    EXPECT_EQ(S_OK,
              Hooks(members[0])->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrPrtCont"), 0));
    // Still the one member the boundary began with.
    EXPECT_EQ(1, boundary.Size());

    std::vector<KyrISpecObject_var> others;
    // The false argument aggregates the two members under the system without entering them in its
    // member list.
    KyrISpecObject_var unlisted = MakeSystem(2, others, false);
    KyrListValKyrBaseUnknown_var both = {KyrBaseUnknown_var(others[0].get()), KyrBaseUnknown_var(others[1].get())};
    EXPECT_EQ(S_OK, Hooks(others[1])->DoPostProcessBoundaryExtract(both, nullptr, KyrFormat::Get("KyrPrtCont"), 0));
    EXPECT_EQ(2, both.Size());
    EXPECT_TRUE(Checks().empty());
}

// The hook runs the completion shared by annotations before its own steps. The first half shows
// what that completion adds from the pointed elements, the second that its failure code comes back
// unchanged.
TEST_F(DimensionCCP, TheCommonCompletionRunsFirstAndItsFailureIsAnswered) {
    ccp::PointedElements* pointed = Pointed(dimension.feature);
    ASSERT_NE(nullptr, pointed);
    KyrBaseUnknown_var connector = KyrAdopt<KyrBaseUnknown>(new ccp::DrwConnector);
    KyrBaseUnknown_var geometry = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    // The geometry stands in both lists and the connector in the first alone. The boundary ends up
    // with each of them once, the connector ahead of the geometry.
    pointed->first = {geometry, connector};
    pointed->second = {geometry};
    KyrListValKyrBaseUnknown_var boundary;
    EXPECT_EQ(
        S_OK,
        Hooks(dimension.feature)->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrPrtCont"), 0));
    EXPECT_TRUE(SameList(KyrListValKyrBaseUnknown_var({connector, geometry}), boundary));

    // A dimension without pointed elements: the common completion's report and answer, nothing added.
    KyrISpecObject_var bare = DimensionBuilder::NewDimension(drawing).feature;
    // From here on the element interface of a dimension converts to null, so the common completion
    // finds no pointed elements to work from.
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwElement, [] { return static_cast<KyrBaseUnknown*>(new ccp::Geometry); },
        [](KyrBaseUnknown*) -> void* { return nullptr; }, true);
    // One entry is put in beforehand, so the size check below shows that the failing call neither
    // added nor removed anything.
    KyrListValKyrBaseUnknown_var untouched = {geometry};
    EXPECT_EQ(E_UNEXPECTED,
              Hooks(bare)->DoPostProcessBoundaryExtract(untouched, nullptr, KyrFormat::Get("KyrPrtCont"), 0));
    EXPECT_EQ(1, untouched.Size());
    // The source named here is the common adapter, which shows that the report was raised there
    // and that the dimension's own hook added none.
    EXPECT_EQ((std::vector<CheckReport>{
                  {"ON POINTER ", "NULL handler", "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnotationCCPAdapter"}}),
              Checks());
}

// Two conditions have to hold together: the line is foreshortened and its begin point refers to a
// connector. The last case keeps the connector reference on a plain line, and the connector is
// then not taken along.
TEST_F(DimensionCCP, AForeshortenedLineTakesTheConnectorOfItsBeginPointAlongButNotA2DLine) {
    KyrISpecObject_var connector = drawing.MakeFeature("DrwConnector");
    KyrISpecObject_var line2D = drawing.MakeFeature("2DLine");
    struct Case {
        bool foreshortened;
        int reference;  // 0 none, 1 a connector, 2 a 2D line
        bool appended;
    };
    const Case cases[] = {{true, 1, true}, {true, 2, false}, {true, 0, false}, {false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.foreshortened) + " reference " + std::to_string(c.reference));
        // The dimension is shared by all cases, so both the flag and the stored reference are
        // written anew each time.
        ASSERT_EQ(S_OK, LineOf(dimension)->SetForeshorten(c.foreshortened ? 1 : 0));
        KyrBaseUnknown* reference = c.reference == 1   ? static_cast<KyrBaseUnknown*>(connector.get())
                                    : c.reference == 2 ? static_cast<KyrBaseUnknown*>(line2D.get())
                                                       : nullptr;
        // The stored reference is written straight, so that the connector stays alive between the cases.
        KyrISpecAttrKey* key = access->GetAttrKey("DrwDimensionFSBeginingPointRef");
        ASSERT_NE(nullptr, key);
        if (reference)
            ASSERT_EQ(S_OK, access->SetSpecObject(key, KyrISpecObject_var(reference).get()));
        else
            access->UnsetAttributeValue(key);
        // The boundary starts empty and the dimension has no pointed elements set, so anything
        // found in it afterwards comes from the begin point.
        KyrListValKyrBaseUnknown_var boundary;
        EXPECT_EQ(
            S_OK,
            Hooks(dimension.feature)->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrPrtCont"), 0));
        KyrListValKyrBaseUnknown_var expected;
        if (c.appended) expected.Append(KyrBaseUnknown_var(connector.get()));
        EXPECT_TRUE(SameList(expected, boundary)) << Describe(boundary);
    }
    EXPECT_TRUE(Checks().empty());
}

// The mark depends on the exact format name. KyrDrwTlvCont, with the two parts of the name
// swapped, leaves the dimension unmarked just as the other formats do.
TEST_F(DimensionCCP, APasteFromThe2DLayoutMarksTheDimensionAndNoOtherFormatDoes) {
    KyrSpecOwnerStandIn::Attach("DrwDimension");
    for (const char* format : {"KyrTlvDrwCont", "KyrPrtCont", "KyrWqsDrwCont", "KyrDrwTlvCont"}) {
        SCOPED_TRACE(format);
        KyrISpecObject_var pasted = DimensionBuilder::NewDimension(drawing).feature;
        // A known text is written first, so an owner left alone can be told from one that was
        // overwritten: it still reads Before.
        KyrSpecOwnerStandIn::Of(pasted) = KyrUnicodeString("Before");
        KyrBaseUnknown_Associations associations;
        // The association goes from the source to the pasted dimension, which is how the hook
        // finds the source of what it updates.
        associations.Associate(dimension.feature, pasted);
        EXPECT_EQ(S_OK, Hooks(pasted)->DoPostProcessUpdate(associations, KyrFormat::Get(format), nullptr, 0));
        const bool marked = std::string(format) == "KyrTlvDrwCont";
        EXPECT_EQ(marked ? "AnnotFromWqsView" : "Before", std::string(KyrSpecOwnerStandIn::Of(pasted).ConvertToChar()));
        EXPECT_EQ(marked ? 1 : 0, KyrDrwDim3D2DCCPServices::HasTlvDRWStatus(KyrIOwner_var(pasted.get())));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionCCP, TheUpdateRunsNoneOfTheCommonUpdate) {
    KyrISpecObject_var pasted = DimensionBuilder::NewDimension(drawing).feature;
    KyrBaseUnknown_Associations associations;
    associations.Associate(dimension.feature, pasted);
    // Attached before the update and read after it. The double records the mode of every isolation
    // asked of it, so an empty record means that none was requested.
    ccp::Attach<KyrIAnnIsolate, ccp::Isolation>("DrwDimension", true);
    // Mode 0 and the 2D-layout format: the common update would isolate, connect, announce and subscribe.
    EXPECT_EQ(S_OK, Hooks(pasted)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrTlvDrwCont"), nullptr, 0));
    auto* isolation = ccp::Double<KyrIAnnIsolate, ccp::Isolation>(pasted);
    ASSERT_NE(nullptr, isolation);
    EXPECT_TRUE(isolation->modes.empty());
    // The log may hold other objects for these operations, so the check is that the pasted
    // dimension is not among them, not that the log is empty.
    for (const char* operation : {"ConnectME", "Create"})
        for (KyrBaseUnknown* dispatched : KyrAnnModelToolbox::DispatchedFor(operation))
            EXPECT_NE(pasted->GetImpl(), dispatched) << operation;
    // Without a source and without the owner interface the update still answers S_OK.
    EXPECT_TRUE(Checks().empty() || Checks().front().source != kSource);
}

// Both refusals answer E_UNEXPECTED but report differently: a missing format gives a pointer check
// with an empty message, a missing dimension the null handler report.
TEST_F(DimensionCCP, AnUpdateWithoutFormatOrWithoutDimensionIsRefused) {
    KyrBaseUnknown_Associations associations;
    EXPECT_EQ(E_UNEXPECTED, Hooks(dimension.feature)->DoPostProcessUpdate(associations, nullptr, nullptr, 0));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
    // The second half compares the whole list, so the report of the first call has to go.
    ClearChecks();

    // The extension asked on a feature that is no dimension.
    KyrEDrwDimensionCCP loose;
    // This object was built on its own and extends no feature, so it finds no dimension behind it.
    // The format is valid here, which leaves the missing dimension as the reason for the refusal.
    EXPECT_EQ(E_UNEXPECTED, loose.DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    EXPECT_EQ(std::vector<CheckReport>{kNullHandler}, Checks());
}

// The reference is cut when the line is foreshortened and the paste's associations do not list
// what the begin point refers to. A reference pasted along is kept, and so is that of a plain
// line.
TEST_F(DimensionCCP, ABeginPointReferenceLeftBehindIsCutFromThePastedLineAndOnePastedAlongStays) {
    struct Case {
        int reference;  // 1 a 2D line, 2 a connector
        bool pastedAlong;
        bool foreshortened;
        bool ownConnector;  // the pasted dimension holds a connector of its own that the paste does not list
        bool cut;
    };
    // In the last case the pasted dimension holds a connector that the associations do not know.
    // It is cut like a reference left behind, so a pointer to a different object than the source's
    // is not enough to keep it.
    const Case cases[] = {{1, false, true, false, true}, {1, true, true, false, false},   {2, false, true, false, true},
                          {2, true, true, false, false}, {1, false, false, false, false}, {2, false, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reference) + (c.pastedAlong ? " pasted along" : " left") +
                     (c.foreshortened ? "" : " plain line") + (c.ownConnector ? " own connector" : ""));
        // Every case gets a new pair of dimensions and new references, because an update can cut a
        // reference and remove a connector for good.
        TestDimension source = DimensionBuilder::NewDimension(drawing);
        TestDimension pasted = DimensionBuilder::NewDimension(drawing);
        for (const TestDimension* of : {&source, &pasted})
            ASSERT_EQ(S_OK, LineOf(*of)->SetForeshorten(c.foreshortened ? 1 : 0));
        const char* type = c.reference == 1 ? "2DLine" : "DrwConnector";
        KyrISpecObject_var reference = drawing.MakeFeature(type);
        KyrISpecObject_var copy = drawing.MakeFeature(type);
        ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(source.feature, reference));
        // The paste keeps the link to a reference left behind, and points to the copy of one pasted along.
        const bool holdsCopy = c.pastedAlong || c.ownConnector;
        // The pasted line points to the copy in the cases pasted along and own connector,
        // otherwise to the very object the source refers to.
        ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(
                            pasted.feature, holdsCopy ? copy.get() : reference.get()));
        // Both follow their references.
        for (const TestDimension* of : {&source, &pasted})
            ASSERT_EQ(S_OK, KyrIDrwSubscriber_var(of->feature.get())->Subscribe());
        KyrBaseUnknown_Associations associations;
        associations.Associate(source.feature, pasted.feature);
        // This entry is the whole difference between a copy pasted along and a connector of the
        // dimension's own: in both cases the line points to the copy.
        if (c.pastedAlong) associations.Associate(reference, copy);
        // Drops what the preparation may have reported, so the empty list expected at the end
        // speaks for the update alone.
        ClearChecks();

        EXPECT_EQ(S_OK,
                  Hooks(pasted.feature)->DoPostProcessUpdate(associations, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
        KyrBaseUnknown_var kept = ReferenceOf(pasted.feature);
        if (c.cut)
            EXPECT_EQ(nullptr, kept.get());
        else
            EXPECT_TRUE(KyrOmxAreCOMEqual(kept, holdsCopy ? copy.get() : reference.get()));
        // Whatever the pasted line lets go of, the source keeps its own reference, alive.
        EXPECT_TRUE(KyrOmxAreCOMEqual(ReferenceOf(source.feature), reference));
        // A cut on the pasted line must let go of the shared reference without deleting it, since
        // the source still depends on it.
        EXPECT_FALSE(KyrSpecObject::FromComponent(reference.get())->IsRemoved());
        // A connector of the pasted dimension's own goes with the cut, as any replaced connector of a dimension.
        EXPECT_EQ(c.ownConnector, KyrSpecObject::FromComponent(copy.get())->IsRemoved());
        EXPECT_TRUE(Checks().empty());
    }
}

// Unlike a missing format or a missing dimension, a missing source does not fail the update: it is
// reported once and S_OK is answered.
TEST_F(DimensionCCP, APastedForeshortenedDimensionWithoutSourceIsReportedAndStillAnswersSuccess) {
    // Foreshortened on purpose, since a plain line keeps its begin-point reference whether or not
    // it was pasted along.
    ASSERT_EQ(S_OK, LineOf(dimension)->SetForeshorten(1));
    KyrBaseUnknown_Associations none;
    EXPECT_EQ(S_OK, Hooks(dimension.feature)->DoPostProcessUpdate(none, KyrFormat::Get("KyrPrtCont"), nullptr, 0));
    EXPECT_EQ(std::vector<CheckReport>{kNullHandler}, Checks());
}

TEST_F(DimensionCCP, TheIsolationIsTheDimensionsOwn) {
    // The paste's isolation is the dimension's own: this dimension, made from a generated one (creation type
    // 0), is handed on to its annotation isolation, which makes it a free-standing dimension (creation type 5).
    KyrIDrwDimDimensionMdl_var model(dimension.feature.get());
    ASSERT_TRUE(model);
    // Sets a starting value that differs from the expected 5, so that the check below can pass
    // only if the isolation changed it.
    model->SetCreationType(0);
    Hooks(dimension.feature)->DoIsolate();
    EXPECT_EQ(5, model->GetCreationType());
}

// Reading the mark is an exact comparison of the whole owner text: a trailing blank, another
// letter case, a missing last letter or an extra first letter each make it unmarked.
TEST_F(DimensionCCP, TheLayoutMarkIsReadExactlyAndANullOwnerIsReported) {
    KyrSpecOwnerStandIn::Attach("DrwDimension");
    KyrIOwner_var owner(dimension.feature.get());
    ASSERT_TRUE(owner != nullptr);
    struct Case {
        const char* text;
        unsigned char marked;
    };
    const Case cases[] = {{"AnnotFromWqsView", 1},  {"", 0},
                          {"AnnotFromWqsView ", 0}, {"annotfromwqsview", 0},
                          {"AnnotFromWqsVie", 0},   {"xAnnotFromWqsView", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KyrSpecOwnerStandIn::Of(dimension.feature) = KyrUnicodeString(c.text);
        EXPECT_EQ(c.marked, KyrDrwDim3D2DCCPServices::HasTlvDRWStatus(owner));
    }
    // The last case left an unmarked text in the owner, so the status read next is 1 because of
    // this call.
    KyrDrwDim3D2DCCPServices::SetTlvDRWStatus(owner);
    EXPECT_EQ(1, KyrDrwDim3D2DCCPServices::HasTlvDRWStatus(owner));
    EXPECT_TRUE(Checks().empty());

    const CheckReport nullOwner{"ON POINTER ", "NULL handler",
                                "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDim3D2DCCPServices"};
    // A null owner counts as unmarked when read and is ignored when written, and each of the two
    // calls leaves one report.
    EXPECT_EQ(0, KyrDrwDim3D2DCCPServices::HasTlvDRWStatus(nullptr));
    KyrDrwDim3D2DCCPServices::SetTlvDRWStatus(nullptr);
    EXPECT_EQ((std::vector<CheckReport>{nullOwner, nullOwner}), Checks());
}
