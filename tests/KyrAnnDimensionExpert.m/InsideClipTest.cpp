// Whether a dimension or a leader lies inside the clipping of its view.
#include <gtest/gtest.h>

#include <vector>

#include "KyrAnnModelToolbox.h"
#include "KyrDictionary.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrInternalCheck.h"
#include "KyrRegistration.h"
#include "TestAnnotations.h"
#include "contracts/TestDimensionFixture.h"
#include "KyrAnnElementInContext.h"
#include "GeneratedViews.h"
#include "KyrDrwViewDefinitionStandIns.h"
#include "contracts/TestViewSpec.h"

namespace {
// Each test places the points of a dimension or leader, gives the view a clipping and compares the
// HRESULT of IsInsideClip: S_OK for inside, S_FALSE for outside, an error code when the question
// can't be answered. Place writes the points into the dimension, Circle and Box give the view a
// detail profile, and Inside asks about the fixture's dimension. Because an element and a clipping
// are set independently, one placement can be asked against several clippings in turn. The
// recorded checks tell a failure that is merely returned from one that is also reported under this
// source name.
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrDrwDimExpertToolbox";

// A leader placed in the view it lies in.
class ClipTestLeaderInContext : public KyrIAnnEltInContext {
public:
    // The context is looked up from the implementation object, so the answer follows the feature
    // this adapter is attached to.
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        return KyrAnnModelToolbox::Get2DPresentationContext(GetImpl(), context);
    }
};

struct Points {
    KyrMathPoint2D first, second;
};

class InsideClip : public TestDimensionFixture {
protected:
    TestViewSpecData& View() { return TestViewSpec::Of(drawing.view.get()); }
    // The view a detail view of a new detail definition, whose profile is the circle or the box.
    KyrDrwDetailStandIn& NewDetail() {
        // A fresh definition on each call means a later Circle or Box replaces the earlier profile
        // instead of adding elements to it. The member keeps a reference, so a test can still
        // change the definition after the view has it.
        detail = KyrAdopt(new KyrDrwDetailStandIn);
        GeneratedViews::Generate(drawing.view.get()).SetDetailDefinition(detail.get());
        return *detail;
    }
    void Circle(double x, double y, double radius) {
        NewDetail().AddProfileElement(KyrAdopt(new KyrDrwProfileCircle2D({x, y}, radius)).get());
    }
    void Box(const KyrMathPoint2D& low, const KyrMathPoint2D& high) {
        // The corners go counter-clockwise from low, which must be the lower left: (0, 0), (10,
        // 0), (10, 10), (0, 10).
        const KyrMathPoint2D corners[] = {low, {high.GetX(), low.GetY()}, high, {low.GetX(), high.GetY()}};
        NewDetail();
        // The modulo closes the outline: for i = 3 the line runs from (0, 10) back to (0, 0).
        for (int i = 0; i < 4; ++i)
            detail->AddProfileElement(KyrAdopt(new KyrDrwProfileLine2D(corners[i], corners[(i + 1) % 4])).get());
    }
    // The dimension of the type with its dimension-line and extension-line points.
    void Place(int type, const Points& line, const Points& extension) {
        // The type is set along with the points because it decides, under a circle, which of the
        // two pairs is looked at.
        SetDimType(type);
        double l1[2] = {line.first.GetX(), line.first.GetY()}, l2[2] = {line.second.GetX(), line.second.GetY()};
        double e1[2] = {extension.first.GetX(), extension.first.GetY()};
        double e2[2] = {extension.second.GetX(), extension.second.GetY()};
        asDimension->GetDimensionLine()->SetPoints(l1, l2, nullptr);
        asDimension->GetExtensionLine()->SetPoints(e1, e2, nullptr);
    }
    HRESULT Inside() { return KyrDrwDimExpertToolbox::IsInsideClip(dimension.feature); }
    KyrSmartPtr<KyrDrwDetailStandIn> detail;
};

// One placement with the answers expected under both clippings, so a row shows where the circle
// and the box rules differ.
struct ClipCase {
    const char* what;
    int type;
    Points line, extension;
    HRESULT circle;  // in the circle of centre (0, 0) and radius 10
    HRESULT box;     // in the box (0, 0) to (10, 10)
};
}  // namespace

TEST_F(InsideClip, ACircleHoldsRadiiByTheirDimensionLineAndABoxEveryTypeByItsExtensionLines) {
    // From the circle's centre, near lies at about 1.4 and 2.8, far beyond 42, and oneInside at
    // about 7.1 and 28.3, so only its first point is within radius 10.
    const Points near{{1, 1}, {2, 2}}, far{{30, 30}, {40, 40}}, oneInside{{5, 5}, {20, 20}};
    // Under the circle, types 5, 9 and 23 go by the dimension line and types 0 and 4 by the
    // extension lines; under the box every row goes by the extension lines. One point inside is
    // enough. The border differs: (10, 0) and (0, 10) lie exactly at radius 10 and are outside the
    // circle, yet they count as inside the box.
    const ClipCase cases[] = {
        {"a distance with one extension line inside", 0, far, oneInside, S_OK, S_OK},
        {"a distance with both extension lines outside", 0, near, far, S_FALSE, S_FALSE},
        {"a distance whose extension lines end on the circle", 0, near, {{10, 0}, {0, 10}}, S_FALSE, S_OK},
        {"an angle with one extension line inside", 4, far, oneInside, S_OK, S_OK},
        {"a radius with its dimension line outside", 5, far, near, S_FALSE, S_OK},
        {"a radius with its dimension line half inside", 5, oneInside, far, S_OK, S_FALSE},
        {"a diameter with its dimension line outside", 9, far, near, S_FALSE, S_OK},
        {"a fillet with its dimension line outside", 23, far, near, S_FALSE, S_OK},
        {"a fillet with its dimension line inside", 23, near, far, S_OK, S_FALSE},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.type, c.line, c.extension);
        Circle(0, 0, 10);
        EXPECT_EQ(c.circle, Inside());
        Box({0, 0}, {10, 10});
        EXPECT_EQ(c.box, Inside());
    }
    EXPECT_TRUE(Checks().empty());
}

