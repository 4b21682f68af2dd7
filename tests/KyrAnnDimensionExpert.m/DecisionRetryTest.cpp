// The decision expert's retries when nothing proves feasible: along the other axis of the view, then with the
// selections' infos cleared (and given back when that fails too), then with the 3D selections formatted anew.
#include <vector>

#include "DecisionExpertScene.h"
#include "DecisionExpertTrace.h"
#include "KyrDimensionDefinition.h"
#include "KyrTrace.h"

namespace {
class DecisionRetry : public DecisionExpertScene {
protected:
    void SetUp() override { KyrTrace::SetActive("Ann_DecisionExpert", 1); }
    void TearDown() override { KyrTrace::SetActive("Ann_DecisionExpert", 0); }

    static std::vector<std::vector<int>> Analyses() {
        std::vector<std::vector<int>> lists;
        for (const DecisionExpertCandidates& analysis : TracedDecisionCandidates()) lists.push_back(analysis.types);
        return lists;
    }
    // An infinite line along the view's x axis: along x (mode 1) it offers no distance, along y (mode 2) it does.
    static KyrAnn2DGeometry HorizontalInfiniteLine() {
        return KyrAnn2DGeometry(KyrAnnLine2D::Infinite(KyrMathPoint2D(0, 30), KyrMathVector2D(1, 0)));
    }
    static KyrAnn2DGeometry Circle() { return KyrAnn2DGeometry(KyrAnnCircle2D(KyrMathPoint2D(0, 0), 10.0)); }
};

// A circle picked at its centre (info 1) beside the line y = 30 that offers nothing along x: the expert
// analyses again along y, the representation mode with the measuring mode, and proves the distance from the line
// to the centre, 30. A retry found it: status 1; the infos stay as they were, and no expert was handed modes it
// refuses.
TEST_F(DecisionRetry, ACirclePickedAtItsCentreIsFoundAlongTheOtherAxis) {
    KyrAnnSelection* line = Select(HorizontalInfiniteLine(), 2);
    KyrAnnSelection* circle = Select(Circle(), 1);
    auto expert = Expert({line, circle});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(1), nullptr));
    KyrTrace::ClearSessionOutput();
    const Pass pass = Analyse(*expert);
    const std::vector<std::vector<int>> expected{{}, {0}};
    EXPECT_EQ(expected, Analyses());
    EXPECT_EQ(S_OK, pass.result);
    EXPECT_EQ(std::vector<int>{0}, pass.types);
    EXPECT_EQ(1, pass.preferred);
    EXPECT_EQ(1, expert->GetStatus());
    KyrAnnDescription kept;
    ASSERT_EQ(S_OK, expert->GetDescriptionOfPreferencial(kept));
    EXPECT_NEAR(30.0, kept.GetValue(), 1e-9);
    KyrAnnInfo info{};
    circle->GetInfo(info);
    EXPECT_EQ(1, info);
    line->GetInfo(info);
    EXPECT_EQ(2, info);
    EXPECT_TRUE(Checks().empty());

    // The modes are back along x: a second call analyses along x first again.
    KyrTrace::ClearSessionOutput();
    Analyse(*expert);
    ASSERT_FALSE(Analyses().empty());
    EXPECT_TRUE(Analyses().front().empty());
}

// The same pick beside a point, with the distance refused along both axes: the expert analyses along x, along y
// (which retries once more with the infos cleared), then along x with the infos cleared; nothing is kept, so
// every info is given back.
TEST_F(DecisionRetry, WhenNoRetryFindsATypeEveryInfoIsGivenBack) {
    KyrDimensionDefinition::SetAccepted(0, 1, 1, false);
    KyrDimensionDefinition::SetAccepted(0, 2, 2, false);
    KyrAnnSelection* point = Select(Point(20, 30), 2);
    KyrAnnSelection* circle = Select(Circle(), 1);
    auto expert = Expert({point, circle});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(1), nullptr));
    KyrTrace::ClearSessionOutput();
    const Pass pass = Analyse(*expert);
    const std::vector<std::vector<int>> expected{{0}, {0}, {0}, {0}};
    EXPECT_EQ(expected, Analyses());
    EXPECT_EQ(-1, pass.preferred);
    EXPECT_TRUE(pass.types.empty());
    EXPECT_EQ(0, expert->GetStatus()) << "no retry found a type";
    KyrAnnInfo info{};
    circle->GetInfo(info);
    EXPECT_EQ(1, info) << "given back";
    point->GetInfo(info);
    EXPECT_EQ(2, info) << "given back";
    KyrDimensionDefinition::Forget(0, 1, 1);
    KyrDimensionDefinition::Forget(0, 2, 2);
}

