// The begin point of a foreshortened line: its stored position, its reference position and its reference element.
#include "KyrAnnAnnotable.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrModify.h"
#include "KyrSpecObject.h"
#include "KyrDrwForshortenServices.h"
#include "KyrIAnnForeshortenedBeginingPointReference.h"
#include "KyrIDrwSubscriber.h"
#include "KyrInternalCheck.h"
#include "ForeshortenFixture.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIDrwAxisLine.h"
#include "KyrIDrwConnector.h"
#include "KyrAnnModelToolbox.h"
#include "KyrEventSubscriber.h"
#include "KyrGkxObject.h"
#include "KyrSpecNewEvents.h"
#include "KyrPathObject.h"
#include "TestElements.h"

namespace {
// The source name expected in the reports of the dimension line. Reports of the services it calls
// carry other names.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLine";

// The path of a 2D line that is a wireframe element of its view, as a drafting element's path is.
class WireframePath : public KyrPathObject, public KyrI2DWFGeometry {
public:
    WireframePath() : KyrPathObject("KyrPath2DLine") {}
    // The class has two bases, so the cast is needed to hand out the address of the wireframe
    // part. Other interfaces are left to the path object, so the element is still found as a path.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrI2DWFGeometry) return static_cast<KyrI2DWFGeometry*>(this);
        return KyrPathObject::QueryOwnInterface(iid);
    }
};

// A construction line of 3D geometry that is a wireframe element of the view: a connector on it is a feature.
class ConstructionLine : public KyrI2DWFGeometry {
public:
    const char* GetLateType() const override { return "WqsCGLine"; }
    // The wireframe interface is the only one added here; a query for another gets null from this
    // method.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrI2DWFGeometry) return static_cast<KyrI2DWFGeometry*>(this);
        return nullptr;
    }
};

// An edge of a body of the current modeler: the connector made on it is no feature, so it cannot be stored.
class BodyEdge : public KyrGkxObject {
public:
    const char* GetLateType() const override { return "KyrREdgeImpl"; }
};

// The same segment of length 10 in the view and, below, in space. Scripted together they make an
// element with 3D geometry, which is stored through a connector.
const KyrAnn2DGeometry kSegment(2, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(10.0, 0.0)});
const KyrAnn3DGeometry kEdge(2, {KyrMathPoint(0.0, 0.0, 0.0), KyrMathPoint(10.0, 0.0, 0.0)});
}  // namespace

class BeginPoint : public ForeshortenTest {
protected:
    void SetUp() override {
        ForeshortenTest::SetUp();
        // The begin point belongs to a foreshortened line, so the tests start from one.
        ASSERT_EQ(S_OK, line->SetForeshorten(1));
        // Drops the reports and subscription calls of the set-up, so that tests can compare the
        // complete lists with what their own calls caused.
        ClearChecks();
        Subscriptions().clear();
    }
    // Stores through the services and so passes by the line's own checks and its handling of the
    // subscription. Tests use it to set up references that the line itself would refuse.
    HRESULT StoreReference(KyrBaseUnknown* reference) {
        return KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature, reference);
    }
    KyrMathPoint2D ReferencePositionRead(HRESULT expected = S_OK) {
        // A start value that no test expects, so an output left unwritten is noticed.
        KyrMathPoint2D position(-1.0, -1.0);
        EXPECT_EQ(expected, line->GetBeginingPointReferencePosition(position));
        return position;
    }
};

