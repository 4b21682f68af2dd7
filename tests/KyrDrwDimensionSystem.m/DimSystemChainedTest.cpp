// Chained systems: a dimension added inside a member's span splits the member, an inner member removed is
// absorbed by its neighbour; the member's shared extension line is re-attached to the other geometry and the
// member rebuilt from it.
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
#include "contracts/TestNeutralConstraintHandler.h"

namespace {
// The handler of a member: its constrained elements are those of its constraint, read and set through it.
class ForwardingHandler : public TestNeutralConstraintHandler {
public:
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
    HRESULT SetConstrainedElement(int index, KyrBaseUnknown* element) override {
        KyrIAnnDimConstraintGeomHandler_var constraint = Constraint();
        return constraint ? constraint->SetConstrainedElement(index, element) : E_FAIL;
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
}  // namespace

class DimSystemChained : public DimSystemLayoutFixture {
protected:
    void SetUp() override {
        DimSystemLayoutFixture::SetUp();
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIAnnDimConstraintGeomHandler,
            [] {
                return static_cast<KyrBaseUnknown*>(
                    static_cast<KyrIAnnDimConstraintGeomHandler*>(new ForwardingHandler));
            },
            &KyrCastTo<ForwardingHandler, ForwardingHandler>, true);
        Removed().clear();
        KyrDictionary::AttachFake(
            "2DLine", IID_LifeCycleObject,
            [] { return static_cast<KyrBaseUnknown*>(static_cast<LifeCycleObject*>(new RemovalRecorder)); },
            &KyrCastTo<LifeCycleObject, RemovalRecorder>, true);
    }
    // An edge of the measured geometry at x (a feature), its anchor at y = -10.
    KyrBaseUnknown_var Edge(double x) {
        KyrISpecObject_var edge = drawing->MakeFeature("2DLine", nullptr, false);
        edges_[edge->GetImpl()] = x;
        return KyrBaseUnknown_var(edge.get());
    }
    // A distance between two edges, its line at lineY; each build measures the edges its constraint holds now.
    KyrISpecObject_var Between(const KyrBaseUnknown_var& first, const KyrBaseUnknown_var& second, double lineY) {
        KyrISpecObject_var feature = BuiltDistance(edges_[first->GetImpl()], edges_[second->GetImpl()], -10, lineY);
        KyrBaseUnknown* constraint = constraints.back().get();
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
    std::map<KyrBaseUnknown*, double> edges_;
};

static double X(const KyrMathPoint2D& p) {
    return p.GetX();
}

TEST_F(DimSystemChained, ADimensionInsideAMembersSpanSplitsIt) {
    KyrBaseUnknown_var x0 = Edge(0), x30 = Edge(30), x50 = Edge(50);
    KyrISpecObject_var whole = Between(x0, x50, 5);
    KyrISpecObject_var system = SystemOf(1, {whole.get()});
    KyrISpecObject_var part = Between(x0, x30, 12);
    ASSERT_EQ(S_OK, Take(system.get(), part.get()));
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
    Subscribed().clear();
    KyrDictionary::AttachFake(
        "KyrDrwDimensionEarly", IID_KyrIDrwSubscriber,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwSubscriber*>(new FlagSubscriber)); },
        &KyrCastTo<KyrIDrwSubscriber, FlagSubscriber>, true);
    KyrIDrwSubscriber_var subscriber(KyrDrwEarlyServices::GetDimensionEarly(whole.get()).get());
    ASSERT_TRUE(subscriber);
    subscriber->Subscribe();
    ASSERT_TRUE(subscriber->IsSubscribed());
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
}

TEST_F(DimSystemChained, TheAngleSectorFlipInvertsBitsZeroAndTwo) {
    const int expected[8] = {5, 4, 7, 6, 1, 0, 3, 2};
    for (int s = 0; s < 8; ++s) EXPECT_EQ(expected[s], KyrDrwChainedSystemEngine::FlippedSector(s)) << s;
    EXPECT_EQ(-1, KyrDrwChainedSystemEngine::FlippedSector(-1));
    EXPECT_EQ(-1, KyrDrwChainedSystemEngine::FlippedSector(8));
}
