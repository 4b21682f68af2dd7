// Chained systems: a dimension added inside a member's span splits the member, an inner member removed is
// absorbed by its neighbour; the member's shared extension line is re-attached to the other geometry and the
// member rebuilt from it.
#include <cmath>
#include <map>
#include <set>

#include "DimSystemLayoutFixture.h"
#include "KyrDictionary.h"
#include "KyrDrwChainedSystemEngine.h"
#include "LifeCycleObject.h"
#include "KyrRegistration.h"
#include "KyrIDrwSubscriber.h"
#include "KyrDrwEarlyServices.h"
#include "KyrIEarlySpec.h"
#include "KyrIDrawItem.h"
#include "KyrMathConstants.h"
#include "KyrIDrwConnector.h"
#include "KyrISketchExternalReferences.h"
#include "KyrSketchFeature2D.h"
#include "KyrSpecContainer.h"
#include "IDMPoint2D.h"
#include "IDMCurve2D.h"
#include "contracts/TestDrivingDimension.h"
#include "contracts/TestNeutralConstraintHandler.h"
#include "contracts/TestViewSketch.h"

namespace {
// The constraint mode of each member (measured unless set) and the modes asked of it, in order.
struct ModeRecord {
    int mode = 1;
    std::vector<int> set;
};
std::map<KyrBaseUnknown*, ModeRecord>& Modes() {
    static std::map<KyrBaseUnknown*, ModeRecord> modes;
    return modes;
}

// The handler of a member: its constrained elements are those of its constraint, read and set through it.
class ForwardingHandler : public TestNeutralConstraintHandler {
public:
    HRESULT GetConstraintMode(int& mode) override {
        mode = Modes()[GetImpl()].mode;
        return S_OK;
    }
    HRESULT SetConstraintMode(int mode) override {
        Modes()[GetImpl()].set.push_back(mode);
        Modes()[GetImpl()].mode = mode;
        return S_OK;
    }
    KyrIAnnDimConstraintGeomHandler_var Constraint() {
        KyrIDrwDimDimension_var dimension(GetImpl());
        KyrBaseUnknown* holder = nullptr;
        if (dimension) dimension->GetConstraintOrParameter(holder);
        KyrBaseUnknown_var held = KyrAdopt(holder);
        return KyrIAnnDimConstraintGeomHandler_var(held.get());
    }
    KyrBaseUnknown* GetConstrainedElement(int index) override {
        KyrIAnnDimConstraintGeomHandler_var constraint = Constraint();
        return constraint ? constraint->GetConstrainedElement(index) : nullptr;
    }
    // The member measures its new parents at its next update.
    HRESULT SetConstrainedElement(int index, KyrBaseUnknown* element) override {
        KyrIAnnDimConstraintGeomHandler_var constraint = Constraint();
        if (!constraint) return E_FAIL;
        const HRESULT status = constraint->SetConstrainedElement(index, element);
        if (KyrISpecObject_var feature(GetImpl()); feature) feature->SetUpToDate(0);
        return status;
    }
};
// The subscriptions of a member's early object, as a flag per early object.
std::map<KyrBaseUnknown*, int>& Subscribed() {
    static std::map<KyrBaseUnknown*, int> subscribed;
    return subscribed;
}

class FlagSubscriber : public KyrIDrwSubscriber {
public:
    HRESULT Subscribe() override {
        Subscribed()[GetImpl()] = 1;
        return S_OK;
    }
    HRESULT Unsubscribe() override {
        Subscribed()[GetImpl()] = 0;
        return S_OK;
    }
    int IsSubscribed() override { return Subscribed()[GetImpl()]; }
};
// The removals asked of the measured geometry's features.
std::set<KyrBaseUnknown*>& Removed() {
    static std::set<KyrBaseUnknown*> removed;
    return removed;
}

class RemovalRecorder : public LifeCycleObject {
public:
    void remove(int) override { Removed().insert(GetImpl()); }
};

// The refreshes of the views' sketch external references.
int& Refreshes() {
    static int refreshes = 0;
    return refreshes;
}

class CountedReferences : public KyrISketchExternalReferences {
public:
    HRESULT RefreshExternalReferences() override {
        ++Refreshes();
        return S_OK;
    }
};

// Geometry standing as a draw item, or as a drafting connector of kind 1.
class PlainDrawItem : public KyrIDrawItem {
public:
    HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable) override {
        linkable = nullptr;
        return E_NOTIMPL;
    }
};

