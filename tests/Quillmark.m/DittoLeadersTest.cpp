// The leaders of a ditto: the view's leaders it owns, in the view's order, found anew by every query; added
// into the view, owned, subscribed and announced; removed with the first leader's connection handed to the
// second. A leader of another element is not the ditto's to remove, and a leader the ditto could not take is
// not left behind.
#include "DittoFixture.h"
#include "KyrIAnnDitto.h"
#include "KyrIDftElementWithLeader.h"
#include "KyrIDrwAnnotationEditor.h"

namespace {
// Adds nothing of its own to DittoTest. The tests work on the ditto, view and drawing that come
// from there and reach the interface under test through Leaders().
class DittoLeaders : public DittoTest {};

// Third field of the expected check reports. Reports are compared whole, so one with the right
// text but from another source does not match.
const char* const kSource = "Velmora\\Quillmark.m\\src\\KyrDrwDittoWithLeader";
}  // namespace

// Leader indices start at 1, so without leaders both 1 and 0 are out of range. Either gives an
// empty handle.
TEST_F(DittoLeaders, ADittoWithoutLeadersHasNone) {
    EXPECT_EQ(0, Leaders()->GetNbLeader());
    EXPECT_FALSE(Leaders()->GetLeader(1));
    EXPECT_FALSE(Leaders()->GetLeader(0));
}

// The view gets four leaders, of which the ditto owns the first and the fourth. Its own numbering
// closes the gap: index 2 is the view's fourth leader, and 3 is already out of range.
TEST_F(DittoLeaders, ItsLeadersAreTheViewsLeadersItOwnsInTheViewsOrder) {
    KyrISpecObject_var other = NewDitto();
    KyrIDrwLeader_var first = LeaderInView(ditto.get());
    KyrIDrwLeader_var foreign = LeaderInView(other.get());
    KyrIDrwLeader_var unowned = LeaderInView(nullptr);
    KyrIDrwLeader_var second = LeaderInView(ditto.get());
    // Leaders are compared by GetImpl() because one object can be reached through several
    // interface pointers.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{first->GetImpl(), second->GetImpl()}), LeadersOf());
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{foreign->GetImpl()}, LeadersOf(other.get()));
    EXPECT_FALSE(Leaders()->GetLeader(3));
    EXPECT_FALSE(Leaders()->GetLeader(-1));
    // A leader owned by the ditto but taken out of the view is no longer its leader.
    view->RemoveComponent(first.get());
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{second->GetImpl()}, LeadersOf());
    // The dittos themselves are components of the view that are no leaders: reported and passed over.
    ClearChecks();
    EXPECT_EQ(1, Leaders()->GetNbLeader());
    // One GetNbLeader call walks the view and meets two dittos, the fixture's and the other one,
    // hence two equal reports. Asking for the count therefore leaves reports behind, which later
    // tests must allow for.
    EXPECT_EQ(
        (std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}, {"ON POINTER ", "NULL handler", kSource}}),
        Checks());
}

TEST_F(DittoLeaders, AnAddedLeaderIsPutInTheViewOwnedSubscribedAndAnnounced) {
    KyrISpecObject_var feature = drawing.MakeFeature("DrwLeader", "leader", false);
    KyrIDrwLeader_var leader(feature.get());
    Leaders()->AddLeader(leader);
    EXPECT_EQ(1, view->IsComponent(feature.get()));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{feature->GetImpl()}, LeadersOf());
    // The count is a balance: adding a leader raises it by one, removing lowers it by one.
    EXPECT_EQ(1, KyrDrwAnnotationStandIn::Of(feature.get()).subscriptions);
    // The order counts as well: ConnectME has to be announced before Create.
    EXPECT_EQ((std::vector<std::string>{"ConnectME", "Create"}), Dispatched(feature.get()));
}

