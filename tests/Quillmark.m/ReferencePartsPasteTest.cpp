// The paste of the parts that point from an annotation to geometry: an associative orientation or position puts
// the connectors it refers to under the target view; a leader pastes its position and orientation and is placed
// in the target view only when it arrives without a father.
#include "KyrDrwConnector.h"
#include "KyrISpecAttrAccess.h"
#include "KyrRegistration.h"
#include "PasteFixture.h"

namespace {
// Fixture for the parts that refer to geometry. It registers a fake connector feature as soon as
// it is built, so a test body can make connectors at once, and it offers helpers that read back
// who holds a pasted connector and what a part points at.
class ReferencePartsPaste : public PasteTest {
protected:
    ReferencePartsPaste() { AttachConnector(); }
    // Static and separate from the constructor because the leader test wipes the dictionary's
    // fakes and must register the connector a second time.
    static void AttachConnector() {
        // The factory casts by way of KyrIDrwConnector, so the KyrBaseUnknown it hands out is the
        // one under that interface.
        KyrDictionary::AttachFake(
            "TestConnectorFeature", IID_KyrIDrwConnector,
            [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))); },
            &KyrCastTo<KyrIDrwConnector, KyrDrwConnector>);
    }
    // The last argument, false, leaves the connector outside the drawing's view; a feature made
    // with true gets that view as its father. A father found after a paste is therefore the work
    // of the paste.
    KyrISpecObject_var NewConnector() { return drawing.MakeFeature("TestConnectorFeature", nullptr, false); }
    // Reads the length of the view's "_FtrList" attribute, or 0 when the view has no such key. It
    // shows that a connector was really added to the view's list, which its father alone would not
    // prove.
    static int Aggregated(KyrBaseUnknown* view) {
        KyrISpecAttrAccess_var access(view);
        KyrISpecAttrKey_var list = KyrAdopt(access->GetAttrKey("_FtrList"));
        return list ? access->GetListSize(list.get()) : 0;
    }
    // Lists what the part points at, in order, and expects the second output list to stay empty
    // for each part asked. Implementations are compared instead of interface pointers, since one
    // object may be reached through several interfaces. The list counts from 1.
    static std::vector<KyrBaseUnknown*> Pointed(KyrBaseUnknown* part) {
        KyrListValKyrBaseUnknown_var first, second;
        EXPECT_EQ(S_OK, KyrIDrwElement_var(part)->GetPointedElements(first, second));
        EXPECT_EQ(0, second.Size());
        std::vector<KyrBaseUnknown*> impls;
        for (int i = 1; i <= first.Size(); ++i) impls.push_back(first[i]->GetImpl());
        return impls;
    }
};
}  // namespace

TEST_F(ReferencePartsPaste, AnOrientationPutsItsConnectorUnderTheTargetView) {
    KyrISpecObject_var connector = NewConnector();
    auto orientation =
        KyrAdopt(static_cast<KyrIDrwAssociativeOrientation*>(new KyrDrwAssociativeOrientation(connector.get(), 0)));
    KyrISpecObject_var target = AsFeature(otherView.get());
    KyrIDrwElement_var(orientation.get())->AdjustForPaste(target);
    // Two views of the same move: the connector names the target as its father, and the target's
    // list has grown to one entry.
    EXPECT_TRUE(Same(FatherOf(connector).get(), otherView.get()));
    EXPECT_EQ(1, Aggregated(otherView.get()));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{connector->GetImpl()}, Pointed(orientation.get()));
    // An orientation on plain geometry moves nothing and points at that geometry.
    KyrISpecObject_var geometry = drawing.MakeFeature("TestMarkupTarget", "geometry", true);
    auto onGeometry =
        KyrAdopt(static_cast<KyrIDrwAssociativeOrientation*>(new KyrDrwAssociativeOrientation(geometry.get(), 0)));
    KyrIDrwElement_var(onGeometry.get())->AdjustForPaste(target);
    // The geometry was made in the drawing's own view and stays there although the same target was
    // given: only a connector follows the orientation.
    EXPECT_TRUE(Same(FatherOf(geometry).get(), drawing.view.get()));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{geometry->GetImpl()}, Pointed(onGeometry.get()));
}

