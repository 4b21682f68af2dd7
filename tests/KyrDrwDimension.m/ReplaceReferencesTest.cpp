// A dimension made by the view's factory moved onto other selections: its new value and connection, the old
// connection gone, its value position kept or moved, its driving role and subscriptions given back on every way
// out; and the connector of one reference rerouted onto another element.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CreationScene.h"
#include "KyrAnnApplicativeConnectorStandIn.h"
#include "KyrCntrTopoUtilities.h"
#include "KyrDictionary.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrIEarlySpec.h"
#include "KyrISketchExternalReferences.h"
#include "KyrISpecObject.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"
#include "KyrSpecObject.h"
#include "contracts/TestDrivingDimension.h"

namespace {
struct RefreshRecord : KyrSessionState {
    int refreshes = 0;
};

// The subscriptions of the dimension and of its early object, journalled in order, with their state.
struct SubscriptionRecord : KyrSessionState {
    std::vector<std::string> journal;
    std::map<KyrBaseUnknown*, bool> subscribed;
};
template <const char* kWho>
class RecordedSubscriber : public KyrIDrwSubscriber {
public:
    HRESULT Subscribe() override { return Record(true); }
    HRESULT Unsubscribe() override { return Record(false); }
    int IsSubscribed() override { return KyrHostSession::State<SubscriptionRecord>().subscribed[GetImpl()] ? 1 : 0; }

private:
    HRESULT Record(bool subscribe) {
        SubscriptionRecord& record = KyrHostSession::State<SubscriptionRecord>();
        record.journal.push_back(std::string(subscribe ? "subscribe " : "unsubscribe ") + kWho);
        record.subscribed[GetImpl()] = subscribe;
        return S_OK;
    }
};
constexpr char kFeature[] = "feature";
constexpr char kEarly[] = "early";

// The external references of the view's sketch, their refreshes counted.
class CountedExternalReferences : public KyrISketchExternalReferences {
public:
    HRESULT RefreshExternalReferences() override {
        ++KyrHostSession::State<RefreshRecord>().refreshes;
        return S_OK;
    }
};

class ReplaceReferencesTest : public CreationScene {
protected:
    // A distance made by the view's factory between the lines y = 0 and y = 4.
    void SetUp() override {
        TestDrivingDimension::AttachHandlerDouble();
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwSubscriber, RecordedSubscriber<kFeature>>("DrwDimension", true)));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwSubscriber, RecordedSubscriber<kEarly>>("KyrDrwDimensionEarly", true)));
        Line({0.0, 0.0}, {10.0, 0.0});
        Line({0.0, 4.0}, {10.0, 4.0});
        ASSERT_NO_FATAL_FAILURE(CreateOnSelections(0, dimension, old));
        ASSERT_NEAR(4.0, dimension->GetValue()->GetValue(), kTolerance);
        features = Features();
        requests = TestViewLegacyServices::ConstraintRequests().size();
        // Subscribed as a dimension in the view is; the journal starts here.
        KyrIDrwSubscriber_var(dimension.get())->Subscribe();
        KyrIDrwSubscriber_var(KyrDrwDimServices::GetDimensionEarly(dimension.get()).get())->Subscribe();
        Journal().clear();
    }
    static std::vector<std::string>& Journal() { return KyrHostSession::State<SubscriptionRecord>().journal; }
    // The early object unsubscribed first, then the feature; at the end the feature subscribed, then the early
    // object (what runs between may subscribe the feature on its own).
    static void ExpectSubscriptionOrder() {
        const std::vector<std::string>& journal = Journal();
        ASSERT_GE(journal.size(), 4u);
        EXPECT_EQ((std::vector<std::string>{"unsubscribe early", "unsubscribe feature"}),
                  std::vector<std::string>(journal.begin(), journal.begin() + 2));
        EXPECT_EQ((std::vector<std::string>{"subscribe feature", "subscribe early"}),
                  std::vector<std::string>(journal.end() - 2, journal.end()));
    }
    // Two other lines, y = 10 and y = 17, selected at their middles.
    void SelectOtherLines() {
        Reset();
        Line({0.0, 10.0}, {10.0, 10.0});
        Line({0.0, 17.0}, {10.0, 17.0});
    }
    KyrBaseUnknown_var Constraint() {
        KyrBaseUnknown* holder = nullptr;
        dimension->GetConstraintOrParameter(holder);
        return KyrAdopt(holder);
    }
    KyrIDrwDimDimensionMdl_var Model() { return KyrIDrwDimDimensionMdl_var(dimension.get()); }
    bool FeatureSubscribed() {
        KyrIDrwSubscriber_var subscriber(dimension.get());
        return subscriber && subscriber->IsSubscribed() != 0;
    }
    bool EarlySubscribed() {
        KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(dimension.get());
        KyrIDrwSubscriber_var subscriber(early.get());
        return subscriber && subscriber->IsSubscribed() != 0;
    }
    bool Removed(KyrBaseUnknown* feature) {
        auto* object = dynamic_cast<KyrSpecObject*>(feature->GetImpl());
        return object && object->IsRemoved();
    }
    KyrMathPoint2D LegacyLineStart() {
        double p1[2] = {}, p2[2] = {}, p3[2] = {};
        int v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
        dimension->GetLgcDimLineData(p1, &v1, &v2, p2, &v3, &v4, &v5, p3);
        return {p1[0], p1[1]};
    }
    KyrMathPoint2D ValuePosition() {
        KyrMathPoint2D position;
        dimension->GetValue()->GetPosition(&position);
        return position;
    }
    // The dimension drives its geometry (the dimension's handler double answers the mode).
    void Drive() { TestDrivingDimension::Of(dimension.get()).constraintMode = 2; }
    std::vector<int>& ModesSet() { return TestDrivingDimension::Of(dimension.get()).modesSet; }
    // The old connection is the dimension's still, whole and alive.
    void ExpectOldConnectionKept() {
        KyrBaseUnknown_var now = Constraint();
        ASSERT_TRUE(now);
        EXPECT_EQ(old->GetImpl(), now->GetImpl());
        EXPECT_FALSE(Removed(old.get()));
        EXPECT_EQ(2u, TestGeometryConnection::Of(old.get()).geometries.size());
    }

    KyrIDrwDimDimension_var dimension;
    KyrBaseUnknown_var old;
    int features = 0;
    size_t requests = 0;
};

