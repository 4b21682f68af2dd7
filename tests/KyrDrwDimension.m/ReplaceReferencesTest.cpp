// A dimension made by the view's factory moved onto other selections: its new value and connection, the old
// connection gone, its value position kept or moved, its driving role and subscriptions given back on every way
// out; and the connector of one reference rerouted onto another element. The dimensions stand on the view's own
// constraints, made by its own legacy services.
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
#include "KyrDrwView.h"
#include "KyrEConstraintAnnGeometryConnection.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrICst.h"
#include "KyrCstModes.h"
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
#include "KyrSpecRefusedWrites.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetKyrAnnotationModeler.h"
#include "KyrIAnnAssAnnotation.h"
#include "ProductProxies.h"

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

// The view's constraints ("ConstraintDRW" driving, "ConstraintDYS" measured) as the library's geometry connections
// of their elements, whose emptying fails with the status the session sets: no host facility makes a constraint
// keep its elements.
struct ViewConstraintRecord : KyrSessionState {
    HRESULT removeTargetsStatus = S_OK;
};
class ViewConstraintConnection : public KyrEConstraintAnnGeometryConnection {
public:
    HRESULT RemoveAllTargets() override {
        const HRESULT status = KyrHostSession::State<ViewConstraintRecord>().removeTargetsStatus;
        return status == S_OK ? KyrEConstraintAnnGeometryConnection::RemoveAllTargets() : status;
    }
};

// The view's legacy services, whose dimensional constraints the view's constraint factory refuses to make (the stand-in
// view refuses every constraint or none: refused here for the dimensional ones only).
struct RefusalRecord : KyrSessionState {
    KyrDrwView* view = nullptr;  // not held
};
class RefusingViewServices : public ViewServicesJournal {
public:
    KyrIDimCst_var CreateDimensionalConstraint(int constraintType, KyrDrwDimType dimensionType, KyrBaseUnknown* support,
                                               const KyrListPtrKyrAnnSelection& selections,
                                               KyrAnnAssociativity* associativity, KyrBaseUnknown_var* elements,
                                               const KyrAnnDescription& description) override {
        KyrDrwView* view = KyrHostSession::State<RefusalRecord>().view;
        if (view) view->SetRefusingConstraints(true);
        KyrIDimCst_var made = ViewServicesJournal::CreateDimensionalConstraint(
            constraintType, dimensionType, support, selections, associativity, elements, description);
        if (view) view->SetRefusingConstraints(false);
        return made;
    }
};

// The external references of the view's sketch, their refreshes counted.
class CountedExternalReferences : public KyrISketchExternalReferences {
public:
    HRESULT RefreshExternalReferences() override {
        ++KyrHostSession::State<RefreshRecord>().refreshes;
        TestViewSketch::Data().calls.push_back("RefreshExternalReferences");
        return S_OK;
    }
};

