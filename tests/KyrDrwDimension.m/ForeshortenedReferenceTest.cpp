// What may carry the begin point of a foreshortened dimension line (the marker, on its late types, with the
// preconditions of paths and surfaces), and the observables of such a reference: the deletion and modification
// of a 2D line and the modification of a connector, each turned into a notification of the dimensions observing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KyrAnnObserverUpdateStrategy.h"
#include "KyrAnnServices.h"
#include "KyrDelete.h"
#include "KyrDictionary.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwDimSubscription.h"
#include "KyrDrwDimensionObserverStandIn.h"
#include "KyrDrwForshortenServices.h"
#include "KyrE2DLineAnnForeShortenedReferenceDeletionObservable.h"
#include "KyrE2DLineAnnForeShortenedReferenceModificationObservable.h"
#include "KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable.h"
#include "KyrGkxObject.h"
#include "KyrIAnnDeletionObservable.h"
#include "KyrIAnnForeshortenedBeginingPointReference.h"
#include "KyrIAnnModificationObservable.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwAxisLine.h"
#include "KyrIDrwCenterLine.h"
#include "KyrIModelEvents.h"
#include "KyrISpecEvents.h"
#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrModify.h"
#include "KyrPathObject.h"
#include "KyrPlane.h"
#include "KyrPreCondForFSBeginingPoint.h"
#include "KyrRegistration.h"
#include "KyrScriptedCell.h"
#include "KyrSpecNewEvents.h"
#include "KyrSpecObject.h"
#include "ForeshortenFixture.h"
#include "TestElements.h"
#include "contracts/TestDimensionFixture.h"
#include "contracts/TestModelEvents.h"

namespace {
// The sources tell which class raised a report. Several tests drive two or three observables at
// once and rely on them to tell otherwise equal reports apart.
const char* const kPreconditionSource = "Velmora\\KyrDrwDimension.m\\src\\KyrPreCondForFSBeginingPoint";
const char* const kDeletionSource =
    "Velmora\\KyrDrwDimension.m\\src\\KyrE2DLineAnnForeShortenedReferenceDeletionObservable";
const char* const kLineModificationSource =
    "Velmora\\KyrDrwDimension.m\\src\\KyrE2DLineAnnForeShortenedReferenceModificationObservable";
const char* const kConnectorSource =
    "Velmora\\KyrDrwDimension.m\\src\\KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable";

// Building the handle queries the object for the marker interface, and the handle stays empty when
// the object does not answer it. For paths and surfaces that query also runs their precondition.
bool IsReference(KyrBaseUnknown* object) {
    return static_cast<bool>(KyrIAnnForeshortenedBeginingPointReference_var(object));
}

// A surface that is no plane.
class TestCurvedSurface : public KyrGkxObject {};

// A cell of dimension 2 carrying the given surface; null gives a face without a surface, one of
// the cases the surface precondition has to refuse.
KyrBaseUnknown_var Face(KyrBaseUnknown* surface) {
    auto face = KyrAdopt(new KyrScriptedCell(2));
    face->SetSurface(surface);
    // A scripted cell converts to KyrFace as well as to KyrEdge, so the casts spell out the way
    // through the face to its KyrBaseUnknown.
    return KyrBaseUnknown_var(static_cast<KyrCell*>(static_cast<KyrFace*>(face.get())));
}

KyrBaseUnknown_var PlaneSurface() {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(
        new KyrPlane(KyrMathPoint(0.0, 0.0, 0.0), KyrMathVector(1.0, 0.0, 0.0), KyrMathVector(0.0, 1.0, 0.0))));
}

// Model events of a 2D line that publishes none.
class TestSilentModelEvents : public KyrIModelEvents {
public:
    // Connecting succeeds although nothing will be published. An observable thus finds the
    // interface it asks for but no dispatcher to subscribe to, which is a different case from a
    // line without model events.
    HRESULT ConnectTo(KyrBaseUnknown*) override { return S_OK; }
    HRESULT DisconnectFrom(KyrBaseUnknown*) override { return S_FALSE; }
};

