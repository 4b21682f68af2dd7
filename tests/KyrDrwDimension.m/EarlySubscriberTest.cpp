// The subscriber of a dimension early object: what reaches it from the constraint, the references and the
// limiting points it watches, and what it does with modifications and deletions. The dimension stands on a
// dimensional constraint of its view on three lines of the view (the two measured and a third, the direction a
// frozen-direction dimension is measured along), or a partial length of the first line on a length constraint of
// it; the lines, the limiting points and the constraints publish the model events a test sends.
#include <map>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "IDMCurve2D.h"
#include "IDMPoint2D.h"
#include "KyrAnnModelToolbox.h"
#include "KyrApplication.h"
#include "KyrCstModes.h"
#include "KyrDMGeometry2D.h"
#include "KyrDelete.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrHostSession.h"
#include "KyrI2DCstDiagnostic.h"
#include "KyrI2DProperties.h"
#include "KyrICst.h"
#include "KyrICstFactory.h"
#include "KyrI2DPoint.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIModelEvents.h"
#include "KyrInternalCheck.h"
#include "KyrModify.h"
#include "KyrNotificationDispatcher.h"
#include "KyrSpecExternalInputs.h"
#include "KyrSpecObject.h"
#include "StoredSystemMembers.h"
#include "contracts/TestDimSystem.h"
#include "contracts/TestDimensionFixture.h"
#include "contracts/TestModelEvents.h"

namespace {
constexpr const char* kLine = "DMLine2D";
constexpr const char* kPoint = "TestWatchedPoint";
constexpr const char* kPlain = "TestPlainGeometry";
constexpr int kDeferred = 2;


// A curve whose end tells its listeners it is deleted, and keeps how many it reached.
class DyingCurve : public IDMCurve2D, public KyrIModelEvents {
public:
    explicit DyingCurve(int& reached) : _reached(reached) {}
    ~DyingCurve() override {
        KyrSmartPtr<KyrDelete> deleted = KyrAdopt(new KyrDelete);
        _reached = _dispatcher->Dispatch(deleted.get());
    }
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
        if (iid == IID_KyrIModelEvents) return static_cast<KyrIModelEvents*>(this);
        return nullptr;
    }
    HRESULT GetParamExtremities(double& start, double& end) override {
        start = 0, end = 1;
        return S_OK;
    }
    HRESULT ConnectTo(KyrBaseUnknown*) override { return S_OK; }
    HRESULT DisconnectFrom(KyrBaseUnknown*) override { return S_FALSE; }
    KyrNotificationDispatcher* GetDispatcher() override { return _dispatcher.get(); }

private:
    int& _reached;
    KyrSmartPtr<KyrNotificationDispatcher> _dispatcher = KyrAdopt(new KyrNotificationDispatcher);
};

// A watched 2D point of the sketcher (the host's points answer both interfaces), at the place a test gives it.
struct PointPlaces : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrMathPoint2D> places;
};
class Point2D : public IDMPoint2D {
public:
    HRESULT GetCoordinates(KyrMathPoint2D& at) override {
        auto& places = KyrHostSession::State<PointPlaces>().places;
        auto found = places.find(GetImpl());
        if (found == places.end()) return E_FAIL;
        at = found->second;
        return S_OK;
    }
};
class Point : public KyrI2DPoint {};

template <class N, class... A>
int Send(KyrBaseUnknown* element, A... args) {
    KyrSmartPtr<N> notification = KyrAdopt(new N(args...));
    return TestModelEvents::Send(element, notification.get());
}
}  // namespace

class EarlySubscriberTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        for (const char* type : {kLine, kPoint, "ConstraintDYS"}) ASSERT_EQ(S_OK, TestModelEvents::Attach(type));
        ASSERT_EQ(S_OK, (ccp::Attach<IDMPoint2D, Point2D>(kPoint)));
        ASSERT_EQ(S_OK, (ccp::Attach<KyrI2DPoint, Point>(kPoint)));
        TestDimensionFixture::SetUp();
        // A distance (two parents) between the lines y = 0 and y = 4, the third along y.
        const KyrMathPoint2D ends[3][2] = {{{0, 0}, {10, 0}}, {{0, 4}, {10, 4}}, {{0, 0}, {0, 10}}};
        for (int i = 0; i < 3; ++i) {
            auto line = KyrAdopt(new KyrDMLine2D(ends[i][0], ends[i][1]));
            line->SetView(drawing.view.get());
            references[i] = KyrBaseUnknown_var(static_cast<IDMCurve2D*>(line.get()));
        }
        KyrICstFactory_var factory(drawing.view.get());
        ASSERT_TRUE(factory);
        connection = KyrISpecObject_var(factory
                                            ->CreateConstraint(2, references[0].get(), references[1].get(),
                                                               references[2].get(), KyrCstVal_Mode_Measured, 0.0)
                                            .get());
        ASSERT_TRUE(connection);
        SetHolder(connection.get());
        SetDimType(0);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        double d1[2] = {5.0, 0.0}, d2[2] = {5.0, 4.0}, d3[2] = {5.0, 2.0};
        asDimension->GetDimensionLine()->SetPoints(d1, d2, d3);
        subscriber = KyrIDrwSubscriber_var(dimension.dimensionEarly.get());
        ASSERT_TRUE(subscriber != nullptr);
    }
    void TearDown() override {
        subscriber = nullptr;
        connection = nullptr;
        for (auto& reference : references) reference = nullptr;
        for (auto& point : points) point = nullptr;
        TestDimensionFixture::TearDown();
    }

    // Makes the dimension a partial one of the first line (on a length constraint of that line, kind 6), limited by
    // two points of the view on it.
    void LimitByPoints() {
        KyrICstFactory_var factory(drawing.view.get());
        ASSERT_TRUE(factory);
        connection = KyrISpecObject_var(
            factory->CreateConstraint(6, references[0].get(), nullptr, nullptr, KyrCstVal_Mode_Measured, 0.0).get());
        ASSERT_TRUE(connection);
        SetHolder(connection.get());
        SetDimType(2);
        KyrListValKyrBaseUnknown_var limits;
        const double x[2] = {2.0, 8.0};
        for (int i = 0; i < 2; ++i) {
            points[i] = drawing.MakeFeature(kPoint, nullptr, false);
            KyrHostSession::State<PointPlaces>().places[points[i]->GetImpl()] = KyrMathPoint2D(x[i], 0.0);
            limits.Append(KyrBaseUnknown_var(points[i].get()));
        }
        ASSERT_EQ(S_OK, model->SetLimitingElements(limits, 1));
    }
    int LimitingCount() {
        KyrListValKyrBaseUnknown_var limits;
        model->GetLimitingElements(limits);
        return limits.Size();
    }
    bool Impossible(int* value = nullptr) {
        return KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.feature.get(), value) != 0;
    }
    int Pending() { return KyrApplication::MainApplication()->IsSubscribed(kDeferred, subscriber.get()) ? 1 : 0; }
    // The representation word of a single digit: that representation mode (measuring the same up to 5): 3 the
    // true length, 4 along the frozen direction.
    void SetRepresentationMode(int mode) {
        ASSERT_EQ(S_OK, Dimension("DimStyle")->SetInt(mode, DimensionStyleBlock.RepMode().SlotIndex));
    }
    // How many times the dimension's modification was dispatched.
    int ModifyDispatches() {
        int count = 0;
        for (KyrBaseUnknown* object : KyrAnnModelToolbox::DispatchedFor("Modify"))
            if (object && object->GetImpl() == dimension.feature->GetImpl()) ++count;
        return count;
    }
    // Makes the dimension a generated one, watched through the generating geometry of its information.
    KyrISpecObject_var Generate() {
        SetHolder(nullptr);
        auto info = KyrAdopt(new KyrDftGenDimInfoStandIn);
        KyrISpecObject_var generating = drawing.MakeFeature(kPlain, nullptr, false);
        info->firstElement = generating.get();
        EXPECT_EQ(S_OK, drwModel->SetGenDimInfo(info.get()));
        return generating;
    }
    // The constraint's elements left.
    int Parents() {
        KyrICst_var cst(connection.get());
        int count = 0;
        for (int i = 1; cst && i <= 3; ++i)
            if (cst->GetCstElement(i)) ++count;
        return count;
    }
    void SetElement(int index, KyrBaseUnknown* element) {
        KyrICst_var cst(connection.get());
        ASSERT_TRUE(cst);
        ASSERT_EQ(S_OK, cst->SetCstElement(index, element));
    }
    bool RefAngleSet() { return Lines("DimLine")->IsValuated(7, DimensionLineBlock.RefAngle().SlotIndex) != 0; }

    KyrISpecObject_var connection;
    KyrBaseUnknown_var references[3];
    KyrISpecObject_var points[2];
    KyrIDrwSubscriber_var subscriber;
};