// This overload makes the leader itself. The handle goes in empty and comes back with a leader
// that the ditto already lists, so no second AddLeader call is needed.
TEST_F(DittoLeaders, ANewLeaderStartsAtThePointWithTheSymbol) {
    KyrIDrwLeader_var leader;
    EXPECT_EQ(S_OK, Leaders()->AddLeader(1, KyrMathPoint2D(12.5, -3.0), KyrSymbolArrow, leader));
    ASSERT_TRUE(leader);
    double x = 0.0, y = 0.0;
    EXPECT_EQ(S_OK, leader->GetPoint(1, x, y));
    EXPECT_EQ(12.5, x);
    EXPECT_EQ(-3.0, y);
    EXPECT_EQ(KyrSymbolArrow, leader->GetFirstSetting());
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{leader->GetImpl()}, LeadersOf());
}

TEST_F(DittoLeaders, RemovingTheFirstOfTwoHandsItsConnectionToTheSecond) {
    // A bare object is enough for a connection, since only its identity is compared.
    auto connection = KyrAdopt(new KyrBaseUnknown);
    KyrIDrwLeader_var first = LeaderInView(ditto.get());
    KyrIDrwLeader_var second = LeaderInView(ditto.get());
    KyrAnnModelToolbox::SetGeometryConnection(first.get(), connection.get());
    Leaders()->RemoveLeader(first);
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{second->GetImpl()}, LeadersOf());
    EXPECT_EQ(0, view->IsComponent(first.get()));
    KyrBaseUnknown_var moved;
    EXPECT_EQ(S_OK, KyrAnnModelToolbox::GetGeometryConnection(second.get(), moved));
    EXPECT_EQ(connection.get(), moved.get());
    // S_FALSE means that the leader has no connection. The hand-over is a move: leaving the
    // connection on the first leader as well would give S_OK here.
    EXPECT_EQ(S_FALSE, KyrAnnModelToolbox::GetGeometryConnection(first.get(), moved));
    // LeaderInView does not subscribe, so the balance starts at 0 and the removal takes it to -1.
    EXPECT_EQ(-1, KyrDrwAnnotationStandIn::Of(first.get()).subscriptions);
    std::vector<std::string> kinds;
    for (const KyrAnnDispatchRecord& record : KyrAnnModelToolbox::Dispatched()) kinds.push_back(record.kind);
    // The first record is the test's own SetGeometryConnection above. The other two come from the
    // removal, which leaves the connection on the second leader and none on the first. Delete has
    // to come last, after the connections are settled.
    EXPECT_EQ(
        (std::vector<std::string>{"SetGeometryConnection", "SetGeometryConnection", "SetGeometryConnection", "Delete"}),
        kinds);
}

TEST_F(DittoLeaders, RemovingALaterOrTheOnlyLeaderMovesNothing) {
    auto connection = KyrAdopt(new KyrBaseUnknown);
    KyrIDrwLeader_var first = LeaderInView(ditto.get());
    KyrIDrwLeader_var second = LeaderInView(ditto.get());
    KyrAnnModelToolbox::SetGeometryConnection(second.get(), connection.get());
    KyrAnnModelToolbox::SetGeometryConnection(first.get(), connection.get());
    // The second leader is not the first in the list, so its removal must leave the first leader's
    // connection alone.
    Leaders()->RemoveLeader(second);
    KyrBaseUnknown_var kept;
    EXPECT_EQ(S_OK, KyrAnnModelToolbox::GetGeometryConnection(first.get(), kept));
    // By now this is the only leader, so nobody is there to take the connection over.
    Leaders()->RemoveLeader(first);
    EXPECT_TRUE(LeadersOf().empty());
    // The connection stays with the removed leader: S_OK here, where a hand-over to a second
    // leader would have left S_FALSE.
    EXPECT_EQ(S_OK, KyrAnnModelToolbox::GetGeometryConnection(first.get(), kept));
}

