// Validation of the candidate types: the filter by dimension mode and type to check, the run of each candidate's
// expert, the preferred index after validation, and what is kept of the first feasible type.
#include <cmath>
#include <vector>

#include "DecisionExpertScene.h"
#include "DecisionExpertTrace.h"
#include "KyrDimensionDefinition.h"
#include "KyrDrwView.h"
#include "KyrMathConstants.h"
#include "KyrTrace.h"
#include "VelmoraScoped.h"

namespace {
class DecisionValidation : public DecisionExpertScene {
protected:
    void SetUp() override { KyrTrace::SetActive("Ann_DecisionExpert", 1); }
    void TearDown() override { KyrTrace::SetActive("Ann_DecisionExpert", 0); }

    // The candidates of the first case analysis of the last pass.
    static std::vector<int> FirstCandidates() {
        const auto analyses = TracedDecisionCandidates();
        return analyses.empty() ? std::vector<int>{} : analyses.front().types;
    }
    // The types of the list that the dimension mode admits (1, 3, 4: 0, 1, 4; 2: the driving types).
    static std::vector<int> Admitted(const std::vector<int>& types, int mode) {
        std::vector<int> admitted;
        for (int type : types) {
            bool in = true;
            if (mode == 1 || mode == 3 || mode == 4) in = type == 0 || type == 1 || type == 4;
            if (mode == 2) {
                in = false;
                for (int allowed : {0, 4, 7, 10, 11, 12, 25, 26}) in = in || type == allowed;
            }
            if (in) admitted.push_back(type);
        }
        return admitted;
    }
    std::vector<KyrAnnSelection*> ParallelLines() {
        return {Select(Segment(0, 0, 10, 0)), Select(Segment(0, 5, 10, 5))};
    }
    // A quarter arc of radius 10 about the origin.
    KyrAnnSelection* QuarterArc() {
        const KyrMathPoint2D pick(7.0710678118654755, 7.0710678118654755);
        return Select(Arc(KyrMathPoint2D(0, 0), 10.0, 0.0, KyrPIBY2), 2, &pick);
    }
};

TEST_F(DecisionValidation, TwoParallelLinesAreFilteredByTheDimensionMode) {
    for (int mode : {0, 2, 1}) {
        const std::vector<KyrAnnSelection*> lines = ParallelLines();
        auto expert = Expert(lines);
        ASSERT_TRUE(expert);
        expert->SetMode(KyrDrwDimMode(mode));
        KyrTrace::ClearSessionOutput();
        const Pass pass = Analyse(*expert);
        ASSERT_EQ((std::vector<int>{0, 11, 7, 26}), FirstCandidates()) << mode;
        const std::vector<int> expected = ProvedAmong(Admitted({0, 11, 7, 26}, mode), lines);
        ASSERT_FALSE(expected.empty()) << mode;
        if (mode == 1) {
            EXPECT_LT(expected.size(), ProvedAmong({0, 11, 7, 26}, lines).size()) << "the mode drops a feasible type";
        }
        EXPECT_EQ(expected, pass.types) << mode;
        // The case prefers the first; fewer feasible types than candidates prefer the first too.
        EXPECT_EQ(1, pass.preferred) << mode;
    }
}

TEST_F(DecisionValidation, ADimensionModeAboveSixKeepsNothing) {
    auto expert = Expert(ParallelLines());
    ASSERT_TRUE(expert);
    expert->SetMode(KyrDrwDimMode(7));
    const Pass pass = Analyse(*expert);
    EXPECT_FALSE(FirstCandidates().empty());
    EXPECT_TRUE(pass.types.empty());
    EXPECT_EQ(-1, pass.preferred);
    KyrAnnDescription description;
    EXPECT_EQ(E_FAIL, expert->GetDescriptionOfPreferencial(description));
}

// An arc in measuring mode 3 whose four candidates all prove feasible: the case's preferred index stands (2, the
// radius), while what is kept is the first type's, the diameter. The quarter arc of radius 10 about the origin is
// picked at 45 degrees, so the diameter runs through the centre from the far side to the pick's side and measures
// 20; the arc is selected as itself (info 2), so each record chooses no point of it (code 4, side 3) on the first
// cell.
TEST_F(DecisionValidation, AnArcWithAllCandidatesFeasibleKeepsTheRadiusPreferredAndTheDiametersDescription) {
    KyrAnnSelection* arc = QuarterArc();
    auto expert = Expert({arc});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(3), nullptr));
    const Pass pass = Analyse(*expert);
    ASSERT_EQ((std::vector<int>{9, 5, 4, 22}), FirstCandidates());
    ASSERT_EQ((std::vector<int>{9, 5, 4, 22}), ProvedAmong({9, 5, 4, 22}, {arc}));
    EXPECT_EQ(S_OK, pass.result);
    ASSERT_EQ((std::vector<int>{9, 5, 4, 22}), pass.types);
    ASSERT_EQ(2, pass.preferred);
    EXPECT_EQ(5, pass.types[pass.preferred - 1]) << "the radius is preferred";

    KyrAnnDescription kept;
    ASSERT_EQ(S_OK, expert->GetDescriptionOfPreferencial(kept));
    EXPECT_EQ(9, kept.GetMode());
    EXPECT_NEAR(20.0, kept.GetValue(), 1e-9);
    const double half = 5.0 * std::sqrt(2.0);
    EXPECT_NEAR(-half, kept.GetPoint(1).GetX(), 1e-9);
    EXPECT_NEAR(-half, kept.GetPoint(1).GetY(), 1e-9);
    EXPECT_NEAR(half, kept.GetPoint(2).GetX(), 1e-9);
    EXPECT_NEAR(half, kept.GetPoint(2).GetY(), 1e-9);

    KyrAnnAssociativity associativity;
    ASSERT_EQ(S_OK, expert->GetAssociativityOfPreferencial(associativity, 1));
    const int words[6] = {0, 4, 0, 0, 3, 1};
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(words[position - 1], associativity.GetInt(position)) << position;
    for (int index : {0, 2}) EXPECT_EQ(E_FAIL, expert->GetAssociativityOfPreferencial(associativity, index)) << index;
}