TEST_F(ReferencePartsPaste, APositionPutsTheConnectorsOfBothReferencesUnderTheTargetView) {
    KyrISpecObject_var firstConnector = NewConnector(), secondConnector = NewConnector();
    // Held by its concrete class because SetSecond is called on it below; the later casts to
    // KyrIDrwAssociativePosition then choose the interface to query.
    auto made =
        KyrAdopt(new KyrDrwAssociativePosition(firstConnector.get(), KyrAssPositioningFree, KyrAssProjectingNone));
    made->SetSecond(secondConnector.get());
    KyrISpecObject_var target = AsFeature(otherView.get());
    KyrIDrwElement_var(static_cast<KyrIDrwAssociativePosition*>(made.get()))->AdjustForPaste(target);
    EXPECT_TRUE(Same(FatherOf(firstConnector).get(), otherView.get()));
    EXPECT_TRUE(Same(FatherOf(secondConnector).get(), otherView.get()));
    EXPECT_EQ(2, Aggregated(otherView.get()));
    // Both references are reported in one list, the constructor's first and the one from SetSecond
    // after it.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{firstConnector->GetImpl(), secondConnector->GetImpl()}),
              Pointed(static_cast<KyrIDrwAssociativePosition*>(made.get())));
    // Without references: nothing pointed at.
    auto bare = KyrAdopt(new KyrDrwAssociativePosition(nullptr, KyrAssPositioningFree, KyrAssProjectingNone));
    EXPECT_TRUE(Pointed(static_cast<KyrIDrwAssociativePosition*>(bare.get())).empty());
}

TEST_F(ReferencePartsPaste, ALeaderWithoutFatherIsPlacedActivatedAnnouncedAndBuilt) {
    // The library's own leader paste (the fixture's recording double put back).
    KyrDictionary::ClearFakes();
    // Clearing the fakes also dropped the registration made by the constructor, so this has to
    // come before NewConnector.
    AttachConnector();
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwLeader", KyrStandInLeader | KyrStandInLeaders));
    KyrISpecObject_var connector = NewConnector();
    KyrISpecObject_var leader = drawing.MakeFeature("DrwLeader", "loose leader", false);
    // The leader's position refers to the connector, so the connector can reach the target view
    // only if the leader's paste passes the call on to its position.
    KyrDrwAnnotationStandIn::Of(leader.get()).leaderPosition = KyrAdopt(static_cast<KyrIDrwAssociativePosition*>(
        new KyrDrwAssociativePosition(connector.get(), KyrAssPositioningFree, KyrAssProjectingNone)));
    KyrISpecObject_var target = AsFeature(otherView.get());
    KyrIDrwElement_var(leader.get())->AdjustForPaste(target);
    EXPECT_EQ(1, otherView->IsComponent(leader.get()));
    // The order counts: the leader is activated before its creation is announced, and each happens
    // once.
    EXPECT_EQ((std::vector<std::string>{"Activate", "Create"}), Dispatched(leader.get()));
    EXPECT_EQ(1, KyrSpecObject::FromComponent(leader.get())->BuildCount());
    EXPECT_TRUE(Same(FatherOf(connector).get(), otherView.get()));  // its position pasted
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{connector->GetImpl()}, Pointed(leader.get()));

    // A leader that has a father gets only its parts adjusted.
    KyrISpecObject_var placed = drawing.MakeFeature("DrwLeader", "placed leader", true);
    // Same target as before, but this leader already belongs to the drawing's view. It must not be
    // added to the target, announced or built again.
    KyrIDrwElement_var(placed.get())->AdjustForPaste(target);
    EXPECT_EQ(0, otherView->IsComponent(placed.get()));
    EXPECT_TRUE(Dispatched(placed.get()).empty());
    EXPECT_EQ(0, KyrSpecObject::FromComponent(placed.get())->BuildCount());
}