TEST_F(BeginPoint, AFreshLineHasTheComputedReferencePositionWhateverItsStoredPoint) {
    // A stored point that differs from the computed one; the last comparison below confirms that
    // the two cannot be confused.
    ASSERT_EQ(S_OK, line->SetBeginingPoint(KyrMathPoint2D(5.0, 6.0)));
    KyrMathPoint2D computed(-1.0, -1.0);
    ASSERT_EQ(S_OK, KyrDrwForshortenServices::ComputeBeginingPoint(dimension.feature, computed));
    EXPECT_EQ(computed, ReferencePositionRead());
    EXPECT_FALSE(ReferencePositionRead() == KyrMathPoint2D(5.0, 6.0));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BeginPoint, KeepingItsPositionTheLineAnswersItsPropertiesThenItsStoredPoint) {
    // With this move behaviour the reference position is read from the line's properties instead
    // of being computed.
    ASSERT_EQ(S_OK, OlderLine()->SetMoveBehavior(2));
    ASSERT_EQ(S_OK, line->SetBeginingPoint(KyrMathPoint2D(5.0, 6.0)));
    ASSERT_EQ(S_OK, line->SetBeginingPointReferencePosition(KyrMathPoint2D(1.5, -2.5)));
    EXPECT_EQ(KyrMathPoint2D(1.5, -2.5), ReferencePositionRead());
    // One property missing: the stored begin point.
    LineProperties()->RemoveProperty("FSBeginingPointY");
    // The x property is still there, but it is not mixed with the stored point: the answer is (5,
    // 6) and not (1.5, 6).
    EXPECT_EQ(KyrMathPoint2D(5.0, 6.0), ReferencePositionRead());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BeginPoint, TheTwoDoubleSetterWritesTheReferencePositionOnly) {
    ASSERT_EQ(S_OK, line->SetBeginingPoint(KyrMathPoint2D(5.0, 6.0)));
    const double position[2] = {8.0, 9.0};
    // The older interface takes two doubles and writes them to the properties of the reference
    // position.
    EXPECT_EQ(S_OK, OlderLine()->SetBeginingPoint(position));
    double x = 0.0, y = 0.0;
    ASSERT_TRUE(ReferencePosition(x, y));
    EXPECT_EQ(8.0, x);
    EXPECT_EQ(9.0, y);
    double read[2] = {0.0, 0.0};
    // The older getter reads the stored begin point and not what the setter above wrote, so after
    // setting (8, 9) it still answers (5, 6).
    EXPECT_EQ(S_OK, OlderLine()->GetBeginingPoint(read));
    EXPECT_EQ(5.0, read[0]);
    EXPECT_EQ(6.0, read[1]);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BeginPoint, ABeginPointNeverSetIsNoPoint) {
    KyrMathPoint2D point(3.0, 4.0);
    // A failed read leaves the caller's point alone. The two interfaces answer the same lack with
    // different codes, E_FAIL here and E_UNEXPECTED from the older one.
    EXPECT_EQ(E_FAIL, line->GetBeginingPoint(point));
    EXPECT_EQ(KyrMathPoint2D(3.0, 4.0), point);
    double read[2] = {3.0, 4.0};
    EXPECT_EQ(E_UNEXPECTED, OlderLine()->GetBeginingPoint(read));
    EXPECT_EQ(3.0, read[0]);
    EXPECT_EQ(E_INVALIDARG, OlderLine()->GetBeginingPoint(nullptr));
    EXPECT_EQ(E_INVALIDARG, OlderLine()->SetBeginingPoint(nullptr));
    // The refused null position must not have created a property on the way.
    EXPECT_FALSE(LineProperties()->ExistsProperty("FSBeginingPointX"));
}

TEST_F(BeginPoint, TheStoredReferenceIsReadAndMakesTheBeginPointAssociative) {
    // Starts as a valid pointer, and the flag below as 1, so that the test sees both being reset
    // when there is no reference.
    KyrBaseUnknown_var read = dimension.feature;
    unsigned char associative = 1;
    // S_FALSE counts as a success code, so a caller has to compare with S_OK to know that a
    // reference was read.
    EXPECT_EQ(S_FALSE, line->ReadBeginingPointReference(read));
    EXPECT_FALSE(read);
    EXPECT_EQ(S_OK, line->IsBeginingPointAssociative(associative));
    EXPECT_EQ(0, associative);

    KyrISpecObject_var reference = NewLine();
    ASSERT_EQ(S_OK, StoreReference(reference));
    EXPECT_EQ(S_OK, line->ReadBeginingPointReference(read));
    // The two pointers may be of different interfaces, so the objects behind them are compared and
    // not the addresses.
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, reference));
    EXPECT_EQ(S_OK, line->IsBeginingPointAssociative(associative));
    EXPECT_EQ(1, associative);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BeginPoint, SettingAReferenceRefusesWhatCannotBeOne) {
    EXPECT_EQ(E_INVALIDARG, line->SetBeginingPointReference(nullptr));
    // A connector is no reference of itself: the line makes its own for the geometry it is given.
    KyrISpecObject_var plain = NewConnector();
    EXPECT_EQ(E_INVALIDARG, line->SetBeginingPointReference(plain));
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_FALSE, line->ReadBeginingPointReference(read));
    // The two refusals leave one report between them, and both come before the subscription is
    // touched.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
    EXPECT_TRUE(Subscriptions().empty());
}