TEST_F(ReplaceReferencesTest, ADistanceMovedOntoTwoOtherLinesMeasuresThem) {
    SelectOtherLines();
    const size_t firstNew = elements.size() - 2;
    ASSERT_EQ(S_OK, Model()->ReplaceReferences(selections, 1)) << ::testing::PrintToString(Checks());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());

    // A new connection on the two new lines, made as for a new distance, and the value it measures.
    ASSERT_EQ(requests + 1, TestViewLegacyServices::ConstraintRequests().size());
    KyrBaseUnknown_var now = Constraint();
    ASSERT_TRUE(now);
    EXPECT_NE(old->GetImpl(), now->GetImpl());
    KyrIAnnDimConstraintGeomHandler_var handler(now.get());
    ASSERT_TRUE(handler);
    for (int i = 1; i <= 2; ++i) {
        KyrBaseUnknown_var parent = KyrAdopt(handler->GetConstrainedElement(i));
        ASSERT_TRUE(parent) << i;
        EXPECT_EQ(elements[firstNew + size_t(i - 1)]->GetImpl(), parent->GetImpl()) << i;
    }
    EXPECT_NEAR(7.0, dimension->GetValue()->GetValue(), kTolerance);
    EXPECT_EQ(0, dimension->GetDimType());
    EXPECT_EQ(3, Model()->GetCreationType());

    // The old connection's definition removed, its targets emptied and its feature deleted: one feature more
    // and one less.
    EXPECT_EQ(1, TestGeometryConnection::Of(old.get()).definitionRemovals);
    EXPECT_TRUE(TestGeometryConnection::Of(old.get()).geometries.empty());
    EXPECT_TRUE(Removed(old.get()));
    EXPECT_EQ(features, Features());
    ExpectSubscriptionOrder();
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_TRUE(EarlySubscribed());
    EXPECT_EQ(1, LiveDimensions());
    // Measured, it was not made driving.
    EXPECT_EQ(std::vector<int>{}, ModesSet());
}