// What the dimension shows after a notification.
struct Outcome {
    bool subscribed;
    bool impossible;
    int modifyDispatches;
    int pending;
    bool refAngle;
    int limitingPoints;
    int parents;  // the constraint's parents left (a partial length's constraint holds one)
    bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "{subscribed " << o.subscribed << ", impossible " << o.impossible << ", dispatches "
               << o.modifyDispatches << ", pending " << o.pending << ", RefAngle " << o.refAngle << ", limits "
               << o.limitingPoints << ", parents " << o.parents << "}";
}

struct NotificationRow {
    const char* name;
    int representationMode;
    bool partial;
    bool generated;
    // The notification, sent once the dimension is subscribed.
    void (*send)(EarlySubscriberTest&, KyrIDrwSubscriber*);
    Outcome expected;
};

class EarlySubscriberTable : public EarlySubscriberTest, public ::testing::WithParamInterface<NotificationRow> {
public:
    using EarlySubscriberTest::points;
    using EarlySubscriberTest::references;
};

TEST_P(EarlySubscriberTable, ANotificationHasItsEffectOnly) {
    const NotificationRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetRepresentationMode(row.representationMode));
    if (row.partial) {
        ASSERT_NO_FATAL_FAILURE(LimitByPoints());
    }
    KyrISpecObject_var generating;
    if (row.generated) generating = Generate();
    // Up to date: the updates the subscriber asks change nothing more.
    dimension.feature->Update(nullptr);
    // Built on its geometry (a generated one stands on no constraint).
    if (!row.generated) {
        ASSERT_FALSE(Impossible()) << ::testing::PrintToString(Checks());
    }
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    ASSERT_NE(0, subscriber->IsSubscribed());
    const int limitsBefore = LimitingCount();
    const int dispatchesBefore = ModifyDispatches();
    ClearChecks();
    row.send(*this, subscriber.get());
    const Outcome seen{
        subscriber->IsSubscribed() != 0, Impossible(), ModifyDispatches() - dispatchesBefore, Pending(), RefAngleSet(),
        LimitingCount() - limitsBefore,  Parents()};
    EXPECT_EQ(row.expected, seen);
    EXPECT_TRUE(Checks().empty());
}