class KindOneConnector : public KyrIDrwConnector {
public:
    HRESULT GetType(int& type) override {
        type = 0;
        return S_OK;
    }
    HRESULT GetElements(KyrOmxBaseVector& elements) override {
        elements.RemoveAll();
        return S_OK;
    }
    HRESULT GetKind(int& kind) override {
        kind = 1;
        return S_OK;
    }
};
}  // namespace

class DimSystemChained : public DimSystemLayoutFixture {
protected:
    void SetUp() override {
        DimSystemLayoutFixture::SetUp();
        // The edges are sketch geometry of the view standing as features (points at y = -10, or lines from the
        // origin); the members stand on the view's own constraints between them, which the library's
        // representation measures at every build.
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIAnnDimConstraintGeomHandler,
            [] {
                return static_cast<KyrBaseUnknown*>(
                    static_cast<KyrIAnnDimConstraintGeomHandler*>(new ForwardingHandler));
            },
            &KyrCastTo<ForwardingHandler, ForwardingHandler>, true);
        Removed().clear();
        Modes().clear();
        Refreshes() = 0;
        KyrDictionary::AttachFake(
            "View", IID_KyrISketchExternalReferences,
            [] {
                return static_cast<KyrBaseUnknown*>(static_cast<KyrISketchExternalReferences*>(new CountedReferences));
            },
            &KyrCastTo<KyrISketchExternalReferences, CountedReferences>, true);
        TestViewSketch::Attach();
        TestViewSketch::Data().sketch = true;
        KyrDictionary::AttachFake(
            "2DPoint", IID_LifeCycleObject,
            [] { return static_cast<KyrBaseUnknown*>(static_cast<LifeCycleObject*>(new RemovalRecorder)); },
            &KyrCastTo<LifeCycleObject, RemovalRecorder>, true);
    }
    // Puts the sketch feature in the drawing's container and in the view.
    KyrBaseUnknown_var Placed(KyrSpecObject* feature, KyrDMElement2D* geometry) {
        KyrSpecContainer::FromComponent(drawing->container.get())->AddFeature(feature);
        geometry->SetView(drawing->view.get());
        return KyrBaseUnknown_var(static_cast<KyrISpecObject*>(feature));
    }
    // An edge of the measured geometry: a point of the view at (x, -10).
    KyrBaseUnknown_var Edge(double x, const char* lateType = "2DPoint") {
        auto edge = KyrAdopt(new KyrSketchPointFeature(KyrMathPoint2D(x, -10), "Edge", lateType));
        return Placed(edge.get(), edge.get());
    }
    // A ray of the view from the origin in the direction given in degrees: the line from 1 to 100 away from it.
    KyrBaseUnknown_var Ray(double degrees) {
        const double t = degrees * KyrPI / 180.0;
        auto ray = KyrAdopt(
            new KyrSketchLineFeature({std::cos(t), std::sin(t)}, {100 * std::cos(t), 100 * std::sin(t)}, "Ray"));
        return Placed(ray.get(), ray.get());
    }
    // The view's measured constraint of the type on the two elements.
    KyrISpecObject_var Constraint(int type, const KyrBaseUnknown_var& first, const KyrBaseUnknown_var& second) {
        KyrBaseUnknown_var made = KyrICstFactory_var(view->GetImpl())
                                      ->CreateConstraint(type, first.get(), second.get(), nullptr,
                                                         KyrCstVal_Mode_Measured, 0.0);
        return KyrISpecObject_var(made.get());
    }
    static double XOf(const KyrBaseUnknown_var& edge) {
        KyrMathPoint2D at;
        IDMPoint2D_var(edge.get())->GetCoordinates(at);
        return at.GetX();
    }
    // A distance between two edges, its line at lineY.
    KyrISpecObject_var Between(const KyrBaseUnknown_var& first, const KyrBaseUnknown_var& second, double lineY) {
        const double x0 = XOf(first), x1 = XOf(second);
        KyrISpecObject_var feature = DistanceOn(Constraint(2, first, second), x0, x1, -10, lineY, 0);
        return Built(feature, KyrMathPoint2D((x0 + x1) / 2, lineY));
    }
    // An angle between two rays, measured counter-clockwise from the first to the second (sector 0), its arc at the
    // radius.
    KyrISpecObject_var AngleBetween(const KyrBaseUnknown_var& first, const KyrBaseUnknown_var& second, double radius) {
        KyrISpecObject_var feature = DistanceOn(Constraint(7, first, second), 0, radius, 0, radius, 4);
        KyrIDrwDimDimension_var(feature.get())->SetAngleSector(0);
        KyrMathPoint2D a, b;
        IDMCurve2D_var(first.get())->EvalPoint(0, a);
        IDMCurve2D_var(second.get())->EvalPoint(0, b);
        const double middle = (std::atan2(a.GetY(), a.GetX()) + std::atan2(b.GetY(), b.GetX())) / 2;
        return Built(feature, KyrMathPoint2D(radius * std::cos(middle), radius * std::sin(middle)));
    }
    // The member's early object, subscribed.
    static KyrIDrwSubscriber_var Subscribe(KyrBaseUnknown* member) {
        Subscribed().clear();
        KyrDictionary::AttachFake(
            "KyrDrwDimensionEarly", IID_KyrIDrwSubscriber,
            [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwSubscriber*>(new FlagSubscriber)); },
            &KyrCastTo<KyrIDrwSubscriber, FlagSubscriber>, true);
        KyrIDrwSubscriber_var subscriber(KyrDrwEarlyServices::GetDimensionEarly(member).get());
        if (subscriber) subscriber->Subscribe();
        return subscriber;
    }
};