// Reaches the protected steps of an observable, as the host's events and the base class reach them.
template <class Observable>
struct ObservablePeer : Observable {
    // Naming the member through the derived class is what C++ asks for to reach a protected
    // member. The resulting pointer belongs to the base type, so it can be applied to an
    // observable that is no ObservablePeer, without any cast.
    static HRESULT Start(Observable& observable) { return (observable.*(&ObservablePeer::StartObserving))(); }
    static HRESULT Stop(Observable& observable) { return (observable.*(&ObservablePeer::StopObserving))(); }
};
struct DeletionPeer : KyrE2DLineAnnForeShortenedReferenceDeletionObservable {
    // The deletion handler takes the callback alone. The notification is accepted and dropped so
    // that the three peers can be called in the same way.
    static void Hear(KyrE2DLineAnnForeShortenedReferenceDeletionObservable& observable, KyrNotification*,
                     KyrCallback callback) {
        (observable.*(&DeletionPeer::OnDeletion))(callback);
    }
};
struct LineModificationPeer : KyrE2DLineAnnForeShortenedReferenceModificationObservable {
    // This handler and the connector's also receive the notification, because they have to tell a
    // modification from other events.
    static void Hear(KyrE2DLineAnnForeShortenedReferenceModificationObservable& observable,
                     KyrNotification* notification, KyrCallback callback) {
        (observable.*(&LineModificationPeer::OnModelEvent))(notification, callback);
    }
};
struct ConnectorModificationPeer : KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable {
    static void Hear(KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable& observable,
                     KyrNotification* notification, KyrCallback callback) {
        (observable.*(&ConnectorModificationPeer::OnEvent))(notification, callback);
    }
};

class ForeshortenedReferencePreconditions : public VelmoraTest {};

