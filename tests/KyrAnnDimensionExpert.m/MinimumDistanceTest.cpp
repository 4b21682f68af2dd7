// The minimum distance expert through the factory and the whole pipeline: the whole geometries of selections on
// draw items, the first 30 limiting pieces of faces otherwise, pieces that touch, the check that the shortest
// segment ends on the selected face, and the modeler's container or p-curves failing.
#include <gtest/gtest.h>

#include "ScriptedExpertScene.h"
#include "KyrAnn3DElement.h"
#include "KyrGeoFactory.h"
#include "KyrHostSession.h"
#include "KyrScriptedCell.h"
#include "PointExpectations.h"

namespace {
KyrAnn3DGeometry Segment3D(const KyrMathPoint& start, const KyrMathPoint& end) {
    return KyrAnn3DGeometry(2, {start, end});
}

class MinimumDistance : public ScriptedExpertScene {
protected:
    // A selection of a plane face of the XY plane with the corners, its boundary pieces given when not empty.
    void SelectFace(std::vector<KyrMathPoint> corners, const std::vector<KyrAnn3DGeometry>& boundary = {}) {
        KyrBaseUnknown_var face = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrFace*>(new KyrScriptedCell(2))));
        KyrAnn3DElement data = KyrAnn3DElement::PlaneFace(std::move(corners));
        if (!boundary.empty()) {
            data.boundary = boundary;
            data.boundaryGiven = true;
        }
        KyrAnn3DElement::Script(face.get(), data);
        elements.push_back(face);
        selections.push_back(std::make_unique<KyrAnnSelection>(nullptr, face.get(), nullptr, 0));
    }
    std::unique_ptr<KyrAnnExpert> Run(const KyrMathPoint2D& position, int& run) {
        std::unique_ptr<KyrAnnExpert> expert = Make(26, position, 3);
        run = expert ? expert->Run() : -1;
        return expert;
    }
};

const std::vector<KyrMathPoint> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

TEST_F(MinimumDistance, TwoElementsOnDrawItemsAreMeasuredWhole) {
    struct Case {
        const char* what;
        KyrAnn2DGeometry second;
        int run;
        KyrMathPoint2D p1, p2, p4, p5;
        double value;
    };
    const Case cases[] = {
        // The positioning point (4, 1): the dimension line along (0, 1) through it.
        {"apart",
         KyrAnn2DGeometry(2, {KyrMathPoint2D(2, 3), KyrMathPoint2D(8, 5)}),
         1,
         {4, 0},
         {4, 3},
         {2, 0},
         {2, 3},
         3.0},
        {"touching", KyrAnn2DGeometry(2, {KyrMathPoint2D(2, 0), KyrMathPoint2D(8, 5)}), 0, {}, {}, {}, {}, 0.0},
    };
    for (const Case& c : cases) {
        selections.clear();
        Select(KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)}), std::nullopt);
        Select(c.second, std::nullopt);
        int run = -1;
        std::unique_ptr<KyrAnnExpert> expert = Run(KyrMathPoint2D(4, 1), run);
        ASSERT_EQ(c.run, run) << c.what;
        if (!c.run) continue;
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_EQ(26, description.GetMode());
        ExpectNear(c.p1, description.GetPoint(1), c.what);
        ExpectNear(c.p2, description.GetPoint(2), c.what);
        ExpectNear(c.p4, description.GetPoint(4), c.what);
        ExpectNear(c.p5, description.GetPoint(5), c.what);
        EXPECT_NEAR(c.value, description.GetValue(), 1e-9) << c.what;
        KyrAnnAssociativity record;
        expert->GetAssociativity(1, record);
        EXPECT_EQ(1, record.GetDrawItemMark()) << "a 2D element is its own draw item";
    }
}