TEST_F(DittoLeaders, AFailedHandOverKeepsTheLeader) {
    auto connection = KyrAdopt(new KyrBaseUnknown);
    KyrIDrwLeader_var first = LeaderInView(ditto.get());
    LeaderInView(ditto.get());
    KyrAnnModelToolbox::SetGeometryConnection(first.get(), connection.get());
    // Switched on only after the connection is in place, because the same call prepares the test
    // and would fail too.
    KyrAnnModelToolbox::SetFailing("SetGeometryConnection");
    Leaders()->RemoveLeader(first);
    // The switch belongs to the toolbox and not to a leader, so it has to be turned back
    // explicitly.
    KyrAnnModelToolbox::SetFailing(nullptr);
    EXPECT_EQ(2, Leaders()->GetNbLeader());
    // Still 0 and not -1: when the hand-over fails, the leader keeps its subscription as well as
    // its place in the view.
    EXPECT_EQ(0, KyrDrwAnnotationStandIn::Of(first.get()).subscriptions);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), RefusalChecks());
}

// Index 1 is valid here, so the refusal does not come from the range. The call reports and changes
// nothing.
TEST_F(DittoLeaders, RemovingByIndexIsNotImplemented) {
    LeaderInView(ditto.get());
    ClearChecks();
    Leaders()->RemoveLeader(1);
    EXPECT_EQ(1u, LeadersOf().size());
    // LeadersOf() above has walked over the ditto in the view, which reports a null handler.
    // RefusalChecks() leaves such reports out, so only the refusal remains.
    EXPECT_EQ((std::vector<CheckReport>{{"", "Not yet implemented", kSource}}), RefusalChecks());
}

// Removing a leader of another element used to take it out of its view, unsubscribe it and announce its deletion.
TEST_F(DittoLeaders, ALeaderOfAnotherElementIsNotRemoved) {
    KyrISpecObject_var other = NewDitto();
    KyrIDrwLeader_var foreign = LeaderInView(other.get());
    // The ditto has a leader of its own, so the refusal depends on the owner and not on an empty
    // list.
    LeaderInView(ditto.get());
    ClearChecks();
    Leaders()->RemoveLeader(foreign);
    EXPECT_EQ(1, view->IsComponent(foreign.get()));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{foreign->GetImpl()}, LeadersOf(other.get()));
    EXPECT_EQ(0, KyrDrwAnnotationStandIn::Of(foreign.get()).subscriptions);
    EXPECT_TRUE(Dispatched(foreign.get()).empty());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), RefusalChecks());
}