TEST_F(ForeshortenedReferencePreconditions, TheLateTypesOfReferencesAnswerTheMarkerAndNoOther) {
    struct Case {
        const char* lateType;
        bool marked;
    };
    // DrwConnector is unmarked even though a dimension can store a connector as its reference and
    // observe it, as later tests do. The marker therefore does not list everything that can be
    // stored.
    for (const Case& c : {Case{"2DLine", true}, Case{"WqsCGLine", true}, Case{"WqsCGPlane", true},
                          Case{"KyrBorderREdgeImpl", true}, Case{"KyrREdgeImpl", true}, Case{"KyrWireREdgeImpl", true},
                          Case{"DrwConnector", false}, Case{"DrwDimension", false}, Case{"2DPoint", false}}) {
        SCOPED_TRACE(c.lateType);
        auto element = KyrAdopt(new KyrSpecObject(c.lateType, c.lateType));
        KyrBaseUnknown* object = static_cast<KyrISpecObject*>(element.get());
        EXPECT_EQ(c.marked, IsReference(object));
        // Starts at 7, neither of the two answers, so a service that leaves the flag unwritten
        // fails for marked and unmarked types alike.
        unsigned char valid = 7;
        EXPECT_EQ(S_OK, KyrDrwDimServices::IsValidAsForeShortenedBeginingPointReference(object, valid));
        EXPECT_EQ(c.marked ? 1 : 0, valid);
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForeshortenedReferencePreconditions, APathCountsByTheElementItEndsOn) {
    // Gone stands for a null entry in the path.
    enum Element { Axis, Centre, Other, Gone };
    struct Case {
        const char* name;
        std::vector<Element> path;
        int answer;
    };
    auto make = [](Element element) -> KyrBaseUnknown_var {
        switch (element) {
            case Axis:
                return MarkedElement<KyrIDrwAxisLine>(IID_KyrIDrwAxisLine);
            case Centre:
                return MarkedElement<KyrIDrwCenterLine>(IID_KyrIDrwCenterLine);
            case Other:
                return KyrAdopt(new KyrBaseUnknown);
            case Gone:
                return nullptr;
        }
        // Each enumerator returns above; this return serves a value outside the enumeration,
        // without which the lambda could end without a result.
        return nullptr;
    };
    // The last element alone decides. Another element followed by an axis line counts, the reverse
    // order does not. When the last entry is null the answer is 0, with no falling back on the
    // centre line before it.
    for (const Case& c : {Case{"an axis line", {Other, Axis}, 1}, Case{"a centre line", {Centre}, 1},
                          Case{"another element", {Axis, Other}, 0}, Case{"an empty path", {}, 0},
                          Case{"an element gone", {Centre, Gone}, 0}}) {
        SCOPED_TRACE(c.name);
        auto path = KyrAdopt(new KyrPathObject("KyrPath2DLine"));
        // The handle made here lives until the end of the statement, so the path is given a live
        // pointer.
        for (Element element : c.path) path->AppendElement(make(element).get());
        EXPECT_EQ(c.answer, KyrPreCondForPath2DLineFSBeginingPoint(path.get()));
        // The host asks it when the path is queried for the marker.
        EXPECT_EQ(c.answer == 1, IsReference(path.get()));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForeshortenedReferencePreconditions, ASurfaceCountsWhenItDesignatesOnePlanarFace) {
    struct Case {
        const char* name;
        std::vector<KyrBaseUnknown_var> cells;
        int answer;
    };
    auto curved = KyrAdopt(static_cast<KyrBaseUnknown*>(new TestCurvedSurface));
    // One planar face is the single accepted case. Two planar faces are refused although each
    // would do alone, so a count is needed besides the test for a plane. The last two cases
    // separate a cell of the wrong dimension from an object that is no cell.
    for (const Case& c :
         {Case{"one planar face", {Face(PlaneSurface().get())}, 1},
          Case{"two planar faces", {Face(PlaneSurface().get()), Face(PlaneSurface().get())}, 0},
          Case{"one curved face", {Face(curved.get())}, 0}, Case{"no cell", {}, 0},
          Case{"a face without surface", {Face(nullptr)}, 0},
          Case{"an edge", {KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrEdge*>(new KyrScriptedCell(1))))}, 0},
          Case{"no cell at all", {KyrAdopt(new KyrBaseUnknown)}, 0}}) {
        SCOPED_TRACE(c.name);
        auto surface = KyrAdopt(new KyrBRepAccessStandIn(nullptr, "KyrRSurImpl"));
        // An empty list leaves the surface without cells, which gives the "no cell" case.
        for (const KyrBaseUnknown_var& cell : c.cells) surface->AppendCell(cell.get());
        EXPECT_EQ(c.answer, KyrPreCondForRSurFSBeginingPoint(surface.get()));
        EXPECT_EQ(c.answer == 1, IsReference(surface.get()));
    }
    // All seven cases are ordinary answers, even the object that is no cell; a report is kept for
    // an argument that is itself of the wrong kind, as the next test shows.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForeshortenedReferencePreconditions, NothingAnswersZeroAndAnObjectOfAnotherKindIsReported) {
    // Null is answered silently, while an object that is neither path nor surface also gives 0 but
    // leaves one report per call.
    EXPECT_EQ(0, KyrPreCondForPath2DLineFSBeginingPoint(nullptr));
    EXPECT_EQ(0, KyrPreCondForRSurFSBeginingPoint(nullptr));
    EXPECT_TRUE(Checks().empty());
    auto plain = KyrAdopt(new KyrBaseUnknown);
    EXPECT_EQ(0, KyrPreCondForPath2DLineFSBeginingPoint(plain.get()));
    EXPECT_EQ(0, KyrPreCondForRSurFSBeginingPoint(plain.get()));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kPreconditionSource},
                                        {"ON POINTER ", "NULL handler", kPreconditionSource}}),
              Checks());
}

// A dimension in a drawing observing the reference of its foreshortened line: the dimension's observer (the
// host's stand-in) records the strategy each notification brings and applies it.
class ForeshortenedReferenceObservables : public TestDimensionFixture {
protected:
    // No model events are attached here, because some tests need a line or connector without them.
    // Nor is the dimension subscribed as in ForeshortenTest; observation starts with the reference
    // alone.
    void SetUp() override {
        TestDimensionFixture::SetUp();
        AttachBeginPointReferenceElements();
        ClearChecks();
    }