// Every candidate feasible: the case's preferred index stands (two secant lines along the view's x axis offer the
// distance, then the angle, preferred), and the distance's description is kept.
TEST_F(DecisionValidation, AllCandidatesFeasibleKeepTheCasesPreferredIndex) {
    const std::vector<KyrAnnSelection*> lines = {Select(Segment(0, 0, 40, 0)), Select(Segment(60, -10, 60, -50))};
    auto expert = Expert(lines);
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(1), nullptr));
    const Pass pass = Analyse(*expert);
    ASSERT_EQ((std::vector<int>{0, 4}), FirstCandidates());
    ASSERT_EQ((std::vector<int>{0, 4}), ProvedAmong({0, 4}, lines, 1));
    EXPECT_EQ((std::vector<int>{0, 4}), pass.types);
    EXPECT_EQ(2, pass.preferred);
    KyrAnnDescription kept, distance;
    ASSERT_EQ(S_OK, expert->GetDescriptionOfPreferencial(kept));
    ProvedRun(0, lines, 1)->GetDescription(distance);
    EXPECT_EQ(0, kept.GetMode());
    EXPECT_DOUBLE_EQ(distance.GetValue(), kept.GetValue());
}

TEST_F(DecisionValidation, TheTypeToCheckRestrictsValidationAndACurvilinearLengthAdmitsTheArcLength) {
    struct Case {
        int typeToCheck;
        std::vector<int> types;
        int preferred;
    } cases[] = {
        {3, {22}, 1}, {5, {5}, 1}, {14, {}, -2},  // no candidate of that type: none proves feasible
    };
    for (const Case& c : cases) {
        auto expert = Expert({QuarterArc()});
        ASSERT_TRUE(expert);
        expert->SetDimTypeToCheck(KyrDrwDimType(c.typeToCheck));
        const Pass pass = Analyse(*expert);
        EXPECT_EQ(c.types, pass.types) << c.typeToCheck;
        EXPECT_EQ(c.preferred, pass.preferred) << c.typeToCheck;
        KyrAnnDescription kept;
        EXPECT_EQ(c.types.empty() ? E_FAIL : S_OK, expert->GetDescriptionOfPreferencial(kept)) << c.typeToCheck;
        if (!c.types.empty()) {
            EXPECT_EQ(c.types.front(), kept.GetMode()) << c.typeToCheck;
        }
    }
}