class ReplaceReferencesTest : public CreationScene {
protected:
    // A distance made by the view's factory between the lines y = 0 and y = 4.
    void SetUp() override {
        // The constraints' connections, whose emptying the tests can make fail.
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnGeometryConnection, ViewConstraintConnection>("ConstraintDRW", true)));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnGeometryConnection, ViewConstraintConnection>("ConstraintDYS", true)));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwSubscriber, RecordedSubscriber<kFeature>>("DrwDimension", true)));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDrwSubscriber, RecordedSubscriber<kEarly>>("KyrDrwDimensionEarly", true)));
        Line({0.0, 0.0}, {10.0, 0.0});
        Line({0.0, 4.0}, {10.0, 4.0});
        ASSERT_NO_FATAL_FAILURE(CreateOnSelections(0, dimension, old));
        ASSERT_NEAR(4.0, dimension->GetValue()->GetValue(), kTolerance);
        features = Features();
        requests = Requests();
        // Subscribed as a dimension in the view is; the journal starts here.
        KyrIDrwSubscriber_var(dimension.get())->Subscribe();
        KyrIDrwSubscriber_var(KyrDrwDimServices::GetDimensionEarly(dimension.get()).get())->Subscribe();
        Journal().clear();
    }
    // The dimensional constraints asked of the view's services so far.
    static size_t Requests() { return ViewServicesJournal::Dimensional().size(); }
    static std::vector<std::string>& Journal() { return KyrHostSession::State<SubscriptionRecord>().journal; }
    // The early object unsubscribed, then the feature; at the end the feature subscribed, then the early object
    // (what runs between, and a mode switch before or after, may subscribe and unsubscribe on its own).
    static void ExpectSubscriptionOrder() {
        const std::vector<std::string>& journal = Journal();
        auto first = std::find(journal.begin(), journal.end(), "unsubscribe feature");
        ASSERT_NE(journal.end(), first);
        ASSERT_NE(journal.begin(), first);
        EXPECT_EQ("unsubscribe early", *(first - 1));
        auto last = std::find(journal.rbegin(), journal.rend(), "subscribe feature");
        ASSERT_NE(journal.rend(), last);
        ASSERT_NE(journal.rbegin(), last);
        EXPECT_EQ("subscribe early", *(last - 1));
        EXPECT_LT(first - journal.begin(), journal.rend() - last);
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
    // The dimension drives its geometry: its connection is a driving constraint, in the view's sketch, and the
    // dimension can drive, its value that of its lines. The modes of the dimension at each request of a
    // connection are kept.
    void Drive() {
        TestViewSketch::Data().sketch = true;
        KyrICst_var(Constraint().get())->SetCstMode(KyrCstVal_Mode_Constrained);
        ASSERT_EQ(2, Mode());
        ViewServicesJournal::OnRequest() = [this](const ViewServicesRequest& request) {
            if (request.dimensional) modesMeanwhile.push_back(Mode());
        };
    }
    // The dimension's constraint mode, read by its own constraint-geometry handler: 2 driving, 1 measured.
    int Mode() {
        KyrIAnnDimConstraintGeomHandler_var handler(dimension.get());
        int mode = 0;
        EXPECT_TRUE(handler);
        if (handler) {
            EXPECT_EQ(S_OK, handler->GetConstraintMode(mode));
        }
        return mode;
    }
    // The internal checks the dimension model reported (the constraints the stand-in view makes for a mode switch
    // belong to no view, which their representation reports when read).
    size_t ModelReports() {
        const std::vector<CheckReport> reports = Checks();
        return size_t(std::count_if(reports.begin(), reports.end(), [](const CheckReport& report) {
            return report.source == "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl";
        }));
    }
    // The constraint the dimension stands on drives the two elements given, in order.
    void ExpectDrivingOn(KyrBaseUnknown* first, KyrBaseUnknown* second) {
        EXPECT_EQ(2, Mode());
        KyrICst_var constraint(Constraint().get());
        ASSERT_TRUE(constraint);
        EXPECT_EQ(std::string(KyrCstVal_Mode_Constrained.ConvertToChar()), constraint->GetCstMode().ConvertToChar());
        KyrBaseUnknown* expected[2] = {first, second};
        for (int i = 1; i <= 2; ++i) {
            KyrBaseUnknown_var element = constraint->GetCstElement(i);
            ASSERT_TRUE(element) << i;
            EXPECT_EQ(expected[i - 1]->GetImpl(), element->GetImpl()) << i;
        }
    }
    // The old connection is the dimension's still, whole (on the two lines it was made on) and alive.
    void ExpectOldConnectionKept() {
        KyrBaseUnknown_var now = Constraint();
        ASSERT_TRUE(now);
        EXPECT_EQ(old->GetImpl(), now->GetImpl());
        EXPECT_FALSE(Removed(old.get()));
        EXPECT_EQ(2, Targets(old.get()));
    }
    // The elements a constraint holds.
    static int Targets(KyrBaseUnknown* constraint) {
        KyrICst_var cst(constraint);
        int held = 0;
        for (int i = 1; cst && i <= 3; ++i)
            if (cst->GetCstElement(i)) ++held;
        return held;
    }
    // Gives the constraint's element of the index the element given.
    void SetElement(int index, KyrBaseUnknown* element) {
        KyrICst_var cst(old.get());
        ASSERT_TRUE(cst);
        ASSERT_EQ(S_OK, cst->SetCstElement(index, element));
    }
    // The view's constraint factory refuses the dimensional constraints asked of its services from now on (the
    // constraints of its sketch it still makes).
    void RefuseConnections() {
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIAnnViewLegacyServices, RefusingViewServices>("View", true)));
        KyrHostSession::State<RefusalRecord>().view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
        ASSERT_TRUE(KyrHostSession::State<RefusalRecord>().view);
    }

    KyrIDrwDimDimension_var dimension;
    KyrBaseUnknown_var old;
    std::vector<int> modesMeanwhile;
    int features = 0;
    size_t requests = 0;
};

TEST_F(ReplaceReferencesTest, ADistanceMovedOntoTwoOtherLinesMeasuresThem) {
    SelectOtherLines();
    const size_t firstNew = elements.size() - 2;
    ASSERT_EQ(S_OK, Model()->ReplaceReferences(selections, 1)) << ::testing::PrintToString(Checks());
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());

    // A new connection on the two new lines, made as for a new distance, and the value it measures.
    ASSERT_EQ(requests + 1, Requests());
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

    // The old connection's targets emptied and its feature deleted: one feature more and one less.
    EXPECT_EQ(0, Targets(old.get()));
    EXPECT_TRUE(Removed(old.get()));
    EXPECT_EQ(features, Features());
    ExpectSubscriptionOrder();
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_TRUE(EarlySubscribed());
    EXPECT_EQ(1, LiveDimensions());
    // Measured, it stays measured.
    EXPECT_EQ(1, Mode());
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