    // A reference of that late type stored on the dimension and observed by it.
    KyrISpecObject_var Observed(const char* lateType) {
        // The store has to come first: the observing call is given the dimension and finds the
        // reference through it. For a 2D line, model events must be attached before this helper is
        // called, otherwise observing fails. EXPECT is used because a fatal assertion cannot stand
        // in a function that returns a value.
        KyrISpecObject_var reference = drawing.MakeFeature(lateType);
        EXPECT_EQ(S_OK,
                  KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), reference.get()));
        EXPECT_EQ(S_OK, KyrDrwDimSubscription::ObserveBeginingPointReference(dimension.feature.get()));
        return reference;
    }
    HRESULT StopObserving() {
        return KyrDrwDimSubscription::StopObservingBeginingPointReference(dimension.feature.get());
    }
    // The strategies the dimension was notified with, by name.
    std::vector<std::string> Told() const {
        // Reading does not clear the recorded notifications, so successive calls show a growing
        // list: one "link" after a modification, two after the removal that follows it. Each entry
        // must concern this dimension. Any strategy other than the link strategy is named
        // "connector".
        std::vector<std::string> told;
        for (const auto& notification : KyrDrwDimensionNotifications()) {
            EXPECT_EQ(dimension.feature->GetImpl(), notification.dimension);
            told.push_back(notification.strategy == KyrAnnObserverUpdateStrategy::GetLinkStrategy() ? "link"
                                                                                                    : "connector");
        }
        return told;
    }
    static KyrCallback CallbackOf(KyrBaseUnknown* observable) {
        // The observables are tried class by class, as each handle gives just an interface. 0
        // means that the observable has no subscription; a null or foreign object also gives 0 but
        // fails the test.
        if (auto* line = dynamic_cast<KyrE2DLineAnnForeShortenedReferenceModificationObservable*>(observable))
            return line->GetCallback();
        if (auto* deletion = dynamic_cast<KyrE2DLineAnnForeShortenedReferenceDeletionObservable*>(observable))
            return deletion->GetCallback();
        if (auto* connector =
                dynamic_cast<KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable*>(observable))
            return connector->GetCallback();
        ADD_FAILURE() << "not an observable of a reference";
        return 0;
    }
    // Returns how many callbacks the event reached: 1 while the element is observed, 0 once
    // observing has stopped.
    static int Modify(KyrBaseUnknown* element) {
        auto modification = KyrAdopt(new KyrModify(IID_KyrISpecObject));
        return TestModelEvents::Send(element, modification.get());
    }
    KyrSpecObject& Feature() const { return *dynamic_cast<KyrSpecObject*>(dimension.feature.get()); }
};

TEST_F(ForeshortenedReferenceObservables, ALineModifiedOrDeletedUpdatesTheDimension) {
    // Has to precede Observed, since the modification observable looks for the line's model events
    // when it starts.
    TestModelEvents::Attach("2DLine");
    KyrISpecObject_var line = Observed("2DLine");
    KyrIAnnModificationObservable_var modification(line.get());
    KyrIAnnDeletionObservable_var deletion(line.get());
    ASSERT_TRUE(modification && deletion);
    EXPECT_NE(0, CallbackOf(modification.get()));
    EXPECT_NE(0, CallbackOf(deletion.get()));

    // A modification: the dimension is told with the link strategy, marked and updated at once.
    const int updates = Feature().UpdateCount();
    // The event has one subscriber, the modification observable. The deletion observable has its
    // own callback and does not answer here, otherwise "link" would appear twice.
    EXPECT_EQ(1, Modify(line.get()));
    EXPECT_EQ((std::vector<std::string>{"link"}), Told());
    EXPECT_EQ(updates + 1, Feature().UpdateCount());

    // Another notification of the line's model events is not a modification.
    auto other = KyrAdopt(new KyrDelete);
    // Goes through the same model events as the modification, but a KyrDelete is filtered out by
    // its type and the list stays at one entry.
    TestModelEvents::Send(line.get(), other.get());
    EXPECT_EQ(1u, Told().size());

    // The line's removal is heard by its deletion observable.
    line->remove();
    // The first "link" is still that of the modification; the removal adds the second and one more
    // update, hence updates + 2.
    EXPECT_EQ((std::vector<std::string>{"link", "link"}), Told());
    EXPECT_EQ(updates + 2, Feature().UpdateCount());
}

