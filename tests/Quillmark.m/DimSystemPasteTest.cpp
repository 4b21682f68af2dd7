// The paste of a dimension system: placed in the target view and connected under it, each member that can be
// pasted pasted in the same target and connected under the system, its creation announced last, even when it
// lists no members; left unplaced in a context that is no view nor of the set type.
#include "KyrDibVisuEventsToolbox.h"
#include "KyrIAnnSet.h"
#include "PasteFixture.h"
#include "StoredSystemMembers.h"

namespace {
// Fixture for a paste into another view: it builds one unplaced system that lists two unplaced
// members, and the tests then read what the paste left in the recorded connections, paste log and
// creation events.
class DimSystemPaste : public PasteTest {
protected:
    // The checks here are EXPECT because a constructor cannot use the ASSERT macros, which return
    // from the function they stand in.
    DimSystemPaste() {
        StoredSystemMembers::Attach();
        system = drawing.Instanciate("DrwDimSystem", "system", false);
        for (int i = 0; i < 2; ++i) members.push_back(drawing.MakeFeature("DrwLeader", "member", false));
        EXPECT_EQ(S_OK, StoredSystemMembers::SetMembers(system.get(), {members[0].get(), members[1].get()}));
    }
    // Reduces each recorded pair to its implementation pointers, so a comparison tests object
    // identity whichever interface was connected, and keeps the recorded order.
    static std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> Connections() {
        std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> connections;
        for (const auto& [holder, object] : KyrDibVisuEventsToolbox::Connected())
            connections.push_back({holder->GetImpl(), object->GetImpl()});
        return connections;
    }
    KyrISpecObject_var system;
    std::vector<KyrISpecObject_var> members;  // members that answer their own paste (recorded)
};
}  // namespace

TEST_F(DimSystemPaste, TheSystemIsPlacedItsMembersPastedAndConnectedUnderItAndItsCreationAnnounced) {
    // The constructor does not check the handle it creates, so a null one stops the test here.
    ASSERT_TRUE(system);
    KyrISpecObject_var target = AsFeature(otherView.get());
    KyrIDrwElement_var(system.get())->AdjustForPaste(target);
    EXPECT_EQ(1, otherView->IsComponent(system.get()));
    KyrBaseUnknown* father = FatherOf(system)->GetImpl();
    // Comparing whole vectors fixes order and count together: the system goes under its father
    // first, then the members in listed order, with no further connection.
    EXPECT_EQ((std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>{{father, system->GetImpl()},
                                                                        {system->GetImpl(), members[0]->GetImpl()},
                                                                        {system->GetImpl(), members[1]->GetImpl()}}),
              Connections());
    EXPECT_EQ((std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>{{members[0]->GetImpl(), otherView->GetImpl()},
                                                                        {members[1]->GetImpl(), otherView->GetImpl()}}),
              paste::RecordingElement::Log());
    // Its creation announced last, with the father it was connected under.
    ASSERT_EQ(1u, KyrDibVisuEventsToolbox::Created().size());
    // back() below needs at least one event, hence ASSERT.
    ASSERT_FALSE(KyrDibVisuEventsToolbox::Events().empty());
    EXPECT_EQ((KyrDibVisuEventsToolbox::Event{"Create", system->GetImpl(), father}),
              KyrDibVisuEventsToolbox::Events().back());
    KyrListValKyrBaseUnknown_var first, second;
    EXPECT_EQ(E_NOTIMPL, KyrIDrwElement_var(system.get())->GetPointedElements(first, second));
}

TEST_F(DimSystemPaste, ASystemThatListsNoMembersIsStillConnectedAndAnnounced) {
    // Replaces the two members set by the constructor, so neither may show up in the connections
    // or the paste log.
    ASSERT_EQ(S_OK, StoredSystemMembers::SetMembers(system.get(), {}));
    KyrISpecObject_var target = AsFeature(otherView.get());
    KyrIDrwElement_var(system.get())->AdjustForPaste(target);
    EXPECT_EQ(1, otherView->IsComponent(system.get()));
    // The one connection left is the system's own; with two members there are three.
    EXPECT_EQ(1u, Connections().size());
    EXPECT_TRUE(paste::RecordingElement::Log().empty());
    EXPECT_EQ(1u, KyrDibVisuEventsToolbox::Created().size());
}

TEST_F(DimSystemPaste, InAContextThatIsNoViewOnlyTheSetTypeHoldsTheSystem) {
    KyrISpecObject_var placed = drawing.MakeFeature("TestPlacedElement", "placed", true);
    // Both passes share one system and the same records, so 2 must run first: its checks want the
    // paste log and creations empty, and the pass with 13 leaves two and one there.
    for (int kind : {2, 13}) {
        SCOPED_TRACE(kind);
        auto context = KyrAdopt(new paste::OtherContext(kind));
        // The slot is static while the context belongs to this pass, so it is set anew in each
        // pass and cleared after the loop.
        paste::PlacedElement::Context() = static_cast<KyrIAnn2DPresentationContext*>(context.get());
        const size_t connectionsBefore = Connections().size();
        KyrIDrwElement_var(system.get())->AdjustForPaste(placed);
        if (kind == 2) {
            EXPECT_TRUE(context->added.empty());
            EXPECT_EQ(connectionsBefore, Connections().size());
            EXPECT_TRUE(paste::RecordingElement::Log().empty());
            EXPECT_TRUE(KyrDibVisuEventsToolbox::Created().empty());
        } else {
            EXPECT_EQ(std::vector<KyrBaseUnknown*>{system->GetImpl()}, context->added);
            // One connection for the system and one for each of the two members: starting from 0
            // gives 3, with the system's at index 0. ASSERT guards the indexing that follows.
            ASSERT_EQ(connectionsBefore + 3, Connections().size());
            EXPECT_EQ(std::make_pair(context->GetImpl(), system->GetImpl()), Connections()[connectionsBefore]);
            EXPECT_EQ(2u, paste::RecordingElement::Log().size());
            EXPECT_EQ(1u, KyrDibVisuEventsToolbox::Created().size());
        }
    }
    paste::PlacedElement::Context() = nullptr;
}
