// The copy and paste of dimension systems: a system travels only when each member can be copied, what its members
// take along goes to the head of the boundary, a part copy takes every member, and a pasted system is left as it
// is.
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimSystemCCP.h"
#include "KyrICutAndPastable.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"
#include "KyrSpecObject.h"
#include "ObjectCCP_SPEC.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimensionContracts.h"
#include "DimensionBuilder.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimSystemCCP";

class OpenSystemCCP : public KyrDrwDimSystemCCP {
public:
    using KyrDrwDimSystemCCP::DoIsolate;
    using KyrDrwDimSystemCCP::GetObjectsToExtract;
};

// How the refusing member behaves: 0 its boundary answers nothing added, 1 it adds an element but not itself.
int g_refusal = 0;
class RefusingMember : public ObjectCCP_SPEC {
public:
    int BoundaryExtract(KyrListValKyrBaseUnknown_var& boundary, const KyrListValKyrBaseUnknown_var*,
                        const KyrFormat*) override {
        if (g_refusal == 0) return 0;
        boundary.Append(KyrAdopt<KyrBaseUnknown>(new ccp::Geometry));
        return 1;
    }
};

bool SameList(const KyrListValKyrBaseUnknown_var& expected, const KyrListValKyrBaseUnknown_var& actual) {
    if (expected.Size() != actual.Size()) return false;
    for (int i = 1; i <= expected.Size(); ++i)
        if (!KyrOmxAreCOMEqual(expected[i], actual[i])) return false;
    return true;
}
}  // namespace

class DimSystemCCP : public VelmoraTest {
protected:
    void SetUp() override {
        AttachDimensionContracts();
        ccp::Attach<KyrIDrwElement, ccp::PointedElements>("DrwDimension", true);  // in place of the paste adapter
        ccp::Attach<KyrICutAndPastable, RefusingMember>("CCPRefusingMember");
        system = drawing.Instanciate("DrwDimSystem");
        ASSERT_TRUE(system);
        for (int i = 0; i < 3; ++i) {
            TestDimension member = DimensionBuilder::NewDimension(drawing, false);
            members.push_back(member.feature);
        }
        // Each member points at a connector and a piece of geometry of its own; the second shares its connector
        // with the first.
        for (int i = 0; i < 3; ++i) {
            connectors.push_back(KyrAdopt<KyrBaseUnknown>(new ccp::DrwConnector));
            geometries.push_back(KyrAdopt<KyrBaseUnknown>(new ccp::Geometry));
        }
        connectors[1] = connectors[0];
        for (int i = 0; i < 3; ++i) {
            ccp::PointedElements* pointed = ccp::Double<KyrIDrwElement, ccp::PointedElements>(members[i]);
            ASSERT_NE(nullptr, pointed);
            pointed->first = {geometries[i], connectors[i]};
            pointed->second = {geometries[i]};
        }
        ClearChecks();
    }
    void TearDown() override {
        members.clear();
        system = nullptr;
        VelmoraTest::TearDown();
    }
    // The system's member list made of these, in order (none: no list at all).
    void Answer(const std::vector<KyrISpecObject_var>& listed) {
        KyrISpecAttrAccess_var access(system.get());
        KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
        access->UnsetAttributeValue(list);
        for (const auto& member : listed) {
            // A component joins a list only without another father.
            if (KyrSpecObject* held = KyrSpecObject::FromComponent(member.get())) held->LeaveFather();
            ASSERT_EQ(S_OK, access->SetSpecObject(list, member.get(), 0));
        }
    }
    OpenSystemCCP* Hooks() {
        KyrICutAndPastable_var pastable(system.get());
        return static_cast<OpenSystemCCP*>(dynamic_cast<KyrDrwDimSystemCCP*>(pastable.get()));
    }
    KyrBaseUnknown_var Of(const KyrISpecObject_var& feature) { return KyrBaseUnknown_var(feature.get()); }

