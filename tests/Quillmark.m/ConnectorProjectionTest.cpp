// The projection of an annotation's reference point onto the draw items a drafting connector designates in a
// generated view: the end points of the item hit, found inside-first at the reference's level.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BagSupport.h"
#include "GeneratedViews.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAnnotable.h"
#include "KyrCntrUtilities.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwConnector.h"
#include "KyrIAnnReference.h"
#include "KyrIDrwAssociativeReference.h"
#include "KyrIDrwBagOfItems.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestBuildDoubles.h"
#include "contracts/TestViewSpec.h"

namespace {
// A reference that is no associative position (an orientation, say): it answers a level only, or fails to,
// writing a level all the same.
class TestOrientation : public KyrSpecObject, public KyrIDrwAssociativeReference {
public:
    TestOrientation(int level, HRESULT answer) : KyrSpecObject("DrwAssociativeOrientation", "O"), _level(level),
                                                 _answer(answer) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwAssociativeReference) return static_cast<KyrIDrwAssociativeReference*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    HRESULT GetLevel(int& level) override {
        level = _level;
        return _answer;
    }

private:
    int _level;
    HRESULT _answer;
};

using Items = std::vector<KyrSmartPtr<KyrDrawItemStandIn>>;

class ConnectorProjection : public VelmoraTest {
protected:
    ConnectorProjection() {
        TestViewSpec::Attach();
        TestBuildDoubles::Attach();
        GeneratedViews::Generate(drawing.view.get());
        view = KyrIAnn2DPresentationContext_var(drawing.view.get());
        position =
            KyrAdopt(new KyrDrwAssociativePosition(nullptr, KyrAssPositioningBehavior(0), KyrAssProjectingMode(0)));
        position->version = 20;
    }
    // A connector of the kind and reference state whose traces in the view are the items given; its reference
    // geometry is the first one's (as the host finds it for a connector traced in the view).
    KyrIAnnReference_var Connector(const Items& items, int kind = 3, int state = 1) {
        connector = KyrAdopt(new KyrDrwConnectorFeature(kind));
        KyrCntrUtilities::SetReferenceState(static_cast<KyrSpecObject*>(connector.get()), state);
        KyrAnn2DGeometry reference(2, {{-100, -100}, {-90, -100}});
        if (!items.empty()) items.front()->GetAnn2DGeometry(reference);
        KyrAnnAnnotable::ScriptGeometry(static_cast<KyrIDrwConnector*>(connector.get()), reference,
                                        KyrAnn3DGeometry());
        std::vector<KyrBaseUnknown_var> traced;
        for (const auto& item : items) traced.emplace_back(static_cast<KyrIDrawItem*>(item.get()));
        connector->SetGenItemsOfFilter(0xF3, traced);
        return KyrIAnnReference_var(static_cast<KyrIDrwConnector*>(connector.get()));
    }
    KyrIDrwAssociativeReference_var Position(double x, double y, int level) {
        position->SetPoint(x, y);
        position->level = level;
        return KyrIDrwAssociativeReference_var(static_cast<KyrSpecObject*>(position.get()));
    }

    TestDrawing drawing;
    KyrIAnn2DPresentationContext_var view;
    KyrSmartPtr<KyrDrwAssociativePosition> position;
    KyrSmartPtr<KyrDrwConnectorFeature> connector;
};