TEST_F(DittoLeaders, TheAnchorPointsAreThePlacementAndTheBox) {
    KyrDrwDittoContents& contents = KyrDrwDittoOf(ditto.get());
    // The first four numbers form an identity matrix, the last two the origin 7.5, -2.25, which
    // must come out as the first anchor point.
    const double placement[6] = {1, 0, 0, 1, 7.5, -2.25};
    std::copy(placement, placement + 6, contents.placement);
    // These values are exact in float and in double, so the anchors can be compared for equality
    // without a tolerance.
    const float a = 1.0f, b = 4.0f, c = -1.0f, d = 2.0f;
    contents.box[0] = a, contents.box[1] = b, contents.box[2] = c, contents.box[3] = d;
    // Middle of the box: (1 + 4) / 2 = 2.5 and (-1 + 2) / 2 = 0.5.
    const float mx = 2.5f, my = 0.5f;
    // The order is fixed, since callers pick an anchor by index: the origin, the four corners from
    // (1, -1) by way of (1, 2) and (4, 2) to (4, -1), then left middle, centre, top middle, right
    // middle and bottom middle.
    const std::vector<std::pair<double, double>> all = {{7.5, -2.25}, {a, c},   {a, d},  {b, d},  {b, c},
                                                        {a, my},      {mx, my}, {mx, d}, {b, my}, {mx, c}};
    auto Anchors = [&] {
        KyrListPtrKyrMathPoint2D points;
        KyrRawCollint codes;
        codes.Append(9);  // appended to, not cleared
        Leaders()->GetLeaderAnchorPoints(points, codes);
        std::vector<std::pair<double, double>> got;
        for (int i = 1; i <= points.Size(); ++i) got.emplace_back(points[i]->GetX(), points[i]->GetY());
        // One code per point comes after the 9 that was there before, so ten points give eleven
        // codes.
        EXPECT_EQ(points.Size() + 1, codes.Size());
        for (int i = 2; i <= codes.Size(); ++i) EXPECT_EQ(1, codes[i]);
        // The list holds pointers, so the points are freed here, after their coordinates have been
        // copied.
        KyrFreePoints(points);
        return got;
    };
    struct Case {
        const char* what;
        int boxAnswer, dimension;
        bool placed;
        std::vector<std::pair<double, double>> expected;
    };
    // Placement and box contribute independently. An unusable box leaves the origin alone, and a
    // missing placement leaves the nine box points, which then move up by one index.
    const Case cases[] = {
        {"2D box", 0, 2, true, all},
        {"3D box", 0, 3, true, all},
        {"box of dimension 4", 0, 4, true, {all[0]}},
        {"box query failing", 1, 2, true, {all[0]}},
        {"no placement", 0, 2, false, std::vector<std::pair<double, double>>(all.begin() + 1, all.end())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contents.boxAnswer = c.boxAnswer;
        contents.boxDimension = c.dimension;
        contents.placed = c.placed;
        KyrISpecObject_var fresh = NewDitto();  // the interfaces a ditto answers are settled at its first query
        // Filled in before the first query; afterwards the placed flag could no longer decide
        // which interfaces the ditto answers.
        KyrDrwDittoOf(fresh.get()) = contents;
        ditto = fresh;
        EXPECT_EQ(c.expected, Anchors());
    }
    // The last case left placed at false, so a new ditto gets the contents with the placement
    // switched on again and has all ten points.
    ditto = NewDitto();
    KyrDrwDittoOf(ditto.get()) = contents;
    KyrDrwDittoOf(ditto.get()).placed = true;
    EXPECT_EQ(all[0],
              std::make_pair(Leaders()->GetLeaderAnchorPoint(1).GetX(), Leaders()->GetLeaderAnchorPoint(1).GetY()));
    EXPECT_EQ(all[9],
              std::make_pair(Leaders()->GetLeaderAnchorPoint(10).GetX(), Leaders()->GetLeaderAnchorPoint(10).GetY()));
    // Valid indices run from 1 to 10. Outside them the answer is the point (0, 0), which is none
    // of the ten anchors and so cannot be mistaken for one.
    for (int outside : {0, 11}) {
        KyrMathPoint2D point = Leaders()->GetLeaderAnchorPoint(outside);
        EXPECT_EQ(0.0, point.GetX());
        EXPECT_EQ(0.0, point.GetY());
    }
}

TEST_F(DittoLeaders, WhatADittoDoesNotOffer) {
    // Starts at 7 so that the 0 written by the call shows: the flag is cleared although the answer
    // is E_NOTIMPL.
    unsigned char flag = 7;
    EXPECT_EQ(E_NOTIMPL, Leaders()->GetExtendedLeaderAnchorPointsAvailability(flag));
    EXPECT_EQ(0, flag);
    flag = 7;
    EXPECT_EQ(E_NOTIMPL, Leaders()->IsBlankingLeaderOnBBoxActive(flag));
    EXPECT_EQ(0, flag);
    EXPECT_EQ(E_NOTIMPL, Leaders()->SetExtendedLeaderAnchorPointsAvailability(1));
    KyrRawColldouble deltas;
    KyrListPtrKyrMathDirection2D vectors;
    EXPECT_EQ(E_NOTIMPL, Leaders()->GetAnchorDeltas(deltas));
    EXPECT_EQ(E_NOTIMPL, Leaders()->GetAnchorDeltasAndVectors(deltas, vectors));
}

TEST_F(DittoLeaders, ItIsADetailAndADittoPlacedByItsPlacement) {
    EXPECT_TRUE(KyrIAnnDetail_var(ditto.get()));
    double placement[6] = {};
    // The local array is all zeros, so 42 can only have come from the ditto's own placement.
    KyrDrwDittoOf(ditto.get()).placement[5] = 42.0;
    EXPECT_EQ(S_OK, KyrIAnnDitto_var(ditto.get())->GetPlacement(placement));
    EXPECT_EQ(42.0, placement[5]);
    KyrISpecObject_var unplaced = NewDitto();
    KyrDrwDittoOf(unplaced.get()).placed = false;
    EXPECT_EQ(E_UNEXPECTED, KyrIAnnDitto_var(unplaced.get())->GetPlacement(placement));
    // One report for two queries: the placed ditto answers silently, the unplaced one reports.
    EXPECT_EQ(
        (std::vector<CheckReport>{{"ON POINTER ", "NULL handler", "Velmora\\Quillmark.m\\src\\KyrEDrwDetailAnnDitto"}}),
        Checks());
}

TEST_F(DittoLeaders, AsAnElementWithLeadersItOffersNoAnchorSettings) {
    KyrIDftElementWithLeader_var element(ditto.get());
    ASSERT_TRUE(element);
    bool snapping = false;
    unsigned char available = 0;
    double delta = 0.0;
    int symbol = 0;
    const HRESULT answers[] = {element->SetAnchorPointsSnapping(true),
                               element->GetAnchorPointsSnapping(snapping),
                               element->SetExtendedLeaderAnchorPointsAvailability(1),
                               element->GetExtendedLeaderAnchorPointsAvailability(available),
                               element->SetAnchorDelta(1, 2.0),
                               element->GetAnchorDelta(1, delta),
                               element->SlideAlongLeader(1, 1.0),
                               element->SetAnchorSymbol(1, 2),
                               element->GetAnchorSymbol(1, symbol)};
    for (HRESULT answer : answers) EXPECT_EQ(E_NOTIMPL, answer);
    // The rest is the host's standard behaviour: a leader given is kept and listed.
    KyrISpecObject_var feature = drawing.MakeFeature("DrwLeader", "leader", false);
    EXPECT_EQ(S_OK, element->AddLeader(KyrIDrwLeader_var(feature.get())));
    EXPECT_EQ(1, element->GetNbLeader());
    EXPECT_EQ(feature->GetImpl(), element->GetLeader(1)->GetImpl());
}

TEST_F(DittoLeaders, AnEditorMayChangeItsTextsAndGraphicsOnly) {
    KyrIDrwAnnotationEditor_var editor(ditto.get());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsTextEditable(0));
    EXPECT_TRUE(editor->IsGraphicEditable(0));
    EXPECT_FALSE(editor->IsValueEditable(0));
    EXPECT_FALSE(editor->IsToleranceEditable(0));
    KyrRawCollint properties, graphics;
    // The -1 in each list must still be in front afterwards: the editor appends and does not
    // clear.
    properties.Append(-1);
    graphics.Append(-1);
    EXPECT_EQ(S_OK, editor->GetEditableProperties(0, properties));
    EXPECT_EQ(S_OK, editor->GetEditableGraphics(0, graphics));
    // Compared in order, not as a set: 32 stands between 17 and 18, and 1 and 2 come at the end.
    const std::vector<int> expectedProperties = {-1, 0,  14, 15, 16, 17, 32, 18, 19, 20,
                                                 21, 22, 23, 24, 25, 30, 31, 1,  2};
    const std::vector<int> expectedGraphics = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> got;
    for (int i = 1; i <= properties.Size(); ++i) got.push_back(properties[i]);
    EXPECT_EQ(expectedProperties, got);
    got.clear();
    for (int i = 1; i <= graphics.Size(); ++i) got.push_back(graphics[i]);
    EXPECT_EQ(expectedGraphics, got);
}