TEST_F(BeginPoint, ALineOfTheViewIsStoredWhileTheSubscriptionIsSuspended) {
    KyrISpecObject_var reference = NewLine();
    const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(10.0, 0.0)});
    // Geometry in the view and an empty one in space: such a feature can be stored as it is,
    // without a connector.
    KyrAnnAnnotable::ScriptGeometry(reference, segment, KyrAnn3DGeometry());
    EXPECT_EQ(S_OK, line->SetBeginingPointReference(reference));
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_OK, line->ReadBeginingPointReference(read));
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, reference));
    // Suspended around the store, subscribed again after.
    EXPECT_EQ((std::vector<std::string>{"plane detach", "plane attach"}), Subscriptions());
    // The dimension has to end up subscribed again, or it would miss later changes.
    EXPECT_NE(0, KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BeginPoint, ALineOfAnotherViewIsRefusedAndNothingChanges) {
    // A second drawing brings a view of its own, and the reference is made there.
    TestDrawing other{"OtherDrawing"};
    KyrISpecObject_var reference = other.MakeFeature("2DLine");
    const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(10.0, 0.0)});
    KyrAnnAnnotable::ScriptGeometry(reference, segment, KyrAnn3DGeometry());
    EXPECT_EQ(E_INVALIDARG, line->SetBeginingPointReference(reference));
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_FALSE, line->ReadBeginingPointReference(read));
    // The views are compared before the subscription is suspended, so there is no detach that
    // would need an attach to undo it.
    EXPECT_TRUE(Subscriptions().empty());
    EXPECT_NE(0, KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
}

TEST_F(BeginPoint, AnElementWithoutGeometryInTheViewStoresNothingAndStaysSubscribed) {
    KyrISpecObject_var reference = NewLine();
    // No geometry was scripted for this line. That is answered with E_UNEXPECTED, whereas a null,
    // a connector or an element of another view gets E_INVALIDARG.
    EXPECT_EQ(E_UNEXPECTED, line->SetBeginingPointReference(reference));
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_FALSE, line->ReadBeginingPointReference(read));
    EXPECT_NE(0, KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed());
}

TEST_F(BeginPoint, TheReferenceGeometryIsACopyForTheCaller) {
    KyrAnn2DGeometry* geometry = nullptr;
    EXPECT_EQ(E_INVALIDARG, line->GetBeginingPointReference(nullptr));
    // Having no reference is no failure: the answer is S_FALSE and the caller's pointer stays
    // null.
    EXPECT_EQ(S_FALSE, line->GetBeginingPointReference(&geometry));
    EXPECT_EQ(nullptr, geometry);
    ClearChecks();

    KyrISpecObject_var reference = NewLine();
    const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(10.0, 0.0)});
    KyrAnnAnnotable::ScriptGeometry(reference, segment, KyrAnn3DGeometry());
    ASSERT_EQ(S_OK, StoreReference(reference));
    ASSERT_EQ(S_OK, line->GetBeginingPointReference(&geometry));
    ASSERT_NE(nullptr, geometry);
    ASSERT_TRUE(geometry->AsLine());
    EXPECT_EQ(segment.GetPoints(), geometry->GetPoints());
    // The copy belongs to the caller, so deleting it leaves the reference's own geometry
    // untouched.
    delete geometry;
    EXPECT_TRUE(Checks().empty());

    // A reference with no geometry cannot be given.
    ASSERT_EQ(S_OK, StoreReference(NewLine()));
    // The pointer still holds the address of the deleted copy; it is cleared so that the null
    // check below means something.
    geometry = nullptr;
    EXPECT_EQ(E_UNEXPECTED, line->GetBeginingPointReference(&geometry));
    EXPECT_EQ(nullptr, geometry);
}

