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
#include "contracts/TestDimRepresentation.h"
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
        // The representation double: the edges are features the tests place by a number (an abscissa, or a
        // direction in degrees), which the double measures from that number; a member's failing builds and the
        // angle results per sector are scripted.
        TestDimRepresentation::Attach();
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
            "2DLine", IID_LifeCycleObject,
            [] { return static_cast<KyrBaseUnknown*>(static_cast<LifeCycleObject*>(new RemovalRecorder)); },
            &KyrCastTo<LifeCycleObject, RemovalRecorder>, true);
    }
    // An edge of the measured geometry at x (a feature), its anchor at y = -10.
    KyrBaseUnknown_var Edge(double x, const char* lateType = "2DLine") {
        KyrISpecObject_var edge = drawing->MakeFeature(lateType, nullptr, false);
        edges_[edge->GetImpl()] = x;
        return KyrBaseUnknown_var(edge.get());
    }
    // A distance between two edges, its line at lineY; each build measures the edges its constraint holds now.
    KyrISpecObject_var Between(const KyrBaseUnknown_var& first, const KyrBaseUnknown_var& second, double lineY) {
        const double x0 = edges_[first->GetImpl()], x1 = edges_[second->GetImpl()];
        KyrISpecObject_var feature = ConnectionDistance(x0, x1, -10, lineY);
        KyrBaseUnknown* constraint = constraints.back().get();
        TestRepresentationData& measuring = TestDimRepresentation::Of(constraint);
        measuring.measuresDistance = true;
        measuring.measured[0] = KyrMathPoint2D(x0, -10);
        measuring.measured[1] = KyrMathPoint2D(x1, -10);
        Built(feature, KyrMathPoint2D((x0 + x1) / 2, lineY));
        TestGeometryConnection::Of(constraint).geometries = {first, second};
        TestRepresentationData& representation = TestDimRepresentation::Of(constraint);
        representation.beforeCompute = [this, constraint] {
            TestRepresentationData& data = TestDimRepresentation::Of(constraint);
            const auto& parents = TestGeometryConnection::Of(constraint).geometries;
            for (int k = 0; k < 2 && k < static_cast<int>(parents.size()); ++k)
                if (parents[k]) data.measured[k] = KyrMathPoint2D(edges_[parents[k]->GetImpl()], -10);
        };
        return feature;
    }
    // An angle between two rays from the origin (edges whose number is their direction in degrees), its arc at the
    // radius; each build measures counter-clockwise from the first ray its constraint holds now to the second.
    KyrISpecObject_var AngleBetween(const KyrBaseUnknown_var& first, const KyrBaseUnknown_var& second, double radius) {
        KyrISpecObject_var feature = ConnectionDistance(0, radius, 0, radius, 4);
        TestDimension dimension = DimensionBuilder::DimensionOf(feature);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        KyrBaseUnknown* constraint = constraints.back().get();
        TestGeometryConnection::Of(constraint).geometries = {first, second};
        auto measure = [this, constraint, radius] {
            const auto& parents = TestGeometryConnection::Of(constraint).geometries;
            if (parents.size() < 2 || !parents[0] || !parents[1]) return;
            const double t1 = edges_[parents[0]->GetImpl()] * KyrPI / 180.0;
            const double t2 = edges_[parents[1]->GetImpl()] * KyrPI / 180.0;
            auto at = [](double r, double t) { return KyrMathPoint2D(r * std::cos(t), r * std::sin(t)); };
            const KyrMathPoint2D points[7] = {at(radius, t1), at(radius, t2),           {0, 0}, at(1, t1), at(1, t2),
                                              {0, 0},         at(radius, (t1 + t2) / 2)};
            for (int s = 0; s < 8; ++s) {
                TestSectorResult& result = TestDimRepresentation::Of(constraint).results[s];
                result.value = t2 - t1;
                for (int p = 0; p < 7; ++p) result.points[p] = points[p];
            }
        };
        measure();
        TestDimRepresentation::Of(constraint).beforeCompute = measure;
        feature->Update();
        return feature;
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
    std::map<KyrBaseUnknown*, double> edges_;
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
    // The members' constraint modes are scripted here, with no constraint for the library's driving services to
    // decide on: whether a member can drive is scripted too.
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
    // The members' constraint modes are scripted here, with no constraint for the library's driving services to
    // decide on: whether a member can drive is scripted too.
    TestDrivingDimension::AttachServices();
    // Edges of two kinds: plain draw items, and connectors standing on the drawing's own geometry (kind 1).
    KyrDictionary::AttachFake(
        "2DLine", IID_KyrIDrawItem,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrawItem*>(new PlainDrawItem)); },
        &KyrCastTo<KyrIDrawItem, PlainDrawItem>, true);
    KyrDictionary::AttachFake(
        "2DCircle", IID_KyrIDrwConnector,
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
        {"a connector of kind 1, the other end a draw item", 1, "2DCircle", E_FAIL},
        {"a draw item, the other end a connector of kind 1", 2, "2DLine", E_FAIL},
        {"other geometry", 1, "2DPoint", S_OK},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The member stands on a connector (x = 0) and a draw item (x = 50); it drives.
        KyrBaseUnknown_var x0 = Edge(0, "2DCircle"), x50 = Edge(50);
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
    KyrBaseUnknown_var x0 = Edge(0), x30 = Edge(30), x50 = Edge(50);
    KyrISpecObject_var whole = Between(x0, x50, 5);
    KyrISpecObject_var system = SystemOf(1, {whole.get()});
    KyrIDrwSubscriber_var subscriber = Subscribe(whole.get());
    ASSERT_TRUE(subscriber && subscriber->IsSubscribed());
    // The member's next builds fail: the relink leaves it in the impossible-update state.
    TestRepresentationData& representation = TestDimRepresentation::Of(constraints.front().get());
    for (int sector = -1; sector <= 7; ++sector) representation.failingSectors.insert(sector);
    KyrISpecObject_var part = Between(x0, x30, 12);
    ASSERT_EQ(S_OK, Take(system.get(), part.get()));
    KyrBaseUnknown_var first = KyrAdopt(KyrIAnnDimConstraintGeomHandler_var(whole.get())->GetConstrainedElement(1));
    EXPECT_EQ(x0->GetImpl(), first->GetImpl());
    EXPECT_EQ(0.0, X(Anchor(whole.get(), 1)));
    EXPECT_TRUE(subscriber->IsSubscribed());
    // The geometry given to the failed relink was the new member's own edge, no copy: it stays.
    EXPECT_EQ(0u, Removed().count(x30->GetImpl()));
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
    struct Row {
        const char* name;
        int sector;
        double expected;
        HRESULT status;
        int after;
    };
    // Sector s measures 0.1 × (s + 1).
    const Row rows[] = {
        {"2 to 7, the value expected", 2, 0.8, S_OK, 7},
        {"6 to 3, the value expected", 6, 0.4, S_OK, 3},
        {"2 to 7, another value: put back", 2, 0.5, E_FAIL, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KyrISpecObject_var angle = ConnectionDistance(0, 10, 0, 5, 4);
        TestDimension dimension = DimensionBuilder::DimensionOf(angle);
        dimension.dimensionEarly->SelectBlock("DimInst");
        dimension.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        TestRepresentationData& representation = TestDimRepresentation::Of(constraints.back().get());
        for (int s = 0; s < 8; ++s) {
            TestSectorResult& result = representation.results[s];
            result.value = 0.1 * (s + 1);
            const KyrMathPoint2D points[7] = {{10, 0}, {0, 10}, {0, 0}, {1, 0}, {0, 1}, {0, 0}, {7, 7}};
            for (int p = 0; p < 7; ++p) result.points[p] = points[p];
        }
        KyrIDrwDimDimension_var member(angle.get());
        member->SetAngleSector(row.sector);
        angle->Update();
        ASSERT_NEAR(0.1 * (row.sector + 1), KyrDrwChainedSystemEngine::GetMeasuredValue(member), 1e-9);
        KyrListValKyrBaseUnknown_var members;
        members.Append(KyrBaseUnknown_var(angle.get()));
        KyrDrwChainedSystemEngine engine(members, 1, 10.0, 1, 0.0, 1);
        EXPECT_EQ(row.status, engine.FlipAngleSector(member, row.expected));

        int sector = -1;
        member->GetAngleSector(sector);
        EXPECT_EQ(row.after, sector);
        EXPECT_NEAR(0.1 * (row.after + 1), KyrDrwChainedSystemEngine::GetMeasuredValue(member), 1e-9);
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
        KyrBaseUnknown_var ray0 = Edge(0), ray90 = Edge(90), first = Edge(row.first), second = Edge(row.second);
        if (row.first == 0) first = ray0;
        if (row.second == 90) second = ray90;
        KyrISpecObject_var whole = AngleBetween(ray0, ray90, 20);
        KyrISpecObject_var system = SystemOf(1, {whole.get()});
        KyrISpecObject_var part = AngleBetween(first, second, 12);
        ASSERT_EQ(S_OK, Take(system.get(), part.get()));
        KyrIAnnDimConstraintGeomHandler_var handler(whole.get());
        KyrBaseUnknown_var moved = KyrAdopt(handler->GetConstrainedElement(row.moved));
        EXPECT_EQ(row.at, edges_[moved->GetImpl()]);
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
