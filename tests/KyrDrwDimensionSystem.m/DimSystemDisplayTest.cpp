// The display of a dimension system: the bag of its members' own representations, a member's change replacing
// only its child, a deletion removing it, dittos registered per member, visual-property and show changes reaching
// each member, and picks of the system as a whole or through a member under "DrwPrefDimSystemSel".
#include <algorithm>

#include "DimSystemMembersFixture.h"
#include "KyrAnnSelectionHelper.h"
#include "KyrDelete.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwDimSystemRep.h"
#include "KyrExtIVisu.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIDftDittoVisu.h"
#include "KyrModify.h"
#include "KyrModifyShowAttribut.h"
#include "KyrModifyVisProperties.h"
#include "KyrSysSettingRepository.h"
#include "KyrVisManager.h"
#include "contracts/TestModelEvents.h"

namespace {
// Checks are compared as whole reports, source text included, so this has to match the reported
// path exactly.
const char* const kSource = "Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDimSystemVisu";

// Wires a system's display to its model events: a change sent by a member reaches the system,
// whose dispatcher calls the callback set up here, which passes the notification to ModifyRep.
// Tests either send through that chain and read the answers in handled, or call ModifyRep
// themselves, which leaves handled untouched.
class DimSystemDisplay : public DimSystemMembersFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, TestModelEvents::Attach("DrwDimension"));
        DimSystemMembersFixture::SetUp();
        visu = Visu(system.get());
        ASSERT_NE(nullptr, visu);
        // As the host's visualisation does: what the system's model events send reaches its display, and the
        // system follows its members' events.
        KyrIModelEvents_var events(system.get());
        KyrNotificationDispatcher* dispatcher = events->GetDispatcher();
        AddCallback(
            &visu, dispatcher, dispatcher->GetConnexion(),
            [this](KyrCallbackEvent, void*, KyrNotification* n, KyrSubscriberData, KyrCallback) {
                handled.push_back(visu->ModifyRep(n));
            },
            nullptr);
        // The callback hears only the system's dispatcher; without these connections a change sent
        // by a member would not get there.
        for (const KyrISpecObject_var& member : members) ASSERT_EQ(S_OK, events->ConnectTo(member.get()));
    }
    // Null when the object has no such interface or when another class implements it. The local
    // handle is released on return, so the raw pointer does not keep the display alive.
    static KyrExtIVisu* Visu(KyrBaseUnknown* object) {
        KyrI2DGeoVisu_var geo(object);
        return dynamic_cast<KyrExtIVisu*>(geo.get());
    }
    KyrRep* MemberRep(int i) const { return Visu(Member(i))->GetRep(); }
    KyrDrwDimSystemRep* SystemRep() { return dynamic_cast<KyrDrwDimSystemRep*>(visu->GiveRep()); }
    static std::vector<KyrRep*> Children(Kyr2DBagRep* bag) { return bag->GetChildren(); }
    // Compares addresses only and does not dereference rep, so it can be asked about a
    // representation that has already been freed.
    static bool Holds(Kyr2DBagRep* bag, KyrRep* rep) {
        const std::vector<KyrRep*>& children = bag->GetChildren();
        return std::find(children.begin(), children.end(), rep) != children.end();
    }

    KyrExtIVisu* visu = nullptr;
    // The answers of ModifyRep, one per notification dispatched by the system, in order of
    // arrival.
    std::vector<int> handled;
};
}  // namespace

TEST_F(DimSystemDisplay, TheSystemIsDrawnAsItsMembersOwnRepresentations) {
    KyrDrwDimSystemRep* rep = SystemRep();
    ASSERT_NE(nullptr, rep);
    ASSERT_EQ(3u, rep->GetChildren().size());
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(nullptr, MemberRep(i));
        // The children follow the order of the members, so the same index serves both lists.
        EXPECT_EQ(MemberRep(i), rep->GetChildren()[static_cast<size_t>(i)]);
    }
    // Not registered by the plain build.
    KyrRep* registered = nullptr;
    EXPECT_EQ(E_FAIL, rep->GetMemberRep(Member(0), registered));
}