TEST_F(BeginPoint, AReferenceInAnotherViewIsReportedAndStillGiven) {
    TestDrawing other{"OtherDrawing"};
    KyrISpecObject_var reference = other.MakeFeature("2DLine");
    const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(10.0, 0.0)});
    KyrAnnAnnotable::ScriptGeometry(reference, segment, KyrAnn3DGeometry());
    // The line's setter refuses an element of another view, so the reference is put in place
    // through the services.
    ASSERT_EQ(S_OK, StoreReference(reference));
    ClearChecks();
    KyrAnn2DGeometry* geometry = nullptr;
    // Reading is more lenient than setting: the differing views are reported, but the call
    // succeeds and the geometry is given.
    ASSERT_EQ(S_OK, line->GetBeginingPointReference(&geometry));
    ASSERT_NE(nullptr, geometry);
    EXPECT_TRUE(geometry->AsLine());
    delete geometry;
    EXPECT_EQ((std::vector<CheckReport>{
                  {"BOOL IS FALSE", "The dimension and the reference are not in the same view", kSource}}),
              Checks());

    // Outside any view: no context to compare with.
    ASSERT_EQ(S_OK, StoreReference(drawing.MakeFeature("2DLine", nullptr, false)));
    // Cleared after the delete above. A reference in no view at all makes the call fail, unlike
    // one in another view.
    geometry = nullptr;
    EXPECT_EQ(E_UNEXPECTED, line->GetBeginingPointReference(&geometry));
    EXPECT_EQ(nullptr, geometry);
}

TEST_F(BeginPoint, IsolatingClearsTheReferenceWhileTheSubscriptionIsSuspended) {
    KyrISpecObject_var connector = NewConnector();
    ASSERT_EQ(S_OK, StoreReference(connector));
    EXPECT_EQ(S_OK, line->IsolateFromBeginingPointReference());
    // Isolating does more than forget the reference: the connector itself is removed from the
    // model.
    EXPECT_TRUE(IsRemoved(connector));
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_FALSE, line->ReadBeginingPointReference(read));
    // Exactly one suspension and one renewal, in this order, just as when a reference is set.
    EXPECT_EQ((std::vector<std::string>{"plane detach", "plane attach"}), Subscriptions());
    EXPECT_EQ(1, KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed());
}

// A body element needs a connector made from its selection; one that cannot be made is reported, no dependency
// is added for it and nothing is stored.
TEST_F(BeginPoint, ABodyElementWithoutConnectorAddsNoDependencyAndStoresNothing) {
    KyrISpecObject_var reference = NewLine();
    const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(10.0, 0.0)});
    const KyrAnn3DGeometry edge(2, {KyrMathPoint(0.0, 0.0, 0.0), KyrMathPoint(10.0, 0.0, 0.0)});
    // The added 3D geometry is what makes this line a body element; with geometry in the view
    // alone the same feature would be stored directly.
    KyrAnnAnnotable::ScriptGeometry(reference, segment, edge);
    // The list of dependencies outlives single calls, so the test compares its size before and
    // after.
    const size_t dependencies = KyrDrwUpdateToolbox::Dependencies().size();
    EXPECT_EQ(E_UNEXPECTED, line->SetBeginingPointReference(reference));
    EXPECT_EQ(dependencies, KyrDrwUpdateToolbox::Dependencies().size());
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_FALSE, line->ReadBeginingPointReference(read));
    // The failed attempt must not leave a connector behind in the view.
    EXPECT_TRUE(KyrDbiDrwConnectorFact::InView(drawing.view.get()).empty());
    EXPECT_NE(0, KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed());
    // The connector services report the selection they could not use.
    const std::vector<CheckReport> checks = Checks();
    // The size is checked first because the reports are then read by index: one from the connector
    // services, followed by two from the line.
    ASSERT_EQ(3u, checks.size());
    // Only the text of this report is compared; the other two are compared whole, with the line as
    // their source.
    EXPECT_EQ("Unexpected error in KyrDrwDimServices::CreateConnectorFromSelection", checks[0].detail);
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "Failed to create a connector", kSource}), checks[1]);
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSource}), checks[2]);
}