TEST_F(ForeshortenedReferenceObservables, ADimensionNoLongerObservingIsToldNothing) {
    TestModelEvents::Attach("2DLine");
    KyrISpecObject_var line = Observed("2DLine");
    ASSERT_EQ(S_OK, StopObserving());
    // Stopping resets both identifiers to 0, so the modification below reaches nobody and the
    // removal goes unheard.
    EXPECT_EQ(0, CallbackOf(KyrIAnnModificationObservable_var(line.get()).get()));
    EXPECT_EQ(0, CallbackOf(KyrIAnnDeletionObservable_var(line.get()).get()));
    EXPECT_EQ(0, Modify(line.get()));
    line->remove();
    EXPECT_TRUE(Told().empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForeshortenedReferenceObservables, ALineWithoutDispatcherIsObservedAndNeverNotifiesItsModification) {
    // Gives the line the silent model events in place of those of TestModelEvents.
    KyrDictionary::AttachFake(
        "2DLine", IID_KyrIModelEvents, [] { return static_cast<KyrBaseUnknown*>(new TestSilentModelEvents); },
        &KyrCastTo<KyrIModelEvents, TestSilentModelEvents>);
    KyrISpecObject_var line = Observed("2DLine");
    // The missing dispatcher leaves the modification observable without a callback, yet observing
    // succeeds without a report and the deletion is still followed.
    EXPECT_EQ(0, CallbackOf(KyrIAnnModificationObservable_var(line.get()).get()));
    EXPECT_NE(0, CallbackOf(KyrIAnnDeletionObservable_var(line.get()).get()));
    EXPECT_TRUE(Checks().empty());
    // Its modification observable has nothing to stop.
    EXPECT_EQ(S_OK, StopObserving());
    // Stopping still succeeds as a whole. The single report comes from the modification
    // observable; the deletion observable had a callback and stops quietly.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Never been activated", kLineModificationSource}}), Checks());
    EXPECT_TRUE(Told().empty());
}

TEST_F(ForeshortenedReferenceObservables, ALineWithoutModelEventsCannotBeObserved) {
    // Goes through the steps of Observed by hand, because that helper expects observing to
    // succeed.
    KyrISpecObject_var line = drawing.MakeFeature("2DLine");
    ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), line.get()));
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimSubscription::ObserveBeginingPointReference(dimension.feature.get()));
    // Guards the index below. The first report is the observable's own; further ones may follow
    // it, so their number is left open.
    ASSERT_LE(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kLineModificationSource}), Checks()[0]);
    EXPECT_EQ(0, CallbackOf(KyrIAnnModificationObservable_var(line.get()).get()));
}

TEST_F(ForeshortenedReferenceObservables, AConnectorIsFollowedThroughItsUpdatesOrItsTechnologicalLink) {
    // A plain connector: through its feature's update event, with the connector strategy (marked only).
    KyrISpecObject_var plain = Observed("DrwConnector");
    // A connector offers a modification observable and no deletion observable, unlike a 2D line.
    EXPECT_FALSE(KyrIAnnDeletionObservable_var(plain.get()));
    KyrIAnnModificationObservable_var followed(plain.get());
    ASSERT_TRUE(followed);
    EXPECT_NE(0, CallbackOf(followed.get()));
    // Set up to date first, so the 0 read below can come from the notification alone.
    Feature().SetUpToDate(1);
    const int updates = Feature().UpdateCount();
    auto modification = KyrAdopt(new KyrModify(IID_KyrISpecObject));
    // Dispatched on the feature itself and not through model events, which have not been attached
    // to connectors at this point.
    EXPECT_EQ(1, KyrDispatchCallbacks(static_cast<KyrBaseUnknown*>(plain.get()), KyrSpecNewEvents::UpdateEvent(),
                                      modification.get()));
    EXPECT_EQ((std::vector<std::string>{"connector"}), Told());
    EXPECT_EQ(0, Feature().IsUpToDateNow());
    // The connector strategy leaves the update count as it was, where the link strategy raises it
    // by one at once.
    EXPECT_EQ(updates, Feature().UpdateCount());
    // An update event that is no modification is ignored.
    auto other = KyrAdopt(new KyrDelete);
    KyrDispatchCallbacks(static_cast<KyrBaseUnknown*>(plain.get()), KyrSpecNewEvents::UpdateEvent(), other.get());
    EXPECT_EQ(1u, Told().size());
    ASSERT_EQ(S_OK, StopObserving());
    EXPECT_EQ(0, CallbackOf(followed.get()));

    // A technological link: through its model events, with the link strategy.
    KyrDrwDimensionNotifications().clear();
    TestModelEvents::Attach("DrwConnector");
    KyrISpecObject_var link = drawing.MakeFeature("DrwConnector");
    // Set before observing starts, because the observable chooses then between the update event
    // and the model events.
    KyrAnnServices::SetTechnoLinkCntr(link.get(), 1);
    ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), link.get()));
    ASSERT_EQ(S_OK, KyrDrwDimSubscription::ObserveBeginingPointReference(dimension.feature.get()));
    // The update event that reached the plain connector's observable finds no callback on a
    // technological link: the two ways exclude each other.
    EXPECT_EQ(0, KyrDispatchCallbacks(static_cast<KyrBaseUnknown*>(link.get()), KyrSpecNewEvents::UpdateEvent(),
                                      modification.get()));
    EXPECT_EQ(1, Modify(link.get()));
    EXPECT_EQ((std::vector<std::string>{"link"}), Told());
    ASSERT_EQ(S_OK, StopObserving());
    EXPECT_EQ(0, Modify(link.get()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ForeshortenedReferenceObservables, ATechnologicalLinkWithoutModelEventsCannotBeObserved) {
    KyrISpecObject_var link = drawing.MakeFeature("DrwConnector");
    // This flag is what makes model events necessary: a plain connector is observed without them
    // in the previous test, a technological link is refused.
    KyrAnnServices::SetTechnoLinkCntr(link.get(), 1);
    ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), link.get()));
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimSubscription::ObserveBeginingPointReference(dimension.feature.get()));
    ASSERT_LE(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kConnectorSource}), Checks()[0]);
    // The failed start leaves no callback behind.
    EXPECT_EQ(0, CallbackOf(KyrIAnnModificationObservable_var(link.get()).get()));
}

