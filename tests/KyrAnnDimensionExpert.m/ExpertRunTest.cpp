// The expert's run: its fixed order of steps, the step rules (a negative status ends the run, except the direct
// generation whose success skips the operator path), host errors passed on with no compatibility context left
// open, and the checks around it (view planes, zero lengths, bounds).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnParent.h"
#include "KyrAnnExpert.h"
#include "KyrError.h"
#include "RecordingExpert.h"
#include "VelmoraTest.h"

using expert::Act;
using expert::RecordingExpert;

namespace {
const std::vector<std::string> kAllSteps = {
    "CheckLocalRules",   "Generate3D2DPerfoMode", "DispatchOperator3D2D", "Generate3D",  "Generate2D",
    "CheckLocal2DRules", "Compute2DPoints",       "ApplyGraphics",        "ComputeValue"};

std::vector<std::string> StepsUpTo(const std::string& last) {
    std::vector<std::string> steps;
    for (const std::string& step : kAllSteps) {
        steps.push_back(step);
        if (step == last) break;
    }
    return steps;
}

class ExpertRunTest : public VelmoraTest {
protected:
    ExpertRunTest() {
        for (auto& selection : selections) selection.Set2DGeometry(Segment(0.0, 0.0, 10.0, 0.0));
        for (int i = 0; i < 3; ++i) annotables[i] = &selections[i];
    }
    static KyrAnn2DGeometry Segment(double x1, double y1, double x2, double y2) {
        return KyrAnn2DGeometry(2, {KyrMathPoint2D(x1, y1), KyrMathPoint2D(x2, y2)});
    }
    KyrAnn3D2DSelection selections[3];
    KyrAnnAnnotable* annotables[3];
};

TEST_F(ExpertRunTest, StepsRunInTheirOrderAndANegativeStatusEndsTheRun) {
    {
        RecordingExpert expert(0, 2, annotables);
        EXPECT_EQ(1, expert.Run());
        EXPECT_EQ(kAllSteps, expert.steps);
        EXPECT_DOUBLE_EQ(10.0, [&] {
            KyrAnnDescription description;
            expert.GetDescription(description);
            return description.GetValue();
        }());
    }
    for (const std::string& failing : kAllSteps) {
        if (failing == "Generate3D2DPerfoMode") continue;
        for (HRESULT status : {E_FAIL, E_UNEXPECTED, E_NOTIMPL}) {
            RecordingExpert expert(0, 2, annotables);
            expert.chosen = failing;
            expert.status = status;
            EXPECT_EQ(0, expert.Run()) << failing;
            EXPECT_EQ(StepsUpTo(failing), expert.steps) << failing;
        }
        // A positive status is no failure.
        RecordingExpert expert(0, 2, annotables);
        expert.chosen = failing;
        expert.status = S_FALSE;
        EXPECT_EQ(1, expert.Run()) << failing;
        EXPECT_EQ(kAllSteps, expert.steps) << failing;
    }
}

TEST_F(ExpertRunTest, DirectGenerationSkipsTheOperatorPathOnlyWhenItSucceeds) {
    RecordingExpert direct(0, 2, annotables);
    direct.directSucceeds = true;
    EXPECT_EQ(1, direct.Run());
    EXPECT_EQ((std::vector<std::string>{"CheckLocalRules", "Generate3D2DPerfoMode", "CheckLocal2DRules",
                                        "Compute2DPoints", "ApplyGraphics", "ComputeValue"}),
              direct.steps);

    RecordingExpert declined(0, 2, annotables);
    EXPECT_EQ(1, declined.Run());
    EXPECT_EQ(kAllSteps, declined.steps);
}

TEST_F(ExpertRunTest, HostErrorOfAStepReachesTheCallerWithNoContextLeftOpen) {
    for (const std::string& raising : kAllSteps) {
        RecordingExpert expert(0, 2, annotables);
        expert.chosen = raising;
        expert.act = Act::Raise;
        ASSERT_EQ(0, GkxTkCompatCtx::GetOpenCount());
        KyrError* caught = nullptr;
        try {
            expert.Run();
        } catch (KyrError* error) {
            caught = error;
        }
        ASSERT_NE(nullptr, caught) << raising;
        EXPECT_EQ("raised by the step", caught->GetMessage()) << raising;
        caught->Release();
        EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount()) << raising;
        EXPECT_EQ(StepsUpTo(raising), expert.steps) << raising;
        // Every step ran inside the run's one context.
        EXPECT_EQ(std::vector<int>(expert.steps.size(), 1), expert.openContexts) << raising;
    }
}

TEST_F(ExpertRunTest, SelectionsOfViewsWhosePlanesDifferFailTheRuleCheck) {
    const KyrMathPoint o(0, 0, 0);
    const KyrMathVector x(1, 0, 0), y(0, 1, 0);
    struct Case {
        const char* what;
        KyrMathPlane second;
        int run;
    };
    const Case cases[] = {
        {"the same plane", KyrMathPlane(o, x, y), 1},
        {"within the length tolerance", KyrMathPlane(KyrMathPoint(0.0005, 0, 0), x, y), 1},
        {"origin moved", KyrMathPlane(KyrMathPoint(0.01, 0, 0), x, y), 0},
        {"first direction opposite", KyrMathPlane(o, KyrMathVector(-1, 0, 0), y), 0},
        {"second direction opposite", KyrMathPlane(o, x, KyrMathVector(0, -1, 0)), 0},
        {"turned in its plane", KyrMathPlane(o, y, KyrMathVector(-1, 0, 0)), 0},
    };
    for (const Case& c : cases) {
        selections[1].SetViewPlane(c.second);
        RecordingExpert expert(0, 2, annotables);
        EXPECT_EQ(c.run, expert.Run()) << c.what;
        EXPECT_EQ(c.run ? kAllSteps : std::vector<std::string>{}, expert.steps) << c.what;
    }
}