// The angle's sector is complemented when the angle's own value exceeds pi. Two secant lines along the view's x
// axis keep the distance first (a value of 10 here), which must not decide the angle's sector: a right angle keeps
// its sector, a reflex one is complemented.
TEST_F(DecisionValidation, TheAngleSectorFollowsTheAnglesOwnValue) {
    for (const KyrAnn2DGeometry& second : {Segment(60, -10, 60, -50), Segment(60, 10, 60, 50)}) {
        const std::vector<KyrAnnSelection*> lines = {Select(Segment(0, 0, 40, 0)), Select(second)};
        auto expert = Expert(lines);
        ASSERT_TRUE(expert);
        ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(1), nullptr));
        const Pass pass = Analyse(*expert);
        ASSERT_EQ((std::vector<int>{0, 4}), pass.types);
        KyrAnnDescription kept;
        ASSERT_EQ(S_OK, expert->GetDescriptionOfPreferencial(kept));
        ASSERT_GT(kept.GetValue(), KyrPI) << "the kept distance exceeds pi";
        auto angle = ProvedRun(4, lines, 1);
        ASSERT_TRUE(angle);
        KyrAnnDescription measured;
        angle->GetDescription(measured);
        int expected = angle->GetComputedAngleSector();
        if (measured.GetValue() > KyrPI) expected = (expected + 4) % 8;
        EXPECT_EQ(expected, expert->GetAngleSector()) << measured.GetValue();
    }
}
}  // namespace

namespace {
class DecisionFilter : public DecisionValidation {};

// A dimension definition that refuses the modes drops its type before any run; a curvilinear or arc length along
// an axis of the view is checked as a true length in the view.
TEST_F(DecisionFilter, TheDefinitionOfEachTypeMustAcceptTheModes) {
    struct Case {
        const char* what;
        int measuringMode;
        int refusedType, refusedMeasuring, refusedRepresentation;
        bool dropped;
    } cases[] = {
        {"diameter refused in the view", 3, 9, 3, 3, true},
        {"diameter refused along x only", 3, 9, 1, 1, false},
        {"arc length along x is checked in the view", 1, 22, 3, 1, true},
        {"arc length refused along x is still offered", 1, 22, 1, 1, false},
    };
    for (const Case& c : cases) {
        KyrDimensionDefinition::SetAccepted(c.refusedType, c.refusedMeasuring, c.refusedRepresentation, false);
        KyrAnnSelection* arc = QuarterArc();
        auto expert = Expert({arc});
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(c.measuringMode), nullptr)) << c.what;
        KyrTrace::ClearSessionOutput();
        const Pass pass = Analyse(*expert);
        KyrDimensionDefinition::Forget(c.refusedType, c.refusedMeasuring, c.refusedRepresentation);
        std::vector<int> expected;
        for (int type : ProvedAmong(FirstCandidates(), {arc}, c.measuringMode))
            if (!(c.dropped && type == c.refusedType)) expected.push_back(type);
        ASSERT_FALSE(expected.empty()) << c.what;
        EXPECT_EQ(expected, pass.types) << c.what;
    }
}