static double X(const KyrMathPoint2D& p) {
    return p.GetX();
}

TEST_F(DimSystemChained, ADimensionInsideAMembersSpanSplitsIt) {
    KyrBaseUnknown_var x0 = Edge(0), x30 = Edge(30), x50 = Edge(50);
    KyrISpecObject_var whole = Between(x0, x50, 5);
    KyrISpecObject_var system = SystemOf(1, {whole.get()});
    KyrIDrwSubscriber_var subscriber = Subscribe(whole.get());
    ASSERT_TRUE(subscriber && subscriber->IsSubscribed());
    KyrISpecObject_var part = Between(x0, x30, 12);
    ASSERT_EQ(S_OK, Take(system.get(), part.get()));
    EXPECT_TRUE(subscriber->IsSubscribed());
    // The member's shared extension line now stands on the new dimension's inner edge; both on one line.
    EXPECT_EQ(30.0, X(Anchor(whole.get(), 1)));
    EXPECT_EQ(50.0, X(Anchor(whole.get(), 2)));
    EXPECT_EQ(0.0, X(Anchor(part.get(), 1)));
    EXPECT_EQ(30.0, X(Anchor(part.get(), 2)));
    KyrBaseUnknown_var first = KyrAdopt(KyrIAnnDimConstraintGeomHandler_var(whole.get())->GetConstrainedElement(1));
    EXPECT_EQ(x30->GetImpl(), first->GetImpl());
    EXPECT_NEAR(5.0, LineY(whole.get()), 1e-9);
    EXPECT_NEAR(5.0, LineY(part.get()), 1e-9);
    EXPECT_EQ((std::vector<KyrBaseUnknown*>{whole->GetImpl(), part->GetImpl()}), Members(system.get()));
    // The view's sketch was told once, its external references and its editor.
    EXPECT_EQ(1, Refreshes());
    EXPECT_EQ(1, TestViewSketch::Data().solves);
}