// A point beside a circle of radius 10 about the origin picked at its centre (info 1), measured along y. The
// distance from the point to the centre is the difference of their y: for the point (30, 0) it is 0, which no
// distance may be, so the first analysis proves nothing; the retry with the infos cleared measures to the circle
// itself, whose nearest extreme along y lies 10 from the point's level, and proves it: the call answers it, the
// status tells that a retry found it, and the cleared infos stay. For the point (30, 20) the first analysis
// proves the distance 20 to the centre at once.
TEST_F(DecisionRetry, ARetryThatFindsATypeAnswersItWithStatusOne) {
    struct Case {
        const char* what;
        double pointY;
        size_t analyses;
        double value;
        int status, circleInfo, pointInfo;
    } cases[] = {
        {"the centre level with the point is refused, the circle is found", 0.0, 2, 10.0, 1, 0, 0},
        {"the centre is taken at once", 20.0, 1, 20.0, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrAnnSelection* point = Select(Point(30, c.pointY), 2);
        KyrAnnSelection* circle = Select(Circle(), 1);
        auto expert = Expert({point, circle});
        ASSERT_TRUE(expert);
        ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(2), nullptr));
        KyrTrace::ClearSessionOutput();
        const Pass pass = Analyse(*expert);
        EXPECT_EQ(std::vector<std::vector<int>>(c.analyses, std::vector<int>{0}), Analyses());
        EXPECT_EQ(S_OK, pass.result);
        EXPECT_EQ(std::vector<int>{0}, pass.types);
        EXPECT_EQ(1, pass.preferred);
        EXPECT_EQ(c.status, expert->GetStatus());
        KyrAnnDescription kept;
        ASSERT_EQ(S_OK, expert->GetDescriptionOfPreferencial(kept));
        EXPECT_EQ(0, kept.GetMode());
        EXPECT_NEAR(c.value, kept.GetValue(), 1e-9);
        KyrAnnInfo info{};
        circle->GetInfo(info);
        EXPECT_EQ(c.circleInfo, info);
        point->GetInfo(info);
        EXPECT_EQ(c.pointInfo, info);
    }
}

// Without an info meaning the centre, nothing is retried.
TEST_F(DecisionRetry, NoRetryWithoutACentrePick) {
    auto expert = Expert({Select(HorizontalInfiniteLine(), 2), Select(Circle(), 2)});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(1), nullptr));
    KyrTrace::ClearSessionOutput();
    const Pass pass = Analyse(*expert);
    EXPECT_EQ(std::vector<std::vector<int>>{{}}, Analyses());
    EXPECT_EQ(-1, pass.preferred);
}

// A 3D element for which nothing proves feasible is formatted anew and analysed in a second pass.
TEST_F(DecisionRetry, A3DElementIsFormattedAnewForASecondPass) {
    KyrAnn3D2DSelection* seen = Seen(Point(3, 4), Point3D(3, 4, 0));
    auto expert = Expert({seen});
    ASSERT_TRUE(expert);
    KyrTrace::ClearSessionOutput();
    const Pass pass = Analyse(*expert);
    EXPECT_EQ(-1, pass.preferred);
    EXPECT_EQ(2u, Analyses().size()) << "the first pass and the second";
    std::vector<int> secondPasses;
    for (const auto& format : Formats(seen)) secondPasses.push_back(format.secondPass);
    EXPECT_EQ((std::vector<int>{0, 1}), secondPasses);

    // A second pass asked for by the caller does not retry.
    KyrTrace::ClearSessionOutput();
    Analyse(*expert, 1);
    EXPECT_EQ(1u, Analyses().size());
}

// The format option, once asked for, stays for every later format.
TEST_F(DecisionRetry, TheFormatOptionOnceSetStays) {
    KyrAnn3D2DSelection* seen = Seen(Point(3, 4), Point3D(3, 4, 0));
    auto expert = Expert({seen});
    ASSERT_TRUE(expert);
    Analyse(*expert, 1, 0);
    Analyse(*expert, 1, 1);
    Analyse(*expert, 1, 0);
    std::vector<int> options;
    for (const auto& format : Formats(seen)) options.push_back(format.formatOption);
    EXPECT_EQ((std::vector<int>{0, 1, 1}), options);
}
}  // namespace