TEST_F(ForeshortenedReferenceObservables, StartingTwiceKeepsTheSubscriptionAndStoppingTwiceIsReported) {
    TestModelEvents::Attach("2DLine");
    KyrISpecObject_var line = drawing.MakeFeature("2DLine");
    // The pointers are used after the temporary handles they come from are gone, so the test
    // counts on the line keeping its observables.
    auto* modification = dynamic_cast<KyrE2DLineAnnForeShortenedReferenceModificationObservable*>(
        KyrIAnnModificationObservable_var(line.get()).get());
    auto* deletion = dynamic_cast<KyrE2DLineAnnForeShortenedReferenceDeletionObservable*>(
        KyrIAnnDeletionObservable_var(line.get()).get());
    ASSERT_TRUE(modification && deletion);
    using ModificationPeer = ObservablePeer<KyrE2DLineAnnForeShortenedReferenceModificationObservable>;
    using DeletionPeer = ObservablePeer<KyrE2DLineAnnForeShortenedReferenceDeletionObservable>;

    // Started directly, without a dimension observing, so the identifiers and reports below come
    // from the observables' own steps.
    ASSERT_EQ(S_OK, ModificationPeer::Start(*modification));
    ASSERT_EQ(S_OK, DeletionPeer::Start(*deletion));
    const KyrCallback modified = modification->GetCallback(), deleted = deletion->GetCallback();
    ASSERT_NE(0, modified);
    ASSERT_NE(0, deleted);
    EXPECT_TRUE(Checks().empty());
    // A second start is reported but still answers S_OK, and the equal identifiers below show that
    // no new callback replaced the first.
    EXPECT_EQ(S_OK, ModificationPeer::Start(*modification));
    EXPECT_EQ(S_OK, DeletionPeer::Start(*deletion));
    EXPECT_EQ(modified, modification->GetCallback());
    EXPECT_EQ(deleted, deletion->GetCallback());
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Already activated", kLineModificationSource},
                                        {"BOOL IS FALSE", "Already activated", kDeletionSource}}),
              Checks());
    // One callback each: a modification reaches the line's dispatcher's one subscriber.
    EXPECT_EQ(1, Modify(line.get()));

    ClearChecks();
    // The first stop is quiet and removes the callback. The second finds nothing to remove, which
    // is reported and yet answered with S_OK.
    EXPECT_EQ(S_OK, ModificationPeer::Stop(*modification));
    EXPECT_EQ(S_OK, DeletionPeer::Stop(*deletion));
    EXPECT_TRUE(Checks().empty());
    EXPECT_EQ(S_OK, ModificationPeer::Stop(*modification));
    EXPECT_EQ(S_OK, DeletionPeer::Stop(*deletion));
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "Never been activated", kLineModificationSource},
                                        {"BOOL IS FALSE", "Never been activated", kDeletionSource}}),
              Checks());
    EXPECT_EQ(0, Modify(line.get()));
}