TEST_F(DimSystemDisplay, AMemberChangeReplacesOnlyItsChildAndADeletionRemovesIt) {
    KyrDrwDimSystemRep* rep = SystemRep();
    ASSERT_NE(nullptr, rep);
    KyrRep* first = MemberRep(0);
    KyrRep* third = MemberRep(2);
    KyrRep* before = MemberRep(1);
    // Held, so that the new representation cannot take its place in memory.
    before->AddRef();
    auto moved = KyrAdopt(new KyrModify(Member(1), 1));
    // The member sends a plain KyrModify; the 1 recorded in handled shows that it arrived at the
    // system's display as a change that display handles.
    EXPECT_EQ(1, TestModelEvents::Send(Member(1), moved.get()));
    EXPECT_EQ((std::vector<int>{1}), handled);
    KyrRep* after = MemberRep(1);
    ASSERT_NE(nullptr, after);
    EXPECT_NE(before, after);
    EXPECT_FALSE(Holds(rep, before));
    // The one reference left is the test's own, so both the bag and the member's display have let
    // go of the old representation.
    EXPECT_EQ(1, before->GetReferenceCount());
    before->Release();
    EXPECT_EQ(3u, rep->GetChildren().size());
    EXPECT_TRUE(Holds(rep, first));
    EXPECT_TRUE(Holds(rep, third));
    EXPECT_TRUE(Holds(rep, after));

    // The child removal of the system tells the display; the member's child goes and nothing is added.
    KyrISpecObject_var removed = members[2];
    ASSERT_EQ(S_OK, system->Remove(removed.get()));
    EXPECT_EQ((std::vector<int>{1, 1}), handled);
    EXPECT_EQ(2u, rep->GetChildren().size());
    EXPECT_FALSE(Holds(rep, third));
    EXPECT_TRUE(Holds(rep, first));
    EXPECT_TRUE(Holds(rep, after));
    // The removed dimension's own removal reports what it reports; the system's display reports nothing.
    for (const CheckReport& check : Checks())
        EXPECT_EQ(std::string::npos, check.source.find("KyrDrwDimensionSystem.m")) << check;
}