// With the flag 0 the position kept is the one the dimension stands at (the first point of its legacy line, where
// the new line passes too); with 1 the value takes the default place of the new references, halfway between the
// lines y = 11 and y = 17.
TEST_F(ReplaceReferencesTest, TheRepositionFlagDecidesWhetherTheValueMoves) {
    const KyrMathPoint2D before = LegacyLineStart();
    for (int reposition : {0, 1}) {
        SCOPED_TRACE(reposition);
        Reset();
        Line({20.0, 10.0 + reposition}, {30.0, 10.0 + reposition});
        Line({20.0, 17.0}, {30.0, 17.0});
        ASSERT_EQ(S_OK, Model()->ReplaceReferences(selections, reposition));
        EXPECT_NEAR(7.0 - reposition, dimension->GetValue()->GetValue(), kTolerance);
        const KyrMathPoint2D after = ValuePosition();
        if (reposition == 0) {
            EXPECT_NEAR(0.0, before.DistanceTo(after), kTolerance);
            EXPECT_NEAR(before.GetX(), LegacyLineStart().GetX(), kTolerance);
        } else
            EXPECT_NEAR(14.0, after.GetY(), kTolerance);
    }
}

TEST_F(ReplaceReferencesTest, ADrivingDimensionIsMeasuredMeanwhileThenDrivesAgainAndItsSketchIsRefreshed) {
    Drive();
    TestViewSketch::Data().sketch = true;
    ASSERT_EQ(S_OK, (ccp::Attach<KyrISketchExternalReferences, CountedExternalReferences>("View")));
    SelectOtherLines();
    ASSERT_EQ(S_OK, Model()->ReplaceReferences(selections, 1));
    EXPECT_EQ((std::vector<int>{1, 2}), ModesSet());
    EXPECT_EQ(2, TestDrivingDimension::Of(dimension.get()).constraintMode);
    EXPECT_EQ(1, KyrHostSession::State<RefreshRecord>().refreshes);
    const auto& calls = TestViewSketch::Data().calls;
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "RefreshEditor"));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("RefreshEditor", calls.back());
}

// A toolbox that cannot make the new connection: E_FAIL, and the dimension as it was, driving again.
TEST_F(ReplaceReferencesTest, AFailedToolboxLeavesTheDimensionDrivingOnItsOldConnection) {
    Drive();
    SelectOtherLines();
    TestViewLegacyServices::Refuse(true);
    EXPECT_EQ(E_FAIL, Model()->ReplaceReferences(selections, 1));
    TestViewLegacyServices::Refuse(false);
    EXPECT_EQ((std::vector<int>{1, 2}), ModesSet());
    EXPECT_EQ(2, TestDrivingDimension::Of(dimension.get()).constraintMode);
    ExpectOldConnectionKept();
    EXPECT_EQ(0, TestGeometryConnection::Of(old.get()).definitionRemovals);
    EXPECT_NEAR(4.0, dimension->GetValue()->GetValue(), kTolerance);
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_TRUE(EarlySubscribed());
    EXPECT_EQ(features, Features());
}