TEST_F(DimSystemChained, ADrivingMemberIsMeasuredDuringTheRelinkAndDrivesAgainOnlyWhenItCan) {
    struct Row {
        const char* name;
        int mode, canDrive;
        std::vector<int> asked;
        int after;
    };
    const Row rows[] = {
        {"driving, can drive", 2, 1, {1, 2}, 2},
        {"driving, can no longer drive", 2, 0, {1}, 1},
        {"measured", 1, 1, {}, 1},
    };
    // The members' constraint modes are the test's handler's, not their constraints': whether a member can drive
    // is scripted too.
    TestDrivingDimension::AttachServices();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrBaseUnknown_var x0 = Edge(0), x30 = Edge(30), x50 = Edge(50);
        KyrISpecObject_var whole = Between(x0, x50, 5);
        KyrISpecObject_var system = SystemOf(1, {whole.get()});
        Modes()[whole->GetImpl()].mode = row.mode;
        TestDrivingDimension::Of(whole.get()).canDrive = row.canDrive;
        ASSERT_EQ(S_OK, Take(system.get(), Between(x0, x30, 12).get()));
        EXPECT_EQ(30.0, X(Anchor(whole.get(), 1)));
        EXPECT_EQ(row.asked, Modes()[whole->GetImpl()].set);
        EXPECT_EQ(row.after, Modes()[whole->GetImpl()].mode);
    }
}

TEST_F(DimSystemChained, ARelinkOntoGeometryItRefusesChangesNothing) {
    // The members' constraint modes are the test's handler's, not their constraints': whether a member can drive
    // is scripted too.
    TestDrivingDimension::AttachServices();
    // Edges of two kinds of the test's own: points drawn as plain draw items, and points standing as connectors on
    // the drawing's own geometry (kind 1), which no sketch element of the stand-in is.
    KyrDictionary::AttachFake(
        "DrawnPoint", IID_KyrIDrawItem,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrawItem*>(new PlainDrawItem)); },
        &KyrCastTo<KyrIDrawItem, PlainDrawItem>, true);
    KyrDictionary::AttachFake(
        "ConnectorPoint", IID_KyrIDrwConnector,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(new KindOneConnector)); },
        &KyrCastTo<KyrIDrwConnector, KindOneConnector>, true);
    struct Row {
        const char* name;
        int j;
        const char* geometry;  // the late type of the geometry given, none when null
        HRESULT status;
    };
    const Row rows[] = {
        {"no geometry", 1, nullptr, E_FAIL},
        {"no extension line of that number", 3, "2DPoint", E_FAIL},
        {"a connector of kind 1, the other end a draw item", 1, "ConnectorPoint", E_FAIL},
        {"a draw item, the other end a connector of kind 1", 2, "DrawnPoint", E_FAIL},
        {"other geometry", 1, "2DPoint", S_OK},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The member stands on a connector (x = 0) and a draw item (x = 50); it drives.
        KyrBaseUnknown_var x0 = Edge(0, "ConnectorPoint"), x50 = Edge(50, "DrawnPoint");
        KyrISpecObject_var member = Between(x0, x50, 5);
        Modes()[member->GetImpl()].mode = 2;
        Refreshes() = 0;
        KyrListValKyrBaseUnknown_var members;
        members.Append(KyrBaseUnknown_var(member.get()));
        KyrDrwChainedSystemEngine engine(members, 1, 10.0, 1, 0.0, 1);
        KyrBaseUnknown_var geometry = row.geometry ? Edge(30, row.geometry) : nullptr;
        EXPECT_EQ(row.status,
                  engine.LinkExtensionLineToNeighbour(KyrIDrwDimDimension_var(member.get()), row.j, geometry.get()));
        KyrIAnnDimConstraintGeomHandler_var handler(member.get());
        KyrBaseUnknown_var first = KyrAdopt(handler->GetConstrainedElement(1));
        KyrBaseUnknown_var second = KyrAdopt(handler->GetConstrainedElement(2));
        EXPECT_EQ(row.status == S_OK ? geometry->GetImpl() : x0->GetImpl(), first->GetImpl());
        EXPECT_EQ(x50->GetImpl(), second->GetImpl());
        EXPECT_EQ(row.status == S_OK ? 30.0 : 0.0, X(Anchor(member.get(), 1)));
        // A refusal comes before the member is switched to measured, and the sketch is left alone.
        const std::vector<int> asked = row.status == S_OK ? std::vector<int>{1, 2} : std::vector<int>{};
        EXPECT_EQ(asked, Modes()[member->GetImpl()].set);
        EXPECT_EQ(row.status == S_OK ? 1 : 0, Refreshes());
    }
}