TEST_F(ForeshortenedReferenceObservables, AnObservableThatGoesTakesItsCallbacksWithIt) {
    TestModelEvents::Attach("2DLine");
    // Kept outside the block, since the identifiers must still be at hand once the line and its
    // observables are gone.
    KyrCallback modified = 0, deleted = 0;
    {
        KyrISpecObject_var line = Observed("2DLine");
        modified = CallbackOf(KyrIAnnModificationObservable_var(line.get()).get());
        deleted = CallbackOf(KyrIAnnDeletionObservable_var(line.get()).get());
        ASSERT_TRUE(KyrSysIsCallbackRegistered(modified) && KyrSysIsCallbackRegistered(deleted));
        // Storing null takes the reference off the dimension and the removal takes the line out of
        // the drawing, so the line can go when its handle leaves the block. StopObserving is not
        // called: the callbacks have to end with the observables themselves.
        ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), nullptr));
        line->remove();
        KyrDrwDimensionNotifications().clear();
    }
    EXPECT_FALSE(KyrSysIsCallbackRegistered(modified));
    EXPECT_FALSE(KyrSysIsCallbackRegistered(deleted));
}
// An event brought with another callback's identifier is reported and tells nobody; with the observable's own it
// tells the observers.
TEST_F(ForeshortenedReferenceObservables, AnEventOfAForeignCallbackIsReportedAndDoesNothing) {
    TestModelEvents::Attach("2DLine");
    KyrISpecObject_var line = Observed("2DLine");
    auto* deletion = dynamic_cast<KyrE2DLineAnnForeShortenedReferenceDeletionObservable*>(
        KyrIAnnDeletionObservable_var(line.get()).get());
    auto* modification = dynamic_cast<KyrE2DLineAnnForeShortenedReferenceModificationObservable*>(
        KyrIAnnModificationObservable_var(line.get()).get());
    ASSERT_TRUE(deletion && modification);
    KyrISpecObject_var connector = drawing.MakeFeature("DrwConnector");
    // The connector takes the line's place as the stored reference. The dimension is not told to
    // stop observing the line, so the line's observables still have it as an observer, which the
    // last list of this test relies on.
    ASSERT_EQ(S_OK, KyrDrwForshortenServices::StoreFSBeginingPointReference(dimension.feature.get(), connector.get()));
    ASSERT_EQ(S_OK, KyrDrwDimSubscription::ObserveBeginingPointReference(dimension.feature.get()));
    auto* followed = dynamic_cast<KyrEDrwConnectorAnnForeShortenedReferenceModificationObservable*>(
        KyrIAnnModificationObservable_var(connector.get()).get());
    ASSERT_NE(nullptr, followed);
    ClearChecks();

    auto modify = KyrAdopt(new KyrModify(IID_KyrISpecObject));
    // Adding 1000 gives an identifier different from the observable's own. The notification is a
    // genuine modification, so the identifier is the one reason for refusing it.
    DeletionPeer::Hear(*deletion, modify.get(), deletion->GetCallback() + 1000);
    LineModificationPeer::Hear(*modification, modify.get(), modification->GetCallback() + 1000);
    ConnectorModificationPeer::Hear(*followed, modify.get(), followed->GetCallback() + 1000);
    EXPECT_TRUE(Told().empty());
    // One report from each observable, in the order of the calls; the sources tell them apart
    // because the detail is empty.
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kDeletionSource},
                                        {"BOOL IS FALSE", "", kLineModificationSource},
                                        {"BOOL IS FALSE", "", kConnectorSource}}),
              Checks());

    ClearChecks();
    // The deletion observable is content with a KyrModify here: its handler looks at the callback
    // alone.
    DeletionPeer::Hear(*deletion, modify.get(), deletion->GetCallback());
    LineModificationPeer::Hear(*modification, modify.get(), modification->GetCallback());
    ConnectorModificationPeer::Hear(*followed, modify.get(), followed->GetCallback());
    // The two observables of the line bring the link strategy and the plain connector its own, in
    // the order of the calls above.
    EXPECT_EQ((std::vector<std::string>{"link", "link", "connector"}), Told());
}
}  // namespace