// Stored through the line, the reference is observed as soon as the dimension subscribes again: a modification
// updates the dimension at once and so does the line's removal.
TEST_F(BeginPoint, ALineSetAsReferenceUpdatesTheDimensionWhenModifiedOrRemoved) {
    KyrISpecObject_var reference = NewLine();
    const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(10.0, 0.0)});
    KyrAnnAnnotable::ScriptGeometry(reference, segment, KyrAnn3DGeometry());
    ASSERT_EQ(S_OK, line->SetBeginingPointReference(reference));
    // The concrete class is needed to read how often the dimension was updated, which the
    // interface pointer is not used for here.
    auto& feature = *dynamic_cast<KyrSpecObject*>(dimension.feature.get());
    const int updates = feature.UpdateCount();
    auto modification = KyrAdopt(new KyrModify(IID_KyrISpecObject));
    // The answer 1 shows that the event reached one observer.
    EXPECT_EQ(1, TestModelEvents::Send(reference.get(), modification.get()));
    EXPECT_EQ(updates + 1, feature.UpdateCount());
    // The count goes up by one for the modification and by one more for the removal.
    reference->remove();
    EXPECT_EQ(updates + 2, feature.UpdateCount());
}

// A path object is stored through a connector made on it in the view, not through itself. The host's wireframe
// connector answers no subscriber: that is reported, and the connector is stored all the same.
TEST_F(BeginPoint, APathIsStoredThroughAConnectorMadeOnIt) {
    auto* made = new WireframePath;
    made->AppendElement(MarkedElement<KyrIDrwAxisLine>(IID_KyrIDrwAxisLine).get());
    // The path has two base interfaces, so the cast names the one through which its KyrBaseUnknown
    // is taken. The pointer adopts the new object and frees it at the end.
    KyrBaseUnknown_var path = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIPathObject*>(made)));
    const KyrAnn2DGeometry segment(2, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(10.0, 0.0)});
    KyrAnnAnnotable::ScriptGeometry(path.get(), segment, KyrAnn3DGeometry());
    // The factory keeps a running list of what it made; the growth by one shows that a single
    // connector was created.
    const size_t created = KyrDbiDrwConnectorFact::Created().size();
    EXPECT_EQ(S_OK, line->SetBeginingPointReference(path.get()));
    ASSERT_EQ(created + 1, KyrDbiDrwConnectorFact::Created().size());
    const KyrDrwConnectorCreation& creation = KyrDbiDrwConnectorFact::Created().back();
    // The record of the creation tells which way the connector was made: 3 for this wireframe
    // path, 2 for the body edge further down.
    EXPECT_EQ(3, creation.road);
    EXPECT_TRUE(KyrOmxAreCOMEqual(creation.geometry, KyrI2DWFGeometry_var(path.get())));
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_OK, line->ReadBeginingPointReference(read));
    // What is read back is the connector, not the path that was passed in.
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, creation.connector));
    EXPECT_EQ((std::vector<std::string>{"plane detach", "plane attach"}), Subscriptions());
    EXPECT_NE(0, KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed());
    // The missing subscriber is reported once and does not change the answer S_OK.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}