TEST_F(DimSystemChained, ADimensionTouchingOnlyAnEndIsAppendedWithoutSplit) {
    KyrBaseUnknown_var x0 = Edge(0), x30 = Edge(30), x50 = Edge(50);
    KyrISpecObject_var first = Between(x0, x30, 5);
    KyrISpecObject_var system = SystemOf(1, {first.get()});
    KyrISpecObject_var next = Between(x30, x50, 20);
    ASSERT_EQ(S_OK, Take(system.get(), next.get()));
    // The engine answers that nothing was split; the member is in and on the common line anyway.
    EXPECT_EQ(E_FAIL, LineUpOf(system.get())->AddDimension(Between(x0, Edge(90), 9).get(), 0));
    EXPECT_EQ(0.0, X(Anchor(first.get(), 1)));
    EXPECT_EQ(30.0, X(Anchor(first.get(), 2)));
    EXPECT_EQ(30.0, X(Anchor(next.get(), 1)));
    EXPECT_NEAR(5.0, LineY(next.get()), 1e-9);
}

TEST_F(DimSystemChained, AnInnerMemberRemovedIsAbsorbedByItsNeighbourAnEndMemberIsOnlyRemoved) {
    KyrBaseUnknown_var x0 = Edge(0), x30 = Edge(30), x50 = Edge(50), x80 = Edge(80);
    KyrISpecObject_var a = Between(x0, x30, 5), b = Between(x30, x50, 5), c = Between(x50, x80, 5);
    KyrISpecObject_var system = SystemOf(1, {a.get(), b.get(), c.get()});
    KyrIDrwDimSystem_var object(system.get());
    ASSERT_EQ(S_OK, object->RemoveDimension(b.get()));
    // The neighbour on the chain's start side takes the removed member's far edge: the chain stays closed.
    EXPECT_EQ(0.0, X(Anchor(a.get(), 1)));
    EXPECT_EQ(50.0, X(Anchor(a.get(), 2)));
    EXPECT_EQ(50.0, X(Anchor(c.get(), 1)));
    EXPECT_EQ(80.0, X(Anchor(c.get(), 2)));
    ASSERT_EQ(S_OK, object->RemoveDimension(c.get()));
    EXPECT_EQ(0.0, X(Anchor(a.get(), 1)));
    EXPECT_EQ(50.0, X(Anchor(a.get(), 2)));
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{a->GetImpl()}, Members(system.get()));
}