// A view that clips with nothing and one that clips with an empty box are the double's: a plain view answers no
// clipping as a failure, and no detail profile makes an empty box.
TEST_F(InsideClip, AViewWithoutClippingOrWithAnEmptyBoxHoldsEverything) {
    TestViewSpec::Attach();
    // Every point is far from the origin, so S_OK here can't come from the points happening to fit
    // a small clipping.
    Place(0, {{30, 30}, {40, 40}}, {{50, 50}, {60, 60}});
    EXPECT_EQ(S_OK, Inside());
    View().clipKind = 2;
    View().clipBox = KyrMathBox2D();
    EXPECT_EQ(S_OK, Inside());
}

TEST_F(InsideClip, AFailedReadAnswersItsFailure) {
    // These points lie in the circle and would answer S_OK, so the error expected below can only
    // come from the definition's status, passed on unchanged.
    Place(0, {{1, 1}, {2, 2}}, {{1, 1}, {2, 2}});
    Circle(0, 0, 10);
    detail->SetStatus(E_NOTIMPL);
    EXPECT_EQ(E_NOTIMPL, Inside());
    EXPECT_TRUE(Checks().empty());
}

// The tests on this fixture give the view neither a detail definition nor the double, which leaves
// the base fixture's plain view. That case must answer E_FAIL, not S_OK as for a view without
// clipping.
class InsideClipWithoutViewGeometry : public TestDimensionFixture {};

TEST_F(InsideClipWithoutViewGeometry, AViewWithoutItsGeometryQueriesIsAFailure) {
    EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::IsInsideClip(dimension.feature));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(InsideClip, AnElementInNoContextIsReportedAndOneThatIsNoDimensionNorLeaderFails) {
    KyrAnnElementInContext::SetAnswered(dimension.feature.get(), false);
    EXPECT_EQ(E_UNEXPECTED, Inside());
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    // Cleared so that the final expectation covers just the two E_FAIL calls: a wrong type of
    // feature and a null handle fail without a report, unlike the missing context above.
    ClearChecks();
    EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::IsInsideClip(drawing.MakeFeature("DrwText")));
    EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::IsInsideClip(KyrISpecObject_var()));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(InsideClip, ALeaderIsHeldByItsFirstPoint) {
    // The adapter is registered for the type name before any leader is made or asked for its
    // context; without it the leader would have no such interface from this test.
    ASSERT_EQ(S_OK, KyrDictionary::AttachFake(
                        "DrwLeader", IID_KyrIAnnEltInContext,
                        [] { return static_cast<KyrBaseUnknown*>(new ClipTestLeaderInContext); },
                        &KyrCastTo<KyrIAnnEltInContext, ClipTestLeaderInContext>));
    TestAnnotations annotations(drawing);
    KyrISpecObject_var leader = annotations.Make("DrwLeader", KyrStandInLeader);
    ASSERT_TRUE(leader);
    struct Case {
        KyrMathPoint2D first;
        HRESULT circle, box;
    };
    // The second point never counts.
    const Case cases[] = {
        {{3, 4}, S_OK, S_OK}, {{6, 8}, S_FALSE, S_OK}, {{11, 5}, S_FALSE, S_FALSE}, {{-1, 0}, S_OK, S_FALSE}};
    // (3, 4) is at distance 5 and inside both; (6, 8) is at exactly 10, so outside the circle but
    // inside the box; (11, 5) is outside both; (-1, 0) is in the circle and left of the box. The
    // second point (5, 5) lies inside both clippings, so counting it would turn each S_FALSE into
    // S_OK.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.GetX() << ", " << c.first.GetY());
        TestAnnotations::Of(leader).points = {c.first, KyrMathPoint2D(5, 5)};
        Circle(0, 0, 10);
        EXPECT_EQ(c.circle, KyrDrwDimExpertToolbox::IsInsideClip(leader));
        Box({0, 0}, {10, 10});
        EXPECT_EQ(c.box, KyrDrwDimExpertToolbox::IsInsideClip(leader));
    }
    // A leader without points is an error, not an element outside the clipping.
    TestAnnotations::Of(leader).points.clear();
    EXPECT_EQ(E_FAIL, KyrDrwDimExpertToolbox::IsInsideClip(leader));
    EXPECT_TRUE(Checks().empty());
}