TEST_F(ExpertRunTest, RuleCheckAndTwoDGenerationRefuseMissingSelections) {
    ClearChecks();
    RecordingExpert none(0, 0, nullptr);
    EXPECT_EQ(0, none.Run());
    EXPECT_TRUE(none.steps.empty());
    EXPECT_TRUE(Checks().empty());

    KyrAnnAnnotable* firstMissing[2] = {nullptr, &selections[1]};
    RecordingExpert missing(0, 2, firstMissing);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("ON POINTER ", Checks()[0].kind);
    EXPECT_EQ(0, missing.Run());
    EXPECT_TRUE(missing.steps.empty());

    // A selection without 2D geometry fails the 2D generation.
    selections[1].Set2DGeometry(KyrAnn2DGeometry());
    RecordingExpert noGeometry(0, 2, annotables);
    EXPECT_EQ(0, noGeometry.Run());
    EXPECT_EQ(StepsUpTo("Generate2D"), noGeometry.steps);
}

TEST_F(ExpertRunTest, LinesShorterThanTheLengthToleranceFailTheTwoDRules) {
    struct Case {
        double length;
        int run;
    };
    for (const Case& c : {Case{0.0, 0}, Case{0.0009, 0}, Case{0.0011, 1}, Case{5.0, 1}}) {
        selections[0].Set2DGeometry(Segment(1.0, 1.0, 1.0 + c.length, 1.0));
        RecordingExpert expert(0, 2, annotables);
        EXPECT_EQ(c.run, expert.Run()) << c.length;
        EXPECT_EQ(c.run ? kAllSteps : StepsUpTo("CheckLocal2DRules"), expert.steps) << c.length;
    }
}

// Zero-length dimensions by type, configuration and constraint mode.
TEST_F(ExpertRunTest, ZeroLengthsPassOnlyWhereTheTypeOrModeAllowsThem) {
    const KyrAnnConfiguration nullAllowed(KyrAnnConfiguration::GetCurrentAnnVersion(), 0, 1.0, 1);
    struct Case {
        int type;
        bool nullDimensions;
        bool constrained;
        int run;
    };
    const Case cases[] = {
        {0, false, false, 0}, {0, true, false, 1},   {0, false, true, 1},  {2, false, false, 0},
        {2, true, false, 0},  {2, false, true, 0},   {4, false, false, 0}, {4, false, true, 1},
        {3, false, false, 1}, {22, false, false, 1}, {5, false, true, 0},  {9, true, false, 0},
    };
    for (const Case& c : cases) {
        RecordingExpert expert(c.type, 1, annotables, c.nullDimensions ? nullAllowed : KyrAnnConfiguration::Default);
        if (c.constrained) expert.SetCstMode(KyrCstVal_Mode_Constrained);
        expert.p2 = expert.p1;
        expert.ownValue = c.type == 4 || c.type == 3 || c.type == 22;
        EXPECT_EQ(c.run, expert.Run()) << "type " << c.type << " null " << c.nullDimensions << " cst " << c.constrained;
        EXPECT_EQ(c.run ? kAllSteps : StepsUpTo("ApplyGraphics"), expert.steps) << "type " << c.type;
    }
}

TEST_F(ExpertRunTest, EndsBeyondTheCoordinateBoundOrNotFiniteAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        KyrMathPoint2D p1, p2;
        int run;
    };
    const Case cases[] = {
        {"at the bound", {-1.0e6, 0.0}, {1.0e6, 0.0}, 1}, {"beyond the bound", {0.0, 0.0}, {1.0e6 + 1.0, 0.0}, 0},
        {"NaN in x of P1", {nan, 0.0}, {10.0, 0.0}, 0},   {"NaN in y of P2", {0.0, 0.0}, {10.0, nan}, 0},
        {"infinite", {0.0, 0.0}, {inf, 0.0}, 0},
    };
    for (const Case& c : cases) {
        RecordingExpert expert(0, 2, annotables);
        expert.p1 = c.p1;
        expert.p2 = c.p2;
        EXPECT_EQ(c.run, expert.Run()) << c.what;
        EXPECT_EQ(c.run ? kAllSteps : StepsUpTo("ApplyGraphics"), expert.steps) << c.what;
    }
}
// A host error raised by the host itself while a step sees a parent's 3D geometry reaches the caller the same way.
TEST_F(ExpertRunTest, HostErrorOfTheHostsGeometryReachesTheCaller) {
    KyrBaseUnknown_var element = KyrAdopt(new KyrBaseUnknown());
    KyrAnn3DGeometry raising(2, {KyrMathPoint(0, 0, 0), KyrMathPoint(10, 0, 0)});
    raising.SetRaisesErrors(true);
    KyrAnnAnnotable::ScriptGeometry(element.get(), Segment(0, 0, 10, 0), raising);
    KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), element.get());
    KyrAnnAnnotable* given[1] = {&parent};
    RecordingExpert expert(2, 1, given);
    // Limiting points turn the direct generation down, so the parent is seen through its operator.
    const KyrMathPoint2D limit(2.0, 0.0);
    const KyrAnnLimitingPoints limits(&limit, nullptr, nullptr, nullptr);
    expert.SetLimitingPoints(&limits);
    bool raised = false;
    try {
        expert.Run();
    } catch (KyrError* error) {
        raised = true;
        error->Release();
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
    EXPECT_EQ(StepsUpTo("Generate3D"), expert.steps);
}
}  // namespace