TEST_F(MinimumDistance, FacesAreMeasuredOnTheirLimitingPieces) {
    // Far pieces at a distance of 4 from the square's right side, and a near piece 1 from its left side.
    const KyrAnn3DGeometry far = Segment3D({5, 5, 0}, {6, 6, 0});
    const KyrAnn3DGeometry nearPiece = Segment3D({1, 5, 0}, {1, 6, 0});
    std::vector<KyrAnn3DGeometry> nearLast(30, far), nearThirtieth(29, far);
    nearLast.push_back(nearPiece);
    nearThirtieth.push_back(nearPiece);
    struct Case {
        const char* what;
        std::vector<KyrMathPoint> corners;
        std::vector<KyrAnn3DGeometry> boundary;
        int run;
        KyrMathPoint2D p4, p5;
        double value;
    };
    const Case cases[] = {
        // A triangle inside the square whose corner (2, 5) is nearest to its left side.
        {"a face inside the face", {{2, 5, 0}, {5, 3, 0}, {5, 7, 0}}, {}, 1, {0, 5}, {2, 5}, 2.0},
        {"a segment ending off the face", {{12, 5, 0}, {15, 3, 0}, {15, 7, 0}}, {}, 0, {}, {}, 0.0},
        {"touching pieces", {{0, 5, 0}, {3, 3, 0}, {3, 7, 0}}, {}, 0, {}, {}, 0.0},
        {"31 pieces, the nearest last",
         {{3, 3, 0}, {7, 3, 0}, {7, 7, 0}, {3, 7, 0}},
         nearLast,
         1,
         {10, 6},
         {6, 6},
         4.0},
        {"30 pieces, the nearest last",
         {{3, 3, 0}, {7, 3, 0}, {7, 7, 0}, {3, 7, 0}},
         nearThirtieth,
         1,
         {0, 5},
         {1, 5},
         1.0},
    };
    for (const Case& c : cases) {
        selections.clear();
        SelectFace(kSquare);
        SelectFace(c.corners, c.boundary);
        int run = -1;
        std::unique_ptr<KyrAnnExpert> expert = Run(KyrMathPoint2D(1, 8), run);
        ASSERT_EQ(c.run, run) << c.what;
        if (!c.run) continue;
        const KyrAnnDescription description = DescriptionOf(*expert);
        ExpectNear(c.p4, description.GetPoint(4), c.what);
        ExpectNear(c.p5, description.GetPoint(5), c.what);
        EXPECT_NEAR(c.value, description.GetValue(), 1e-9) << c.what;
        KyrAnnAssociativity record;
        expert->GetAssociativity(1, record);
        EXPECT_EQ(0, record.GetDrawItemMark()) << "a face of 3D geometry has no draw item";
    }
}

TEST_F(MinimumDistance, OnlyTwoSelectionsInMeasuringModeThree) {
    Select(KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)}), std::nullopt);
    Select(KyrAnn2DGeometry(2, {KyrMathPoint2D(2, 3), KyrMathPoint2D(8, 5)}), std::nullopt);
    std::unique_ptr<KyrAnnExpert> alongX = Make(26, KyrMathPoint2D(4, 1), 1);
    ASSERT_TRUE(alongX);
    ClearChecks();
    EXPECT_EQ(0, alongX->Run());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
}

// The temporary container of the pairwise search cannot be made, or a limiting piece's p-curve is said made but
// missing: a failed check on a pointer and E_UNEXPECTED, no temporary container left open, the description as it
// was before the run.
TEST_F(MinimumDistance, AContainerOrAPCurveThatFailsLeavesNothingBehind) {
    struct Case {
        const char* what;
        bool refuseContainer, nullPCurves;
    };
    const Case cases[] = {
        {"the temporary container refused", true, false},
        {"a p-curve made null", false, true},
    };
    for (const Case& c : cases) {
        selections.clear();
        SelectFace(kSquare);
        SelectFace({{2, 5, 0}, {5, 3, 0}, {5, 7, 0}});
        std::unique_ptr<KyrAnnExpert> expert = Make(26, KyrMathPoint2D(1, 8), 3);
        ASSERT_TRUE(expert) << c.what;
        const KyrAnnDescription before = DescriptionOf(*expert);
        const int open = KyrGeoContainer::GetOpenTemporaryCount();
        KyrGeoModelerFailures::RefuseTemporaryContainers(c.refuseContainer);
        KyrGeoModelerFailures::GiveNullPCurves(c.nullPCurves);
        ClearChecks();
        EXPECT_EQ(0, expert->Run()) << c.what;
        ASSERT_EQ(1u, Checks().size()) << c.what;
        EXPECT_EQ("ON POINTER ", Checks()[0].kind) << c.what;
        EXPECT_EQ("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpDistMinMax", Checks()[0].source) << c.what;
        EXPECT_EQ(open, KyrGeoContainer::GetOpenTemporaryCount()) << c.what << ": no temporary container left";
        const KyrAnnDescription after = DescriptionOf(*expert);
        for (int k = 1; k <= 7; ++k) ExpectNear(before.GetPoint(k), after.GetPoint(k), c.what);
        EXPECT_EQ(before.GetValue(), after.GetValue()) << c.what;
        KyrGeoModelerFailures::RefuseTemporaryContainers(false);
        KyrGeoModelerFailures::GiveNullPCurves(false);
        int run = -1;
        Run(KyrMathPoint2D(1, 8), run);
        EXPECT_EQ(1, run) << c.what << ": measured once the modeler works again";
    }
}

// The failure switches belong to the session: the next one starts without them.
TEST_F(MinimumDistance, TheModelerFailuresEndWithTheSession) {
    {
        KyrHostSession first;
        KyrGeoModelerFailures::RefuseTemporaryContainers(true);
        KyrGeoModelerFailures::GiveNullPCurves(true);
        EXPECT_EQ(nullptr, KyrCreateGkxContainer(0.001));
    }
    KyrHostSession next;
    EXPECT_FALSE(KyrGeoModelerFailures::TemporaryContainersRefused());
    EXPECT_FALSE(KyrGeoModelerFailures::NullPCurvesGiven());
    KyrGeoContainer* container = KyrCreateGkxContainer(0.001);
    ASSERT_NE(nullptr, container);
    container->Close();
}
}  // namespace