TEST_F(DimSystemChained, ARelinkWhoseUpdateFailsIsUndoneAndTheMemberSubscribedAgain) {
    KyrBaseUnknown_var x0 = Edge(0), x50 = Edge(50);
    KyrISpecObject_var whole = Between(x0, x50, 5);
    KyrISpecObject_var system = SystemOf(1, {whole.get()});
    KyrIDrwSubscriber_var subscriber = Subscribe(whole.get());
    ASSERT_TRUE(subscriber && subscriber->IsSubscribed());
    // A new dimension over the member's whole span, its far edge another point where the member's is: the member
    // would be re-attached from x = 0 onto that point, measuring nothing between two points that coincide. Its
    // update fails and the relink is undone.
    KyrBaseUnknown_var twin = Edge(50);
    KyrISpecObject_var part = Between(x0, twin, 12);
    ASSERT_EQ(S_OK, Take(system.get(), part.get()));
    KyrBaseUnknown_var first = KyrAdopt(KyrIAnnDimConstraintGeomHandler_var(whole.get())->GetConstrainedElement(1));
    EXPECT_EQ(x0->GetImpl(), first->GetImpl());
    EXPECT_EQ(0.0, X(Anchor(whole.get(), 1)));
    EXPECT_TRUE(subscriber->IsSubscribed());
    // The geometry given to the failed relink was the new member's own edge, no copy: it stays.
    EXPECT_EQ(0u, Removed().count(twin->GetImpl()));
    EXPECT_EQ(2u, Members(system.get()).size());
    EXPECT_EQ(0, Refreshes());
}

TEST_F(DimSystemChained, TheAngleSectorFlipInvertsBitsZeroAndTwo) {
    const int expected[8] = {5, 4, 7, 6, 1, 0, 3, 2};
    for (int s = 0; s < 8; ++s) EXPECT_EQ(expected[s], KyrDrwChainedSystemEngine::FlippedSector(s)) << s;
    EXPECT_EQ(-1, KyrDrwChainedSystemEngine::FlippedSector(-1));
    EXPECT_EQ(-1, KyrDrwChainedSystemEngine::FlippedSector(8));
}

TEST_F(DimSystemChained, AFlippedSectorIsKeptOnlyWhenItGivesTheExpectedValue) {
    // Rays at 0 and 60 degrees: an angle of phi between them. Sector 2 measures between both rays reflected
    // through the vertex (phi), its flip 7 from the first ray reflected to the second (phi + pi); sector 6 from the
    // second ray reflected to the first reflected (2 pi - phi), its flip 3 from the second to the first reflected
    // (pi - phi).
    const double phi = KyrPI / 3;
    struct Row {
        const char* name;
        int sector;
        double before;    // what the sector measures
        double expected;  // what the flip is expected to give
        HRESULT status;
        int after;
        double measured;  // what the member measures after
    };
    const Row rows[] = {
        {"2 to 7, the value expected", 2, phi, phi + KyrPI, S_OK, 7, phi + KyrPI},
        {"6 to 3, the value expected", 6, 2 * KyrPI - phi, KyrPI - phi, S_OK, 3, KyrPI - phi},
        {"2 to 7, another value: put back", 2, phi, KyrPI - phi, E_FAIL, 2, phi},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var angle = AngleBetween(Ray(0), Ray(60), 10);
        KyrIDrwDimDimension_var member(angle.get());
        member->SetAngleSector(row.sector);
        angle->SetUpToDate(0);
        angle->Update();
        ASSERT_NEAR(row.before, KyrDrwChainedSystemEngine::GetMeasuredValue(member), 1e-9);
        KyrListValKyrBaseUnknown_var members;
        members.Append(KyrBaseUnknown_var(angle.get()));
        KyrDrwChainedSystemEngine engine(members, 1, 10.0, 1, 0.0, 1);
        EXPECT_EQ(row.status, engine.FlipAngleSector(member, row.expected));

        int sector = -1;
        member->GetAngleSector(sector);
        EXPECT_EQ(row.after, sector);
        EXPECT_NEAR(row.measured, KyrDrwChainedSystemEngine::GetMeasuredValue(member), 1e-9);
    }
    EXPECT_EQ(
        E_FAIL,
        KyrDrwChainedSystemEngine(KyrListValKyrBaseUnknown_var(), 1, 10.0, 1, 0.0, 1).FlipAngleSector(nullptr, 0.0));
}