// The old connection that cannot be detached or emptied: E_UNEXPECTED, reported; the dimension subscribed again,
// driving again, on its old connection, and the new connection removed.
TEST_F(ReplaceReferencesTest, AFailureOnTheOldConnectionSubscribesAndDrivesAgain) {
    struct Case {
        const char* what;
        HRESULT removal, emptying;
    };
    const Case cases[] = {{"definition not removed", E_FAIL, S_OK}, {"targets not removed", S_FALSE, E_FAIL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drive();
        ModesSet().clear();
        TestGeometryConnection::Of(old.get()).definitionRemovalStatus = c.removal;
        TestGeometryConnection::Of(old.get()).removeTargetsStatus = c.emptying;
        SelectOtherLines();
        const size_t reported = Checks().size();
        EXPECT_EQ(E_UNEXPECTED, Model()->ReplaceReferences(selections, 1));
        ASSERT_EQ(reported + 1, Checks().size());
        EXPECT_EQ((std::vector<int>{1, 2}), ModesSet());
        ExpectOldConnectionKept();
        EXPECT_TRUE(FeatureSubscribed());
        EXPECT_TRUE(EarlySubscribed());
        ExpectSubscriptionOrder();
        Journal().clear();
        // The new connection was made, then removed: the container holds what it held.
        EXPECT_EQ(requests + 1, TestViewLegacyServices::ConstraintRequests().size());
        EXPECT_EQ(features, Features());
        requests = TestViewLegacyServices::ConstraintRequests().size();
    }
}

TEST_F(ReplaceReferencesTest, AnEmptyListIsRefusedAndChangesNothing) {
    KyrListPtrKyrAnnSelection none;
    EXPECT_EQ(E_UNEXPECTED, Model()->ReplaceReferences(none, 1));
    EXPECT_EQ(1u, Checks().size());
    EXPECT_EQ(requests, TestViewLegacyServices::ConstraintRequests().size());
    ExpectOldConnectionKept();
}

TEST_F(ReplaceReferencesTest, ADimensionOnAnApplicativeConnectorKeepsItsConnection) {
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {1, 0}))));
    auto applicative = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrAnnApplicativeConnectorStandIn(line.get())));
    TestGeometryConnection::Of(old.get()).geometries[1] = applicative;
    SelectOtherLines();
    EXPECT_EQ(E_FAIL, Model()->ReplaceReferences(selections, 1));
    EXPECT_EQ(requests, TestViewLegacyServices::ConstraintRequests().size());
    KyrBaseUnknown_var now = Constraint();
    ASSERT_TRUE(now);
    EXPECT_EQ(old->GetImpl(), now->GetImpl());
    EXPECT_FALSE(Removed(old.get()));
}

// Measured along a direction given by an element, the dimension measures the true length afterwards.
TEST_F(ReplaceReferencesTest, ADirectionGivenByAnElementBecomesATrueLength) {
    ASSERT_EQ(S_OK, Model()->SetDirection(4, 4, elements[0], 0.0));
    SelectOtherLines();
    ASSERT_EQ(S_OK, Model()->ReplaceReferences(selections, 1));
    int measuring = 0, representation = 0;
    KyrBaseUnknown_var element;
    double angle = -1.0;
    ASSERT_EQ(S_OK, Model()->GetDirection(measuring, representation, element, angle));
    EXPECT_EQ(3, measuring);
    EXPECT_EQ(4, representation);
    EXPECT_FALSE(element);
    // The new connection computes in the true length.
    KyrBaseUnknown_var now = Constraint();
    ASSERT_TRUE(now);
    EXPECT_EQ(3, TestDimRepresentation::Of(now.get()).measuringMode);
}

// Rerouting: the connector of the reference of the index is pointed at the element's cell in its body.
class RerouteReferenceTest : public ReplaceReferencesTest {
protected:
    void SetUp() override {
        ReplaceReferencesTest::SetUp();
        if (HasFatalFailure()) return;
        connector = KyrAdopt(new KyrDrwConnector);
        connector->AppendPointed(elements[0].get());
        TestGeometryConnection::Of(old.get()).geometries[0] =
            KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(connector.get()));
        access = KyrAdopt(new KyrBRepAccessStandIn);
        cell = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 30}, {10, 30}))));
        body = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {0, 1}))));
        access->AppendCell(cell.get());
    }
    KyrBaseUnknown_var Pointed() {
        KyrBaseUnknown_var pointed;
        connector->GetPointedElement(pointed);
        return pointed;
    }

    KyrSmartPtr<KyrDrwConnector> connector;
    KyrSmartPtr<KyrBRepAccessStandIn> access;
    KyrBaseUnknown_var cell, body;
};