    TestDrawing drawing;
    KyrISpecObject_var system;
    std::vector<KyrISpecObject_var> members;
    std::vector<KyrBaseUnknown_var> connectors, geometries;
};

TEST_F(DimSystemCCP, ThreeRealMembersPutWhatTheyTakeAlongAtTheHeadTheLastFirst) {
    Answer(members);
    KyrBaseUnknown_var other = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    KyrListValKyrBaseUnknown_var boundary = {other, Of(system)};
    EXPECT_EQ(S_OK, Hooks()->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrDrwTlvCont"), 0));
    // Each member adds itself, its connector and its geometry (twice: from both lists) on its trial; the members
    // stay out, the rest goes to the head in reverse, and the repeats go.
    KyrListValKyrBaseUnknown_var expected = {geometries[2], connectors[2], geometries[1], connectors[1],
                                             geometries[0], other,         Of(system)};
    EXPECT_TRUE(SameList(expected, boundary));
    EXPECT_TRUE(Checks().empty());

    // Through the host's protocol the system comes first and its members are not added.
    KyrListValKyrBaseUnknown_var fresh;
    EXPECT_GT(KyrICutAndPastable_var(system.get())->BoundaryExtract(fresh, nullptr, KyrFormat::Get("KyrDrwTlvCont")),
              0);
    KyrListValKyrBaseUnknown_var protocol = {geometries[2], connectors[2], geometries[1],
                                             connectors[1], geometries[0], Of(system)};
    EXPECT_TRUE(SameList(protocol, fresh));
}

TEST_F(DimSystemCCP, AMemberThatRefusesExtractionTakesTheSystemOutAndLeavesTheRest) {
    KyrISpecObject_var refusing = drawing.MakeFeature("CCPRefusingMember", nullptr, false);
    KyrBaseUnknown_var other = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    for (int refusal : {0, 1}) {
        for (int position : {1, 2, 4}) {
            SCOPED_TRACE("refusal " + std::to_string(refusal) + " at " + std::to_string(position));
            g_refusal = refusal;
            std::vector<KyrISpecObject_var> listed = members;
            listed.insert(listed.begin() + (position - 1), refusing);
            Answer(listed);
            KyrListValKyrBaseUnknown_var boundary = {other, Of(system), other};
            EXPECT_EQ(S_OK,
                      Hooks()->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrDrwTlvCont"), 0));
            // Only the system goes; the repeated entry stays, nothing is put at the head.
            EXPECT_TRUE(SameList(KyrListValKyrBaseUnknown_var({other, other}), boundary));
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemCCP, MembersWithoutCopyAndPasteAreSkippedAndNoListingOnlyDropsRepeats) {
    KyrISpecObject_var plain = drawing.MakeFeature("CCPPlainMember", nullptr, false);
    Answer({plain, members[2]});
    KyrListValKyrBaseUnknown_var boundary = {Of(system)};
    EXPECT_EQ(S_OK, Hooks()->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrDrwTlvCont"), 0));
    EXPECT_TRUE(SameList(KyrListValKyrBaseUnknown_var({geometries[2], connectors[2], Of(system)}), boundary));

    KyrBaseUnknown_var other = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    {
        // A system listing nothing.
        Answer({});
        KyrListValKyrBaseUnknown_var repeated = {other, Of(system), other, Of(system)};
        EXPECT_EQ(S_OK, Hooks()->DoPostProcessBoundaryExtract(repeated, nullptr, KyrFormat::Get("KyrDrwTlvCont"), 0));
        EXPECT_TRUE(SameList(KyrListValKyrBaseUnknown_var({other, Of(system)}), repeated));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemCCP, APartCopyTakesEveryMemberInOrder) {
    Answer(members);
    KyrBaseUnknown_var other = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    KyrListValKyrBaseUnknown_var further = {other};
    EXPECT_EQ(S_OK, Hooks()->GetObjectsToExtract(further, KyrFormat::Get("KyrPrtCont")));
    EXPECT_TRUE(
        SameList(KyrListValKyrBaseUnknown_var({other, Of(members[0]), Of(members[1]), Of(members[2])}), further));
    for (const char* format : {"KyrDrwTlvCont", "KyrTlvDrwCont", "KyrWqsDrwCont"}) {
        KyrListValKyrBaseUnknown_var none;
        EXPECT_EQ(S_FALSE, Hooks()->GetObjectsToExtract(none, KyrFormat::Get(format))) << format;
        EXPECT_EQ(0, none.Size());
    }
    // A system listing nothing adds nothing.
    Answer({});
    KyrListValKyrBaseUnknown_var nothing;
    EXPECT_EQ(S_OK, Hooks()->GetObjectsToExtract(nothing, KyrFormat::Get("KyrPrtCont")));
    EXPECT_EQ(0, nothing.Size());
    EXPECT_TRUE(Checks().empty());

    KyrListValKyrBaseUnknown_var unformatted;
    EXPECT_EQ(E_UNEXPECTED, Hooks()->GetObjectsToExtract(unformatted, nullptr));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
}

TEST_F(DimSystemCCP, APastedSystemIsLeftAsItIs) {
    KyrISpecAttrAccess_var access(system.get());
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt();
    KyrBaseUnknown_var element = KyrAdopt<KyrBaseUnknown>(new ccp::Geometry);
    ASSERT_EQ(S_OK, access->SetLink(key, element));
    KyrBaseUnknown_Associations associations;
    for (const char* format : {"KyrPrtCont", "KyrTlvDrwCont"})
        EXPECT_EQ(S_OK, Hooks()->DoPostProcessUpdate(associations, KyrFormat::Get(format), nullptr, 0));
    EXPECT_EQ(1, KyrICutAndPastable_var(system.get())->Update(associations, KyrFormat::Get("KyrPrtCont"), nullptr));
    EXPECT_TRUE(access->IsValuated(key));
    for (const char* operation : {"ConnectME", "Create"})
        for (KyrBaseUnknown* dispatched : KyrAnnModelToolbox::DispatchedFor(operation))
            EXPECT_NE(system->GetImpl(), dispatched) << operation;
    EXPECT_EQ(S_OK, Hooks()->DoIsolate());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemCCP, ASystemThatIsNoSystemIsABrokenInvariant) {
    // The extension made over a feature that answers no system interface.
    KyrISpecObject_var notASystem = drawing.MakeFeature("CCPPlainMember");
    ccp::Attach<KyrICutAndPastable, KyrDrwDimSystemCCP>("CCPPlainMember");
    KyrICutAndPastable_var pastable(notASystem.get());
    auto* hooks = dynamic_cast<KyrDrwDimSystemCCP*>(pastable.get());
    ASSERT_NE(nullptr, hooks);
    KyrListValKyrBaseUnknown_var boundary = {Of(notASystem)};
    EXPECT_EQ(E_UNEXPECTED, hooks->DoPostProcessBoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrPrtCont"), 0));
    EXPECT_EQ(1, boundary.Size());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "AssertionFailed:NULL_var!=sys", kSource}}), Checks());
}

TEST_F(DimSystemCCP, APartCopyThroughTheHostsProtocolTakesTheMembersAfterTheSystem) {
    Answer(members);
    KyrListValKyrBaseUnknown_var boundary;
    EXPECT_GT(KyrICutAndPastable_var(system.get())->BoundaryExtract(boundary, nullptr, KyrFormat::Get("KyrPrtCont")),
              0);
    // The system, its members from the objects to extract, and at the head what the members point at.
    KyrListValKyrBaseUnknown_var expected = {geometries[2],  connectors[2],  geometries[1],
                                             connectors[0],  geometries[0],  Of(system),
                                             Of(members[0]), Of(members[1]), Of(members[2])};
    EXPECT_TRUE(SameList(expected, boundary));
    EXPECT_TRUE(Checks().empty());
}