TEST_F(DimSystemChained, AnAngleInsideAMembersSectorSplitsIt) {
    struct Row {
        const char* name;
        double first, second;  // the new angle's rays
        int moved;             // the member's extension line re-attached
        double at;             // to the ray of that direction
    };
    const Row rows[] = {
        {"sharing the member's first ray", 0, 30, 1, 30},
        {"sharing the member's second ray", 60, 90, 2, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrBaseUnknown_var ray0 = Ray(0), ray90 = Ray(90);
        KyrBaseUnknown_var first = row.first == 0 ? ray0 : Ray(row.first);
        KyrBaseUnknown_var second = row.second == 90 ? ray90 : Ray(row.second);
        KyrBaseUnknown_var inner = row.moved == 1 ? second : first;
        KyrISpecObject_var whole = AngleBetween(ray0, ray90, 20);
        KyrISpecObject_var system = SystemOf(1, {whole.get()});
        KyrISpecObject_var part = AngleBetween(first, second, 12);
        ASSERT_EQ(S_OK, Take(system.get(), part.get()));
        KyrIAnnDimConstraintGeomHandler_var handler(whole.get());
        KyrBaseUnknown_var moved = KyrAdopt(handler->GetConstrainedElement(row.moved));
        ASSERT_TRUE(moved);
        EXPECT_EQ(inner->GetImpl(), moved->GetImpl());
        // What is left of the member's sector: 90 less the new angle's 30.
        KyrIDrwDimDimension_var member(whole.get());
        EXPECT_NEAR(KyrPI / 3, KyrDrwChainedSystemEngine::GetMeasuredValue(member), 1e-9);
        int sector = -1;
        member->GetAngleSector(sector);
        EXPECT_EQ(0, sector);
        // The rebuilt member's anchor stands on the ray it was moved to.
        const KyrMathPoint2D anchor = Anchor(whole.get(), row.moved);
        EXPECT_NEAR(row.at, std::atan2(anchor.GetY(), anchor.GetX()) * 180.0 / KyrPI, 1e-9);
    }
}

TEST_F(DimSystemChained, AnInnerMemberWhoseNearAnchorTwoOthersShareIsRemovedWithoutRelink) {
    // 0-30, 30-50, 50-80, and 30-80 whose start is also at 30: removing 30-50 finds two neighbours.
    KyrBaseUnknown_var x0 = Edge(0), x30 = Edge(30), x50 = Edge(50), x80 = Edge(80);
    KyrISpecObject_var a = Between(x0, x30, 5), b = Between(x30, x50, 5), c = Between(x50, x80, 5),
                       e = Between(x30, x80, 5);
    KyrISpecObject_var system = SystemOf(0, {a.get(), b.get(), c.get(), e.get()});
    ASSERT_EQ(S_OK, KyrIDrwDimSystemMdl_var(system.get())->SetSystemType(1));
    KyrIDrwDimLineUp_var lineUp = LineUpOf(system.get());
    ASSERT_EQ(S_OK, lineUp->ResetEngine());
    ASSERT_EQ(S_OK, lineUp->LineUp(0));
    EXPECT_EQ(E_FAIL, lineUp->RemoveDimension(b.get()));
    EXPECT_EQ(30.0, X(Anchor(a.get(), 2)));
    EXPECT_EQ(30.0, X(Anchor(e.get(), 1)));
    // Out of the layout all the same: moved away, it stays there.
    KyrIDrwDimDimension_var(b.get())->MoveDimLine(KyrMathPoint2D(40, 30), 1);
    ASSERT_EQ(S_OK, lineUp->LineUp(0));
    EXPECT_NEAR(30.0, LineY(b.get()), 1e-9);
    EXPECT_NEAR(5.0, LineY(c.get()), 1e-9);
}