// Made measured, the dimension stands on a measured constraint of its old lines in place of its old connection
// while the new connection is computed; that constraint is removed, and the dimension drives again on a driving
// constraint of the new lines in place of the new connection. The sketch's external references are refreshed by
// each switch and once more after the last, then the editor once.
TEST_F(ReplaceReferencesTest, ADrivingDimensionIsMeasuredMeanwhileThenDrivesAgainAndItsSketchIsRefreshed) {
    ASSERT_NO_FATAL_FAILURE(Drive());
    ASSERT_EQ(S_OK, (ccp::Attach<KyrISketchExternalReferences, CountedExternalReferences>("View")));
    SelectOtherLines();
    const size_t firstNew = elements.size() - 2;
    ASSERT_EQ(S_OK, Model()->ReplaceReferences(selections, 1));
    EXPECT_EQ(std::vector<int>{1}, modesMeanwhile);
    ASSERT_NO_FATAL_FAILURE(ExpectDrivingOn(elements[firstNew].get(), elements[firstNew + 1].get()));
    EXPECT_NEAR(7.0, dimension->GetValue()->GetValue(), kTolerance);
    EXPECT_TRUE(Removed(old.get()));
    // The old connection out, the driving constraint in: nothing else stays in the container.
    EXPECT_EQ(features, Features());
    ExpectSubscriptionOrder();
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_TRUE(EarlySubscribed());
    const auto& calls = TestViewSketch::Data().calls;
    EXPECT_EQ(3, KyrHostSession::State<RefreshRecord>().refreshes);
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "RefreshEditor"));
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{"RefreshExternalReferences", "RefreshEditor"}),
              std::vector<std::string>(calls.end() - 2, calls.end()));
}

// A toolbox that cannot make the new connection: E_FAIL, and the dimension driving again on a driving constraint
// of its old lines, its value and the container's count as they were.
TEST_F(ReplaceReferencesTest, AFailedToolboxLeavesTheDimensionDrivingOnItsOldLines) {
    ASSERT_NO_FATAL_FAILURE(Drive());
    SelectOtherLines();
    ASSERT_NO_FATAL_FAILURE(RefuseConnections());
    EXPECT_EQ(E_FAIL, Model()->ReplaceReferences(selections, 1));
    EXPECT_EQ(std::vector<int>{1}, modesMeanwhile);
    ASSERT_NO_FATAL_FAILURE(ExpectDrivingOn(elements[0].get(), elements[1].get()));
    EXPECT_NEAR(4.0, dimension->GetValue()->GetValue(), kTolerance);
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_TRUE(EarlySubscribed());
    EXPECT_EQ(features, Features());
}