TEST_F(DimSystemDisplay, NotificationsItDoesNotHandleGoToTheBase) {
    struct Row {
        const char* name;
        KyrNotification* notification;  // taken over
        int answer;
        int baseCalls;
    };
    const Row rows[] = {
        {"null", nullptr, 0, 0},
        {"system child without a child", new KyrModifySystemChild(system->GetImpl(), nullptr), 0, 1},
        {"a plain modification", new KyrModify(Member(0), 1), 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrSmartPtr<KyrNotification> held = KyrAdopt(row.notification);
        // The base's counter keeps running from row to row, so only the difference across the call
        // tells whether the base was reached. Null is answered 0 without reaching it.
        const int base = visu->BaseModifyCount();
        EXPECT_EQ(row.answer, visu->ModifyRep(held.get()));
        EXPECT_EQ(row.baseCalls, visu->BaseModifyCount() - base);
    }
    // A member change on a representation that is no system's: handled, nothing replaced.
    visu->SetRep(Kyr2DRep::CreateRep());
    KyrRep* before = MemberRep(0);
    // The deletion is declared before the change that points to it, so it is destroyed after it.
    KyrDelete deleted(Member(0));
    KyrModifySystemChild change(system->GetImpl(), &deleted);
    EXPECT_EQ(1, visu->ModifyRep(&change));
    EXPECT_EQ(before, MemberRep(0));
}

TEST_F(DimSystemDisplay, ColourAndShowChangesReachEveryMember) {
    // The records are static and would otherwise still hold changes from earlier calls, which
    // would upset the exact counts of three below.
    KyrDibVisuEventsToolbox::ClearRecords();
    KyrVisPropertiesValues red;
    red.SetColor(255, 0, 0, 255);
    auto colour = KyrAdopt(new KyrModifyVisProperties(system->GetImpl(), 2, KyrVisPropertyType(0), red));
    const int base = visu->BaseModifyCount();
    // Unlike a member change, a colour change answers 0 and also goes to the base, after or before
    // being passed to the three members.
    EXPECT_EQ(0, visu->ModifyRep(colour.get()));
    EXPECT_EQ(1, visu->BaseModifyCount() - base);
    const auto& changes = KyrDibVisuEventsToolbox::VisPropertiesChanges();
    ASSERT_EQ(3u, changes.size());
    for (int i = 0; i < 3; ++i) {
        const auto& change = changes[static_cast<size_t>(i)];
        EXPECT_EQ(Member(i), change.object);
        // The kind 2 and type 0 are those given to the system's notification, passed on unchanged;
        // only the object differs from member to member.
        EXPECT_EQ(2, change.kind);
        EXPECT_EQ(0, change.type);
        EXPECT_EQ(red.GetColor(), change.values.GetColor());
    }

    auto show = KyrAdopt(new KyrModifyShowAttribut(system->GetImpl(), 0, 1, 1));
    EXPECT_EQ(0, visu->ModifyRep(show.get()));
    const auto& notified = KyrDibVisuEventsToolbox::NotifiedNotifications();
    ASSERT_EQ(3u, notified.size());
    for (int i = 0; i < 3; ++i) {
        auto* memberShow = dynamic_cast<KyrModifyShowAttribut*>(notified[static_cast<size_t>(i)].get());
        ASSERT_NE(nullptr, memberShow);
        // A member gets a notification that names itself, not the system's own one forwarded,
        // while the show, forced writing and undo values are kept.
        EXPECT_EQ(Member(i), memberShow->GetObject());
        EXPECT_EQ(Member(i), KyrDibVisuEventsToolbox::Notified()[static_cast<size_t>(i)].first);
        EXPECT_EQ(0, memberShow->GetShowAttribut());
        EXPECT_EQ(1, memberShow->GetForcedWriting());
        EXPECT_EQ(1, memberShow->GetUndoFlag());
    }
}

TEST_F(DimSystemDisplay, ADittoRegistersEachMembersRepresentationAndReplacesExactlyIt) {
    KyrIDftDittoVisu_var ditto(system.get());
    ASSERT_TRUE(ditto);
    // This representation is separate from the one the display holds, and the test destroys it at
    // the end.
    auto* rep = dynamic_cast<KyrDrwDimSystemRep*>(ditto->BuildDittoRep(nullptr, nullptr, -1));
    ASSERT_NE(nullptr, rep);
    ASSERT_EQ(3u, rep->GetChildren().size());
    std::vector<KyrRep*> registered(3, nullptr);
    for (int i = 0; i < 3; ++i) {
        // Unlike the plain build, the ditto build fills the tables both ways: from member to
        // representation here, and from representation back to member below.
        ASSERT_EQ(S_OK, rep->GetMemberRep(Member(i), registered[static_cast<size_t>(i)]));
        EXPECT_EQ(rep->GetChildren()[static_cast<size_t>(i)], registered[static_cast<size_t>(i)]);
        KyrBaseUnknown* member = nullptr;
        ASSERT_EQ(S_OK, rep->QueryMemberObject(registered[static_cast<size_t>(i)], IID_KyrBaseUnknown,
                                               reinterpret_cast<void**>(&member)));
        EXPECT_EQ(Member(i), member->GetImpl());
        // QueryMemberObject hands out a reference, which has to be given back.
        member->Release();
    }

    auto moved = KyrAdopt(new KyrModify(Member(1), 1));
    // The change is wrapped by hand because UpdateMemberRep is called directly here, without the
    // dispatcher. The bare KyrModify is refused further down.
    KyrModifySystemChild change(system->GetImpl(), moved.get());
    EXPECT_EQ(1, ditto->UpdateMemberRep(nullptr, rep, nullptr, &change, -1));
    // The old representation of this member is not held, so its address may be reused; comparing
    // the new pointer with registered[1] would prove nothing.
    KyrRep* replaced = nullptr;
    ASSERT_EQ(S_OK, rep->GetMemberRep(Member(1), replaced));
    ASSERT_NE(nullptr, replaced);
    EXPECT_EQ(3u, rep->GetChildren().size());
    EXPECT_TRUE(Holds(rep, registered[0]));
    EXPECT_TRUE(Holds(rep, registered[2]));
    EXPECT_TRUE(Holds(rep, replaced));

    KyrDelete deleted(Member(0));
    KyrModifySystemChild deletion(system->GetImpl(), &deleted);
    EXPECT_EQ(1, ditto->UpdateMemberRep(nullptr, rep, nullptr, &deletion, -1));
    EXPECT_EQ(2u, rep->GetChildren().size());
    // Starts non-null so that the null read back must have been written by the call. A deleted
    // member stays known, with S_OK and a null representation, whereas an unknown one gives
    // E_FAIL.
    KyrRep* none = registered[0];
    EXPECT_EQ(S_OK, rep->GetMemberRep(Member(0), none));
    EXPECT_EQ(nullptr, none);

    // Not a member change, or not a system's representation: not handled.
    EXPECT_EQ(0, ditto->UpdateMemberRep(nullptr, rep, nullptr, moved.get(), -1));
    Kyr2DRep* plain = Kyr2DRep::CreateRep();
    // The change is a valid member change that was handled above, so the refusal here comes from
    // the representation alone.
    EXPECT_EQ(0, ditto->UpdateMemberRep(nullptr, plain, nullptr, &change, -1));
    plain->Destroy();
    rep->Destroy();
}

TEST_F(DimSystemDisplay, MemberTablesRefuseNullsAndUnknownKeys) {
    auto* rep = new KyrDrwDimSystemRep();
    KyrRep* found = nullptr;
    void* out = nullptr;
    // Nothing is registered yet, so lookups fail in both directions. After the first registration,
    // a null key and an unregistered member still fail.
    EXPECT_EQ(E_FAIL, rep->GetMemberRep(Member(0), found));
    EXPECT_EQ(E_FAIL, rep->QueryMemberObject(found, IID_KyrBaseUnknown, &out));
    EXPECT_EQ(E_FAIL, rep->RegisterMemberRep(nullptr, nullptr));
    Kyr2DRep* child = Kyr2DRep::CreateRep();
    EXPECT_EQ(S_OK, rep->RegisterMemberRep(Member(0), child));
    EXPECT_EQ(E_FAIL, rep->GetMemberRep(nullptr, found));
    EXPECT_EQ(E_FAIL, rep->GetMemberRep(Member(1), found));
    EXPECT_EQ(S_OK, rep->GetMemberRep(Member(0), found));
    EXPECT_EQ(child, found);
    // Dropping the members' table keeps the reverse one.
    EXPECT_EQ(S_OK, rep->ResetMemberReps());
    EXPECT_EQ(E_FAIL, rep->GetMemberRep(Member(0), found));
    // The reverse lookup still answers after the reset, so a picked representation can be traced
    // to its member while the forward table is empty.
    EXPECT_EQ(S_OK, rep->QueryMemberObject(child, IID_KyrBaseUnknown, &out));
    ASSERT_NE(nullptr, out);
    static_cast<KyrBaseUnknown*>(out)->Release();
    // Registering the same pair again has to work although the reverse table still knows the
    // representation.
    EXPECT_EQ(S_OK, rep->RegisterMemberRep(Member(0), child));
    EXPECT_EQ(S_OK, rep->GetMemberRep(Member(0), found));
    // Registering does not hand the child over to the bag, so the test destroys both.
    child->Destroy();
    rep->Destroy();
}

TEST_F(DimSystemDisplay, PicksSelectTheSystemOrTheMemberByThePreference) {
    KyrDrwDimSystemRep* rep = SystemRep();
    ASSERT_NE(nullptr, rep);
    struct Row {
        const char* name;
        int preference;  // -1: unset; -2: not an integer
        bool subElement;
        int decodes;  // how many decodes went on
        bool nested;  // the decode went into a nested element carried by a selection helper
    };
    // Unset, 1 and unreadable behave alike: the system alone is selected, plus a nested decode
    // when a sub-element was picked. With 0 the decode goes on into the member in the same
    // element, sub-element or not.
    const Row rows[] = {
        {"unset, no sub-element", -1, false, 0, false}, {"unset, sub-element", -1, true, 1, true},
        {"1, no sub-element", 1, false, 0, false},      {"1, sub-element", 1, true, 1, true},
        {"0, no sub-element", 0, false, 1, false},      {"0, sub-element", 0, true, 1, false},
        {"unreadable, sub-element", -2, true, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrSysSettingRepository* settings = KyrSysSettingRepository::GetRepository("DraftingSession");
        // The repository outlives the row, so the previous value has to go first or the unset rows
        // would read it.
        settings->RemoveSetting("DrwPrefDimSystemSel");
        if (row.preference >= 0) settings->WriteSetting("DrwPrefDimSystemSel", row.preference);
        // A string where an integer is expected makes the setting unreadable.
        if (row.preference == -2) settings->WriteSetting("DrwPrefDimSystemSel", "on");
        KyrPickPath path;
        path.SetReps({rep, MemberRep(1)});
        // Cursor 0 stands on the system's representation, with the member's next in the path.
        path.SetCursor(0);
        if (row.subElement) path.SetCurrentSubElement(4);
        auto element = KyrAdopt(new KyrPathElement);
        const size_t decodes = KyrVisManager::Decodes().size();
        EXPECT_EQ(S_OK, visu->DecodeGraphic(path, *element));
        // The log of decodes grows across rows, so the count is taken relative to the one before
        // the call. An assertion, because back() below needs an entry to read.
        ASSERT_EQ(decodes + static_cast<size_t>(row.decodes), KyrVisManager::Decodes().size());
        EXPECT_EQ(system->GetImpl(), element->GetElement(1));
        if (row.decodes && !row.nested) {
            // The pick goes on into the member, after the system, in the same element.
            EXPECT_EQ(&path, KyrVisManager::Decodes().back().path);
            EXPECT_EQ(element.get(), KyrVisManager::Decodes().back().element);
            // A size of 1 at the time of the call shows that the system was already in the element
            // when the member's decode began.
            EXPECT_EQ(1, KyrVisManager::Decodes().back().elementSize);
        }
        if (row.nested) {
            ASSERT_EQ(1, element->GetNestedCount());
            EXPECT_NE(&path, KyrVisManager::Decodes().back().path);
            EXPECT_EQ(element->GetNested(1), KyrVisManager::Decodes().back().element);
            ASSERT_EQ(2, element->GetSize());
            // Positions count from 1: the system is first, and second comes the helper that
            // carries the nested element.
            auto* helper = dynamic_cast<KyrAnnSelectionHelper*>(element->GetElement(2));
            ASSERT_NE(nullptr, helper);
            EXPECT_EQ(element->GetNested(1), helper->GetPathElement());
        } else {
            EXPECT_EQ(0, element->GetNestedCount());
            EXPECT_EQ(1, element->GetSize());
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimSystemDisplay, PicksWithoutManagerOrRepresentationAfterTheCursorFail) {
    KyrDrwDimSystemRep* rep = SystemRep();
    struct Row {
        const char* name;
        bool manager;
        int reps;
        int cursor;
        HRESULT status;
        CheckReport check;
    };
    // A representation must follow the cursor: with two in the path, cursor 0 passes and cursor 1
    // fails, and with only one even cursor 0 fails.
    const Row rows[] = {
        {"no manager", false, 2, 0, E_FAIL, {"ON POINTER ", "", kSource}},
        {"cursor on the leaf", true, 2, 1, E_FAIL, {"BOOL IS FALSE", "", kSource}},
        {"no cursor", true, 2, -1, E_FAIL, {"BOOL IS FALSE", "", kSource}},
        {"one representation", true, 1, 0, E_FAIL, {"BOOL IS FALSE", "", kSource}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearChecks();
        KyrVisManager::SetPresent(row.manager);
        KyrPickPath path;
        std::vector<KyrRep*> reps = {rep, MemberRep(0)};
        // Cuts from the end, so a count of 1 leaves just the system's representation.
        reps.resize(static_cast<size_t>(row.reps));
        path.SetReps(reps);
        path.SetCursor(row.cursor);
        auto element = KyrAdopt(new KyrPathElement);
        EXPECT_EQ(row.status, visu->DecodeGraphic(path, *element));
        // A failed pick leaves the element empty; not even the system is added.
        EXPECT_EQ(0, element->GetSize());
        EXPECT_EQ((std::vector<CheckReport>{row.check}), Checks());
        // The presence of the manager is static state. The loop uses only EXPECT, so this line is
        // reached after a failed expectation too; an ASSERT would return early and leave the
        // manager absent for later tests.
        KyrVisManager::SetPresent(true);
    }
    // A path element that gives no nested element: the system is selected, with a check.
    ClearChecks();
    KyrPickPath path;
    path.SetReps({rep, MemberRep(0)});
    path.SetCursor(0);
    path.SetCurrentSubElement(1);
    auto element = KyrAdopt(new KyrPathElement);
    // The sub-element calls for a nested element, which the path element now does not give. The
    // pick still succeeds, with the system alone and no helper.
    element->SetNesting(false);
    EXPECT_EQ(S_OK, visu->DecodeGraphic(path, *element));
    EXPECT_EQ(1, element->GetSize());
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
}