namespace {
void SendDelete(KyrBaseUnknown* element) {
    EXPECT_GE(Send<KyrDelete>(element), 0);
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Notifications, EarlySubscriberTable,
    ::testing::Values(
        NotificationRow{"UnknownIdentifier",
                        3,
                        false,
                        false,
                        [](EarlySubscriberTest&, KyrIDrwSubscriber* s) {
                            KyrSmartPtr<KyrDelete> deleted = KyrAdopt(new KyrDelete);
                            s->OnNotification("KyrModelEvent", nullptr, deleted.get(), nullptr, 987654);
                        },
                        {true, false, 0, 0, false, 0, 3}},
        NotificationRow{"AfterUnsubscribe",
                        3,
                        false,
                        false,
                        [](EarlySubscriberTest& t, KyrIDrwSubscriber* s) {
                            s->Unsubscribe();
                            EXPECT_EQ(0, Send<KyrDelete>(static_cast<EarlySubscriberTable&>(t).references[0].get()));
                        },
                        {false, false, 0, 0, false, 0, 3}},
        NotificationRow{"DiagnosticModification",
                        3,
                        false,
                        false,
                        [](EarlySubscriberTest& t, KyrIDrwSubscriber*) {
                            auto& table = static_cast<EarlySubscriberTable&>(t);
                            EXPECT_EQ(1, Send<KyrModify>(table.references[0].get(), IID_KyrI2DCstDiagnostic));
                        },
                        {true, false, 0, 0, false, 0, 3}},
        NotificationRow{"PropertiesModification",
                        3,
                        false,
                        false,
                        [](EarlySubscriberTest& t, KyrIDrwSubscriber*) {
                            auto& table = static_cast<EarlySubscriberTable&>(t);
                            EXPECT_EQ(1, Send<KyrModify>(table.references[1].get(), IID_KyrI2DProperties));
                        },
                        {true, false, 0, 0, false, 0, 3}},
        NotificationRow{"ReferenceOneDeleted",
                        3,
                        false,
                        false,
                        [](EarlySubscriberTest& t, KyrIDrwSubscriber*) {
                            SendDelete(static_cast<EarlySubscriberTable&>(t).references[0].get());
                        },
                        {false, true, 0, 1, false, 0, 3}},
        NotificationRow{"DirectionElementDeletedInModeFour",
                        4,
                        false,
                        false,
                        [](EarlySubscriberTest& t, KyrIDrwSubscriber*) {
                            SendDelete(static_cast<EarlySubscriberTable&>(t).references[2].get());
                        },
                        {false, false, 0, 0, true, 0, 2}},
        NotificationRow{"MeasuredElementDeletedInModeFour",
                        4,
                        false,
                        false,
                        [](EarlySubscriberTest& t, KyrIDrwSubscriber*) {
                            SendDelete(static_cast<EarlySubscriberTable&>(t).references[0].get());
                        },
                        {false, true, 0, 1, true, 0, 2}},
        NotificationRow{"LimitingPointTwoDeleted",
                        3,
                        true,
                        false,
                        [](EarlySubscriberTest& t, KyrIDrwSubscriber*) {
                            SendDelete(static_cast<EarlySubscriberTable&>(t).points[1].get());
                        },
                        {true, true, 1, 0, false, -1, 1}},
        NotificationRow{"LimitingPointDeletedWithTheMarker",
                        3,
                        true,
                        true,
                        [](EarlySubscriberTest& t, KyrIDrwSubscriber*) {
                            SendDelete(static_cast<EarlySubscriberTable&>(t).points[0].get());
                        },
                        {true, true, 0, 1, false, 0, 1}}),
    [](const ::testing::TestParamInfo<NotificationRow>& info) { return std::string(info.param.name); });

// The subscriber's end takes its callbacks with it before it lets go of what it watched: the last reference it
// held ends, and that end's deletion notification reaches nothing.
TEST_F(EarlySubscriberTest, WhatEndsWithTheSubscriberReachesNothing) {
    int reached = -1;
    {
        auto dying = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new DyingCurve(reached))));
        ASSERT_NO_FATAL_FAILURE(SetElement(1, dying.get()));
        ASSERT_EQ(S_OK, subscriber->Subscribe());
    }
    ASSERT_NO_FATAL_FAILURE(SetElement(1, references[0].get()));  // the subscriber holds the last reference to it
    ASSERT_EQ(-1, reached);

    subscriber = nullptr;
    KyrISpecObject_var feature = dimension.feature;
    ASSERT_EQ(S_OK, drawing.view->RemoveComponent(feature.get()));
    feature = nullptr;
    asDimension = nullptr;
    model = nullptr;
    drwModel = nullptr;
    access = nullptr;
    dimension = TestDimension();
    EXPECT_EQ(0, reached);
}

// However many deletions of watched geometry arrive before it runs, one deferred update at most: a later
// deletion's unsubscription withdraws it, but the pending state survives and the next subscription registers it
// again. When it runs, the dimension is subscribed again and the pending state ends.
TEST_F(EarlySubscriberTest, DeletionsBeforeTheDeferredUpdateRegisterItOnce) {
    dimension.feature->Update(nullptr);
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    const int pendingBefore = KyrApplication::MainApplication()->PendingCount();
    EXPECT_EQ(1, Send<KyrDelete>(references[0].get()));
    EXPECT_EQ(1, Pending());
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    EXPECT_EQ(pendingBefore + 1, KyrApplication::MainApplication()->PendingCount());
    EXPECT_EQ(1, Send<KyrDelete>(references[1].get()));
    EXPECT_EQ(0, Pending());
    EXPECT_TRUE(Impossible());

    ASSERT_EQ(S_OK, subscriber->Subscribe());
    EXPECT_EQ(1, Pending());
    EXPECT_EQ(pendingBefore + 1, KyrApplication::MainApplication()->PendingCount());
    KyrApplication::RunDeferred();
    EXPECT_EQ(0, Pending());
    EXPECT_NE(0, subscriber->IsSubscribed());
    // Once run, a subscription registers no update.
    subscriber->Unsubscribe();
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    EXPECT_EQ(0, Pending());
    EXPECT_TRUE(Checks().empty());
}