TEST_F(ConnectorProjection, TheEndPointsOfTheItemTheReferencePointFallsOn) {
    struct Case {
        const char* name;
        std::function<Items()> items;
        KyrMathPoint2D point;
        int level;
        HRESULT status;
        KyrMathPoint2D first, second;
    };
    const auto twoSegments = [] { return Items{Segment({0, 0}, {10, 0}), Segment({0, 10}, {10, 10})}; };
    // An arc of the upper left quarter the point (2, -0.5) lies just outside of, then the left half of a circle
    // far away whose inside the point falls in.
    const auto outsideNearInsideFar = [] { return Items{Arc({0, 0}, 2, 90, 180), Arc({10, 0}, 1, 90, 270)}; };
    const auto segmentThenFarPoint = [] { return Items{Segment({0, 0}, {10, 0}), Point({50, 50})}; };
    const Case cases[] = {
        {"beside the first of two segments", twoSegments, {5, 2}, 0, S_OK, {0, 0}, {10, 0}},
        {"beside the second of two segments", twoSegments, {5, 8}, 0, S_OK, {0, 10}, {10, 10}},
        // A segment is always taken, and always sets S_OK.
        {"beyond the end of a segment", [] { return Items{Segment({0, 0}, {10, 0})}; }, {14, 2}, 0, S_OK,
         {0, 0}, {10, 0}},
        {"beyond the end of an arc", [] { return Items{Arc({0, 0}, 5, 0, 90)}; }, {4, -3}, 0, S_FALSE,
         {5, 0}, {0, 5}},
        // Inside-first: the arc the point falls inside of is taken, however far; the nearest would keep the
        // first arc.
        {"an arc it falls inside of, far, after one it misses, near", outsideNearInsideFar, {2, -0.5}, 0, S_OK,
         {10, 1}, {10, -1}},
        // Below level 6 every point met is taken; from level 6 on only a nearer one.
        {"a far point after a segment at level 5", segmentThenFarPoint, {4, 1}, 5, S_OK, {50, 50}, {50, 50}},
        {"a far point after a segment at level 6", segmentThenFarPoint, {4, 1}, 6, S_OK, {0, 0}, {10, 0}},
    };
    for (const Case& c : cases) {
        const Items items = c.items();
        KyrIAnnReference_var reference = Connector(items);
        KyrMathPoint2D first(-1, -1), second(-1, -1);
        EXPECT_EQ(c.status, reference->ComputeProjection(Position(c.point.GetX(), c.point.GetY(), c.level), view,
                                                         first, second))
            << c.name;
        EXPECT_TRUE(Near(c.first, first, 1e-9)) << c.name;
        EXPECT_TRUE(Near(c.second, second, 1e-9)) << c.name;
    }
    EXPECT_TRUE(Checks().empty());
}

// A reference that is no associative position projects the origin; one that cannot tell its level projects at
// level 0, whatever it wrote.
TEST_F(ConnectorProjection, AReferenceWithoutAPointOrLevelProjectsTheOriginAtLevel0) {
    struct Case {
        const char* name;
        int level;
        HRESULT answer;
        KyrMathPoint2D first, second;
    };
    const Case cases[] = {
        {"level 6 answered: the nearer segment", 6, S_OK, {-5, 1}, {5, 1}},
        {"level 6 written, refused: level 0 takes the point", 6, E_FAIL, {0, 40}, {0, 40}},
    };
    for (const Case& c : cases) {
        const Items items{Segment({-5, 1}, {5, 1}), Point({0, 40})};
        KyrIAnnReference_var reference = Connector(items);
        auto orientation = KyrAdopt(new TestOrientation(c.level, c.answer));
        KyrMathPoint2D first, second;
        EXPECT_EQ(S_OK, reference->ComputeProjection(
                            KyrIDrwAssociativeReference_var(static_cast<KyrSpecObject*>(orientation.get())), view,
                            first, second))
            << c.name;
        EXPECT_TRUE(Near(c.first, first)) << c.name;
        EXPECT_TRUE(Near(c.second, second)) << c.name;
    }
}

// Nothing to project onto: the outputs stay as they were. A connector traced by nothing in the view designates
// an empty bag; the others designate no bag at all.
TEST_F(ConnectorProjection, NoBagOrAnEmptyOneLeavesTheOutputs) {
    struct Case {
        const char* name;
        int kind, state;
        bool traced, generated, emptyBag;
    };
    const Case cases[] = {
        {"nothing traced in the view", 3, 1, false, true, true},
        {"state 0: the connector's own geometry", 3, 0, true, true, false},
        {"a view of drawn geometry", 3, 1, true, false, false},
        {"kind 1", 1, 1, true, true, false},
        {"kind 5", 5, 1, true, true, false},
    };
    for (const Case& c : cases) {
        TestDrawing own;
        if (c.generated) GeneratedViews::Generate(own.view.get());
        view = KyrIAnn2DPresentationContext_var(own.view.get());
        Items items;
        if (c.traced) items.push_back(Segment({0, 0}, {10, 0}));
        KyrIAnnReference_var reference = Connector(items, c.kind, c.state);
        KyrIDrwMarkupable_var designated;
        reference->GetMarkupableGeometry(Position(5, 1, 0), view, designated);
        KyrIDrwBagOfItems_var bag(designated.get());
        EXPECT_EQ(c.emptyBag, bag && bag->GetNumberOfItems() == 0) << c.name;
        KyrMathPoint2D first(-1, -2), second(-3, -4);
        EXPECT_EQ(E_FAIL, reference->ComputeProjection(Position(5, 1, 0), view, first, second)) << c.name;
        EXPECT_TRUE(Near({-1, -2}, first)) << c.name;
        EXPECT_TRUE(Near({-3, -4}, second)) << c.name;
    }
}

}  // namespace
