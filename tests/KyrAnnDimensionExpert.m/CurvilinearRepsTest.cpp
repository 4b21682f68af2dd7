// The representation modes the decision expert offers for a curvilinear length of its first selection.
#include <vector>

#include "DecisionExpertScene.h"
#include "KyrDrwView.h"
#include "KyrMathConstants.h"
#include "VelmoraScoped.h"

namespace {
class CurvilinearReps : public DecisionExpertScene {
protected:
    // The modes offered once the selections are analysed, and the answer.
    struct Offered {
        HRESULT result = S_OK;
        std::vector<int> representations;
    };
    static Offered Offer(KyrAnnDecisionExpert& expert) {
        Analyse(expert);
        Offered offered;
        KyrRawCollint representations;
        offered.result = expert.CurvilinearPossibleReps(representations);
        for (int representation : representations) offered.representations.push_back(representation);
        return offered;
    }
    static KyrAnn2DGeometry OpenCurve() {
        return KyrAnn2DGeometry(5, {KyrMathPoint2D(0, 0), KyrMathPoint2D(4, 3), KyrMathPoint2D(8, 0)});
    }
    // A 3D arc of radius 5 about the origin in the plane of the normal, seen in the view as a curve.
    KyrAnn3D2DSelection* SeenArc(const KyrMathVector& normal, const KyrMathVector& start) {
        return Seen(OpenCurve(),
                    KyrAnn3DGeometry::Circle(KyrMathPoint(0, 0, 0), normal, start, 5.0, false, 0.0, KyrPIBY2));
    }
};

TEST_F(CurvilinearReps, AnElementOfTheViewIsOfferedItsModesByShape) {
    KyrAnn2DGeometry closedCurve = OpenCurve();
    closedCurve.SetClosed(true);
    KyrAnn2DGeometry fixed = OpenCurve();
    fixed.SetOffsetable(false);
    struct Case {
        const char* what;
        KyrAnn2DGeometry geometry;
        std::vector<int> expected;
    } cases[] = {
        {"open curve", OpenCurve(), {7, 6, 3, 1, 2}},
        {"closed curve", closedCurve, {7, 6, 3, 1}},
        {"curve that cannot be offset", fixed, {6, 3, 1, 2}},
        {"segment", Segment(0, 0, 10, 0), {7, 6, 3, 1, 2}},
        {"whole circle", KyrAnn2DGeometry(3, {KyrMathPoint2D(0, 0), KyrMathPoint2D(5, 0)}), {7, 6, 3, 1}},
    };
    for (const Case& c : cases) {
        auto expert = Expert({Select(c.geometry)});
        ASSERT_TRUE(expert) << c.what;
        const Offered offered = Offer(*expert);
        EXPECT_EQ(S_OK, offered.result) << c.what;
        EXPECT_EQ(c.expected, offered.representations) << c.what;
    }
}

TEST_F(CurvilinearReps, APointOrAnElementWithoutGeometryIsRefused) {
    for (const KyrAnn2DGeometry& geometry : {Point(1, 2), KyrAnn2DGeometry()}) {
        auto expert = Expert({Select(geometry)});
        ASSERT_TRUE(expert);
        const Offered offered = Offer(*expert);
        EXPECT_EQ(E_FAIL, offered.result);
        EXPECT_TRUE(offered.representations.empty());
    }
}

// In true 3D the plain modes give way to the true-dimension one (5), unless the view lies outside a sheet.
TEST_F(CurvilinearReps, TrueDimensionOffersItsOwnModeAloneWithoutTheSwitch) {
    auto expert = Expert({SeenArc(KyrMathVector(0, 0, 1), KyrMathVector(1, 0, 0))});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    EXPECT_EQ(std::vector<int>{5}, Offer(*expert).representations);

    auto outside = Expert({SeenArc(KyrMathVector(0, 0, 1), KyrMathVector(1, 0, 0))});
    ASSERT_TRUE(outside);
    ASSERT_EQ(S_OK, outside->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    auto* view = dynamic_cast<KyrDrwView*>(drawing.view.get());
    ASSERT_TRUE(view);
    view->LeaveSheet();
    EXPECT_EQ((std::vector<int>{7, 6, 3, 1, 2}), Offer(*outside).representations);
}

// With the switch the plain modes stay and 5 follows when the measuring plane faces the view.
TEST_F(CurvilinearReps, WithTheSwitchTrueDimensionAddsItsModeWhenThePlaneFacesTheView) {
    ScopedEnv on("Kyr_TDE_LA");
    struct Case {
        const char* what;
        KyrMathVector normal, start;
        std::vector<int> expected;
    } cases[] = {
        {"in the view plane", KyrMathVector(0, 0, 1), KyrMathVector(1, 0, 0), {7, 6, 3, 1, 2, 5}},
        {"tilted", KyrMathVector(0, 1, 1), KyrMathVector(1, 0, 0), {7, 6, 3, 1, 2, 5}},
        {"across the view plane", KyrMathVector(0, 1, 0), KyrMathVector(1, 0, 0), {7, 6, 3, 1, 2}},
    };
    for (const Case& c : cases) {
        auto expert = Expert({SeenArc(c.normal, c.start)});
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr)) << c.what;
        EXPECT_EQ(c.expected, Offer(*expert).representations) << c.what;
    }
}
}  // namespace