// In true 3D, a view outside any sheet keeps only curvilinear and arc lengths.
TEST_F(DecisionFilter, TrueDimensionInAViewOutsideASheetKeepsOnlyLengthsAlongTheCurve) {
    for (int kind : {2, 3}) {
        KyrAnn3D2DSelection* arc =
            Seen(Arc(KyrMathPoint2D(0, 0), 10.0, 0.0, KyrPIBY2),
                 KyrAnn3DGeometry::Circle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 10.0, false, 0.0, KyrPIBY2));
        auto* view = dynamic_cast<KyrDrwView*>(drawing.view.get());
        ASSERT_TRUE(view);
        if (kind == 3)
            view->LeaveSheet();
        else
            view->ReturnToSheet();
        auto expert = Expert({arc});
        ASSERT_TRUE(expert);
        ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
        KyrTrace::ClearSessionOutput();
        const Pass pass = Analyse(*expert);
        std::vector<int> expected;
        for (int type : ProvedAmong(FirstCandidates(), {arc}, 5))
            if (kind != 3 || type == 3 || type == 22) expected.push_back(type);
        EXPECT_EQ(expected, pass.types) << kind;
        if (kind == 3) {
            EXPECT_EQ(std::vector<int>{22}, pass.types);
        }
    }
    dynamic_cast<KyrDrwView*>(drawing.view.get())->ReturnToSheet();
}
}  // namespace

namespace {
// The limiting points of a partial dimension go to every expert run: a length limited to a stretch of a segment
// measures the stretch. A null set of points keeps the points set before.
TEST_F(DecisionValidation, TheLimitingPointsGoToTheRuns) {
    const KyrMathPoint2D first(2, 0), second(7, 0), far(9, 0);
    KyrAnnLimitingPoints stretch(&first, nullptr, &second, nullptr);
    KyrAnnLimitingPoints longer(&first, nullptr, &far, nullptr);
    struct Case {
        const char* what;
        std::vector<KyrAnnLimitingPoints*> given;
        double length;
    } cases[] = {
        {"none", {}, 10.0},
        {"a stretch", {&stretch}, 5.0},
        {"a stretch, then null", {&stretch, nullptr}, 5.0},
        {"a longer stretch replacing it", {&stretch, &longer}, 7.0},
    };
    for (const Case& c : cases) {
        auto expert = Expert({Select(Segment(0, 0, 10, 0))});
        ASSERT_TRUE(expert) << c.what;
        expert->SetDimTypeToCheck(KyrDrwDimType(2));
        for (KyrAnnLimitingPoints* points : c.given) EXPECT_EQ(S_OK, expert->SetLimitingPoints(points)) << c.what;
        const Pass pass = Analyse(*expert);
        ASSERT_EQ(std::vector<int>{2}, pass.types) << c.what;
        KyrAnnDescription kept;
        ASSERT_EQ(S_OK, expert->GetDescriptionOfPreferencial(kept)) << c.what;
        EXPECT_NEAR(c.length, kept.GetValue(), 1e-9) << c.what;
    }
}
}  // namespace

namespace {
// A curve with no plane of its own, measured in true 3D under the switch, is measured in the view plane: its
// curvilinear length proves feasible there.
TEST_F(DecisionValidation, ACurveWithoutAPlaneUnderTheSwitchHasItsCurvilinearLengthInTheViewPlane) {
    ScopedEnv on("Kyr_TDE_LA");
    const KyrAnn2DGeometry curve(5, {KyrMathPoint2D(0, 0), KyrMathPoint2D(5, 5), KyrMathPoint2D(10, 0)});
    const KyrAnn3DGeometry skew = KyrAnn3DGeometry::Curve({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}, {10, 0, 5}});
    KyrAnn3D2DSelection* seen = Seen(curve, skew);
    auto expert = Expert({seen});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    KyrTrace::ClearSessionOutput();
    const Pass pass = Analyse(*expert);
    ASSERT_EQ((std::vector<int>{5, 3}), FirstCandidates());
    EXPECT_EQ(std::vector<int>{3}, pass.types);
    EXPECT_EQ(1, pass.preferred);
}
}  // namespace