// A 3D element is stored through a connector made from its selection, which becomes an update dependency of the
// dimension; the dimension observes the connector's modifications only, not its removal.
TEST_F(BeginPoint, AThreeDimensionalElementIsStoredThroughAConnectorObservedForItsModifications) {
    KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new ConstructionLine));
    // With 3D geometry scripted, the element takes the way through its selection.
    KyrAnnAnnotable::ScriptGeometry(element.get(), kSegment, kEdge);
    const size_t created = KyrDbiDrwConnectorFact::Created().size();
    const size_t dependencies = KyrDrwUpdateToolbox::Dependencies().size();
    ASSERT_EQ(S_OK, line->SetBeginingPointReference(element.get()));
    ASSERT_EQ(created + 1, KyrDbiDrwConnectorFact::Created().size());
    const KyrDrwConnectorCreation& creation = KyrDbiDrwConnectorFact::Created().back();
    EXPECT_TRUE(KyrOmxAreCOMEqual(creation.geometry, KyrI2DWFGeometry_var(element.get())));
    ASSERT_EQ(dependencies + 1, KyrDrwUpdateToolbox::Dependencies().size());
    // A dependency is a pair: first the dimension, which is to be updated, then the connector it
    // depends on.
    EXPECT_EQ(dimension.feature->GetImpl(), KyrDrwUpdateToolbox::Dependencies().back().first);
    EXPECT_EQ(creation.connector->GetImpl(), KyrDrwUpdateToolbox::Dependencies().back().second);
    KyrBaseUnknown_var read;
    ASSERT_EQ(S_OK, line->ReadBeginingPointReference(read));
    EXPECT_TRUE(KyrOmxAreCOMEqual(read, creation.connector));
    EXPECT_EQ((std::vector<std::string>{"plane detach", "plane attach"}), Subscriptions());
    EXPECT_NE(0, KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed());
    // The connector was stored, so it must not be deleted; only one that could not be stored is.
    EXPECT_TRUE(KyrAnnModelToolbox::DispatchedFor("DeleteSpec").empty());
    EXPECT_TRUE(Checks().empty());

    // The connector's update event marks the dimension for its next update; the connector's removal does not.
    auto& feature = *dynamic_cast<KyrSpecObject*>(dimension.feature.get());
    // Set to up to date first, so that a later 0 can come only from the event that is sent.
    feature.SetUpToDate(1);
    auto modification = KyrAdopt(new KyrModify(IID_KyrISpecObject));
    KyrBaseUnknown* connector = creation.connector.get();
    EXPECT_EQ(1, KyrDispatchCallbacks(connector, KyrSpecNewEvents::UpdateEvent(), modification.get()));
    // The dimension is only marked here and updated later, whereas a feature stored directly as
    // reference updates it at once.
    EXPECT_EQ(0, feature.IsUpToDateNow());
    // The mark is cleared once more, so that the removal is judged by itself.
    feature.SetUpToDate(1);
    const int updates = feature.UpdateCount();
    KyrISpecObject_var(connector)->remove();
    EXPECT_EQ(1, feature.IsUpToDateNow());
    // The removal neither marks the dimension nor updates it.
    EXPECT_EQ(updates, feature.UpdateCount());
}

// A connector this call made and could not store is deleted again; the dimension stores nothing and stays
// subscribed.
TEST_F(BeginPoint, AConnectorMadeAndNotStoredIsDeleted) {
    // The edge can get a connector, but not one that is a feature, so the call gets as far as the
    // store and fails there.
    KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new BodyEdge));
    KyrAnnAnnotable::ScriptGeometry(element.get(), kSegment, kEdge);
    const size_t created = KyrDbiDrwConnectorFact::Created().size();
    EXPECT_EQ(E_UNEXPECTED, line->SetBeginingPointReference(element.get()));
    // The connector was really created although the call failed, which is why it has to be undone.
    ASSERT_EQ(created + 1, KyrDbiDrwConnectorFact::Created().size());
    const KyrDrwConnectorCreation& creation = KyrDbiDrwConnectorFact::Created().back();
    EXPECT_EQ(2, creation.road);
    EXPECT_TRUE(KyrOmxAreCOMEqual(creation.geometry, element));
    // The list holds exactly the connector made by this call, so nothing else was deleted with it.
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{creation.connector.get()}), KyrAnnModelToolbox::DispatchedFor("DeleteSpec"));
    KyrBaseUnknown_var read;
    EXPECT_EQ(S_FALSE, line->ReadBeginingPointReference(read));
    // The failure comes after the subscription was suspended, so the renewal has to take place on
    // this way out too.
    EXPECT_EQ((std::vector<std::string>{"plane detach", "plane attach"}), Subscriptions());
    EXPECT_NE(0, KyrIDrwSubscriber_var(dimension.feature.get())->IsSubscribed());
    // The store reports the connector that is no feature.
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", "Velmora\\KyrDrwDimension.m\\src\\KyrDrwForshortenServices"},
                                        {"BOOL IS FALSE", "", kSource}}),
              Checks());
}