// The connection the dimension stands on that cannot be emptied: E_UNEXPECTED, reported; the dimension subscribed
// again on its old lines and the new connection removed. Measured, it keeps its old connection; driving, the one it
// stood on is the measured constraint of the switch, and it drives again.
TEST_F(ReplaceReferencesTest, AFailureOnTheOldConnectionSubscribesAndDrivesAgain) {
    struct Case {
        const char* what;
        bool driving;
    };
    const Case cases[] = {{"targets not removed", false}, {"targets of the measured constraint not removed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modesMeanwhile.clear();
        // The failure is met on the connection the dimension stands on when it is removed.
        KyrHostSession::State<ViewConstraintRecord>().removeTargetsStatus = E_FAIL;
        if (c.driving) {
            ASSERT_NO_FATAL_FAILURE(Drive());
        }
        SelectOtherLines();
        const size_t reported = ModelReports();
        EXPECT_EQ(E_UNEXPECTED, Model()->ReplaceReferences(selections, 1));
        ASSERT_EQ(reported + 1, ModelReports());
        if (c.driving) {
            EXPECT_EQ(std::vector<int>{1}, modesMeanwhile);
            ASSERT_NO_FATAL_FAILURE(ExpectDrivingOn(elements[0].get(), elements[1].get()));
        } else {
            EXPECT_EQ(1, Mode());
            ExpectOldConnectionKept();
        }
        EXPECT_NEAR(4.0, dimension->GetValue()->GetValue(), kTolerance);
        EXPECT_TRUE(FeatureSubscribed());
        EXPECT_TRUE(EarlySubscribed());
        ExpectSubscriptionOrder();
        Journal().clear();
        // The new connection was made, then removed: the container holds what it held.
        EXPECT_EQ(requests + 1, Requests());
        EXPECT_EQ(features, Features());
        requests = Requests();
        KyrHostSession::State<ViewConstraintRecord>().removeTargetsStatus = S_OK;
    }
}

// A connection whose definition cannot be removed: E_UNEXPECTED, reported; the dimension keeps it and is subscribed
// again, the new connection removed. The connection is a proxy of a product's 3D distance on two edges, whose
// definition (the annotation) goes with its geometry, whose unlinking the annotation refuses.
TEST_F(ReplaceReferencesTest, AConnectionWhoseDefinitionCannotBeRemovedIsKept) {
    ProductProxies product(drawing);
    KyrIAnnAssAnnotation_var annotation = product.Annotation(2);
    ASSERT_TRUE(annotation);
    KyrIAnnGeometryConnection_var connection = product.Proxy(annotation.get());
    ASSERT_TRUE(connection);
    const int components = connection->GetComponentCount();
    ASSERT_EQ(2, components);
    KyrISpecAttrAccess_var access(annotation.get());
    ASSERT_TRUE(access);
    KyrISpecAttrKey* geometry = KyrKeySetKyrAnnotationModeler::GetKeyAnnAssAnnotationGeometryConnection(access.get());
    ASSERT_TRUE(geometry);
    KyrBaseUnknown_var linked = KyrAdopt(access->GetLink(geometry));
    ASSERT_TRUE(linked);
    ASSERT_TRUE(KyrSpecRefuseWrites(annotation.get(), geometry));
    ASSERT_EQ(S_OK, KyrIAnnDimensionModel_var(dimension.get())->SetConstraint(connection.get()));
    old = KyrBaseUnknown_var(connection.get());
    features = Features();
    SelectOtherLines();
    const size_t reported = ModelReports();
    EXPECT_EQ(E_UNEXPECTED, Model()->ReplaceReferences(selections, 1));
    EXPECT_EQ(reported + 1, ModelReports());
    // The dimension still stands on the proxy, which keeps its components; the annotation stays in its set with
    // its geometry.
    KyrBaseUnknown_var now = Constraint();
    ASSERT_TRUE(now);
    EXPECT_EQ(connection->GetImpl(), now->GetImpl());
    EXPECT_FALSE(Removed(connection.get()));
    EXPECT_EQ(components, connection->GetComponentCount());
    EXPECT_EQ(S_OK, product.set->ContainsAnnotation(annotation.get()));
    EXPECT_EQ(linked.get(), KyrAdopt(access->GetLink(geometry)).get());
    EXPECT_NEAR(4.0, dimension->GetValue()->GetValue(), kTolerance);
    EXPECT_TRUE(FeatureSubscribed());
    EXPECT_TRUE(EarlySubscribed());
    ExpectSubscriptionOrder();
    EXPECT_EQ(requests + 1, Requests());
    EXPECT_EQ(features, Features());
    KyrSpecRefuseWrites(annotation.get(), geometry, false);
}

TEST_F(ReplaceReferencesTest, AnEmptyListIsRefusedAndChangesNothing) {
    KyrListPtrKyrAnnSelection none;
    EXPECT_EQ(E_UNEXPECTED, Model()->ReplaceReferences(none, 1));
    EXPECT_EQ(1u, Checks().size());
    EXPECT_EQ(requests, Requests());
    ExpectOldConnectionKept();
}

TEST_F(ReplaceReferencesTest, ADimensionOnAnApplicativeConnectorKeepsItsConnection) {
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {1, 0}))));
    auto applicative = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrAnnApplicativeConnectorStandIn(line.get())));
    ASSERT_NO_FATAL_FAILURE(SetElement(2, applicative.get()));
    SelectOtherLines();
    EXPECT_EQ(E_FAIL, Model()->ReplaceReferences(selections, 1));
    EXPECT_EQ(requests, Requests());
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
    // The new connection was made on the new lines.
    KyrIAnnDimConstraintGeomHandler_var handler(Constraint().get());
    ASSERT_TRUE(handler);
    KyrBaseUnknown_var first = KyrAdopt(handler->GetConstrainedElement(1));
    ASSERT_TRUE(first);
    EXPECT_EQ(elements[elements.size() - 2]->GetImpl(), first->GetImpl());
}

// Rerouting: the connector of the reference of the index is pointed at the element's cell in its body.
class RerouteReferenceTest : public ReplaceReferencesTest {
protected:
    void SetUp() override {
        ReplaceReferencesTest::SetUp();
        if (HasFatalFailure()) return;
        connector = KyrAdopt(new KyrDrwConnector);
        connector->AppendPointed(elements[0].get());
        ASSERT_NO_FATAL_FAILURE(SetElement(1, static_cast<KyrIDrwConnector*>(connector.get())));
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
        EXPECT_EQ(requests, Requests());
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