// A generated dimension is watched through its generating geometry, added to the feature's external inputs;
// unsubscribing it takes only that input away, and a second unsubscription its limiting points' callbacks.
TEST_F(EarlySubscriberTest, AGeneratedDimensionNeedsTwoUnsubscriptions) {
    ASSERT_NO_FATAL_FAILURE(LimitByPoints());
    KyrISpecObject_var generating = Generate();
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    const std::vector<KyrBaseUnknown*> inputs = KyrSpecListINExternal(dimension.feature.get());
    ASSERT_EQ(1u, inputs.size());
    EXPECT_EQ(generating->GetImpl(), inputs[0]->GetImpl());
    EXPECT_EQ(1, subscriber->IsSubscribed());

    EXPECT_EQ(S_OK, subscriber->Unsubscribe());
    EXPECT_TRUE(KyrSpecListINExternal(dimension.feature.get()).empty());
    EXPECT_NE(0, subscriber->IsSubscribed());
    EXPECT_EQ(1, Send<KyrDelete>(points[1].get()) >= 1 ? 1 : 0);

    EXPECT_EQ(S_OK, subscriber->Unsubscribe());
    EXPECT_EQ(0, subscriber->IsSubscribed());
    EXPECT_EQ(0, Send<KyrDelete>(points[0].get()));
}

// A dimension whose constraint rests on plain geometry, without generated-dimension information, watches only
// its limiting points.
TEST_F(EarlySubscriberTest, PlainGeometryWithoutInformationWatchesNothing) {
    KyrISpecObject_var plain = drawing.MakeFeature(kPlain, nullptr, false);
    ASSERT_NO_FATAL_FAILURE(SetElement(1, plain.get()));
    ASSERT_NO_FATAL_FAILURE(SetElement(2, nullptr));
    ASSERT_NO_FATAL_FAILURE(SetElement(3, nullptr));
    ASSERT_EQ(S_OK, subscriber->Subscribe());
    EXPECT_EQ(0, subscriber->IsSubscribed());
    EXPECT_TRUE(KyrSpecListINExternal(dimension.feature.get()).empty());
}

// A modification of watched geometry of a system's first member, measured in mode 0 or 3, rebuilds every other
// member once, in order, then lines the system up; on another member, or in another mode, nothing of the system.
TEST_F(EarlySubscriberTest, AModificationOfTheFirstMemberRebuildsTheOthersThenLinesUp) {
    StoredSystemMembers::Attach();
    struct Row {
        int word;    // the representation word of the notified dimension
        bool first;  // whether it is the system's first member
        bool rebuilt;
    };
    for (const Row& row : {Row{3, true, true}, Row{1, true, false}, Row{3, false, false}}) {
        KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
        std::vector<TestDimension> members;
        std::vector<KyrBaseUnknown*> listed;
        for (int i = 0; i < 3; ++i) {
            members.push_back(DimensionBuilder::NewDimension(drawing, false));
            listed.push_back(members.back().feature.get());
        }
        ASSERT_EQ(S_OK, StoredSystemMembers::SetMembers(system.get(), listed));
        TestDimension& notified = members[row.first ? 0 : 1];
        SetDimensionHolder(notified.feature.get(), connection.get());
        notified.dimensionEarly->SelectBlock("DimStyle");
        notified.dimensionEarly->SetInt(row.word, DimensionStyleBlock.RepMode().SlotIndex);
        KyrIDrwSubscriber_var watching(notified.dimensionEarly.get());
        ASSERT_EQ(S_OK, watching->Subscribe());

        const size_t before = KyrAnnModelToolbox::Dispatched().size();
        EXPECT_EQ(1, Send<KyrModify>(references[0].get(), IID_KyrIDrwSubscriber));
        std::vector<KyrBaseUnknown*> rebuilt;
        const auto& dispatched = KyrAnnModelToolbox::Dispatched();
        for (size_t i = before; i < dispatched.size(); ++i)
            for (auto& member : members)
                if (member.feature.get() != notified.feature.get() && dispatched[i].object &&
                    dispatched[i].object->GetImpl() == member.feature->GetImpl())
                    rebuilt.push_back(member.feature->GetImpl());
        const std::vector<KyrBaseUnknown*> expected =
            row.rebuilt ? std::vector<KyrBaseUnknown*>{members[1].feature->GetImpl(), members[2].feature->GetImpl()}
                        : std::vector<KyrBaseUnknown*>{};
        EXPECT_EQ(expected, rebuilt) << row.word << " " << row.first;
        EXPECT_EQ(row.rebuilt ? std::vector<int>{0} : std::vector<int>{}, TestDimSystem::Of(system.get()).lineUps)
            << row.word << " " << row.first;
        watching->Unsubscribe();
    }
}