TEST_F(RerouteReferenceTest, TheConnectorOfTheIndexPointsAtTheNewCell) {
    access->SetBody(body.get());
    EXPECT_EQ(S_OK, Model()->RerouteReference(1, static_cast<KyrIBRepAccess*>(access.get())));
    ASSERT_TRUE(Pointed());
    EXPECT_EQ(cell->GetImpl(), Pointed()->GetImpl());
    EXPECT_EQ(body->GetImpl(), connector->GetBody());
    EXPECT_EQ(1, KyrCntrTopoUtilities::Reroutes());
}

TEST_F(RerouteReferenceTest, WhatCannotBeReroutedIsRefusedWithoutTouchingTheConnector) {
    access->SetBody(body.get());
    KyrSmartPtr<KyrBRepAccessStandIn> bodiless = KyrAdopt(new KyrBRepAccessStandIn);
    bodiless->AppendCell(cell.get());
    auto plain = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {1, 0}))));
    struct Case {
        const char* what;
        int index;
        KyrBaseUnknown* element;
    };
    const Case cases[] = {
        {"index 0", 0, static_cast<KyrIBRepAccess*>(access.get())},
        {"index 4", 4, static_cast<KyrIBRepAccess*>(access.get())},
        {"no element", 1, nullptr},
        {"an element without topology access", 1, plain.get()},
        {"a reference that is no connector", 2, static_cast<KyrIBRepAccess*>(access.get())},
        {"an element without body", 1, static_cast<KyrIBRepAccess*>(bodiless.get())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t reported = Checks().size();
        EXPECT_EQ(E_UNEXPECTED, Model()->RerouteReference(c.index, c.element));
        EXPECT_EQ(reported + 1, Checks().size());
        ASSERT_TRUE(Pointed());
        EXPECT_EQ(elements[0]->GetImpl(), Pointed()->GetImpl());
    }
    EXPECT_EQ(0, KyrCntrTopoUtilities::Reroutes());
}
}  // namespace

namespace {
// A list holding a null entry is no selection set: refused, the dimension left on its old connection.
TEST_F(ReplaceReferencesTest, AListWithANullEntryIsRefusedAndChangesNothing) {
    for (int missing : {1, 2}) {
        SCOPED_TRACE(missing);
        SelectOtherLines();
        KyrListPtrKyrAnnSelection list;
        for (int i = 1; i <= 2; ++i) list.Append(i == missing ? nullptr : selections[i]);
        EXPECT_EQ(E_FAIL, Model()->ReplaceReferences(list, 1));
        EXPECT_EQ(requests, TestViewLegacyServices::ConstraintRequests().size());
        ExpectOldConnectionKept();
        EXPECT_NEAR(4.0, dimension->GetValue()->GetValue(), kTolerance);
        EXPECT_TRUE(Journal().empty());
    }
}
}  // namespace

namespace {
// Selections that measure nothing (a line of a non-finite or overflowing end, two coincident lines): refused,
// the dimension left measuring its old lines on its old connection, subscribed again.
TEST_F(ReplaceReferencesTest, SelectionsThatMeasureNothingAreRefusedAndChangeNothing) {
    const double nan = std::nan("");
    struct Case {
        const char* what;
        KyrMathPoint2D a1, a2, b1, b2;
    } cases[] = {
        {"a line with a NaN end", {0, nan}, {10, 10}, {0, 17}, {10, 17}},
        {"a line whose ends overflow", {0, 1e308}, {10, -1e308}, {0, 17}, {10, 17}},
        {"two coincident lines", {0, 10}, {10, 10}, {0, 10}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Select(new KyrDMLine2D(c.a1, c.a2), c.a1);
        Select(new KyrDMLine2D(c.b1, c.b2), c.b1);
        Journal().clear();
        EXPECT_EQ(E_FAIL, Model()->ReplaceReferences(selections, 1));
        ExpectOldConnectionKept();
        EXPECT_NEAR(4.0, dimension->GetValue()->GetValue(), kTolerance);
        EXPECT_EQ(features, Features());
        EXPECT_TRUE(FeatureSubscribed());
        EXPECT_TRUE(EarlySubscribed());
    }
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}
}  // namespace
