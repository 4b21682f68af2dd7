// The expert's run: its fixed order of steps, the step rules (a negative status ends the run, except the direct
// generation whose success skips the operator path), host errors passed on with no compatibility context left
// open, and the checks around it (view planes, zero lengths, bounds).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnExpert.h"
#include "KyrError.h"
#include "VelmoraTest.h"

namespace {
// What a step of the recording expert does when it is the chosen one.
enum class Act { Answer, Raise };

// An expert recording the virtual steps it is run through; the chosen step answers the chosen status or raises a
// host error. Every other step answers S_OK, except the direct generation, which declines unless told to succeed.
class RecordingExpert : public KyrAnnExpert {
public:
    RecordingExpert(int type, int count, KyrAnnAnnotable** annotables,
                    const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default)
        : KyrAnnExpert(KyrMathPlane(), count, annotables, KyrMathPoint2D(0.0, 0.0), AnnPositioningMode(0),
                       configuration) {
        // The mode is written after the base constructor has returned, so the base takes in the
        // annotables before the type is set.
        _description.SetMode(type);
    }

    std::vector<std::string> steps;
    // Runs parallel to steps: entry i is the number of open compatibility contexts at the moment
    // steps[i] was recorded.
    std::vector<int> openContexts;
    std::string chosen;
    Act act = Act::Answer;
    // Counts only for the chosen step and only with Act::Answer. Act::Raise throws before it is
    // read.
    HRESULT status = E_FAIL;
    bool directSucceeds = false;
    // The value step answers for itself instead of the base's (types whose value the base does not know).
    bool ownValue = false;
    // The ends of the dimension line and the anchors the point step writes.
    KyrMathPoint2D p1{0.0, 0.0}, p2{10.0, 0.0}, p4{0.0, 0.0}, p5{10.0, 0.0};

    const KyrAnn2DGeometry& Geometry2D(int i) const { return _geometries2D[i]; }
    const KyrMathPlane& WorkingPlane() const { return _workingPlane; }
    int MeasuringMode() const { return _measuringMode; }
    int RepresentationMode() const { return _representationMode; }

protected:
    // The name is recorded before the step answers or raises, so a failing step is itself the last
    // entry of the list. A chosen step ignores otherwise, hence choosing Generate3D2DPerfoMode
    // overrides directSucceeds.
    HRESULT Step(const char* name, HRESULT otherwise = S_OK) {
        steps.push_back(name);
        openContexts.push_back(GkxTkCompatCtx::GetOpenCount());
        if (chosen != name) return otherwise;
        // The error is thrown as a pointer, so a test has to catch KyrError* and release it.
        if (act == Act::Raise) KyrError::ThrowSmartPtr(new KyrError("raised by the step"));
        return status;
    }
    HRESULT CheckLocalRules() override { return Step("CheckLocalRules"); }
    HRESULT Generate3D2DPerfoMode() override {
        return Step("Generate3D2DPerfoMode", directSucceeds ? S_OK : E_FAIL);
    }
    // The override records first and then hands over to the base, so the real dispatch runs unless
    // the chosen status is negative. Generate2D, CheckLocal2DRules and ComputeValue follow the
    // same pattern, while the remaining overrides never reach the base.
    HRESULT DispatchOperator3D2D() override {
        const HRESULT hr = Step("DispatchOperator3D2D");
        return FAILED(hr) ? hr : KyrAnnExpert::DispatchOperator3D2D();
    }
    HRESULT Generate3D() override { return Step("Generate3D"); }
    HRESULT Generate2D() override {
        const HRESULT hr = Step("Generate2D");
        return FAILED(hr) ? hr : KyrAnnExpert::Generate2D();
    }
    HRESULT CheckLocal2DRules() override {
        const HRESULT hr = Step("CheckLocal2DRules");
        return FAILED(hr) ? hr : KyrAnnExpert::CheckLocal2DRules();
    }
    // The points are written before the step is recorded, so the description holds them even when
    // this step fails or raises. Points 1 and 2 are the ends of the line, 4 and 5 the anchors.
    HRESULT Compute2DPoints() override {
        _description.SetPoint(1, p1);
        _description.SetPoint(2, p2);
        _description.SetPoint(4, p4);
        _description.SetPoint(5, p5);
        return Step("Compute2DPoints");
    }
    HRESULT ApplyGraphics() override { return Step("ApplyGraphics"); }
    // With ownValue the recorded status is the whole answer and no value is stored here. A failed
    // status also keeps the base from being called.
    HRESULT ComputeValue() override {
        const HRESULT hr = Step("ComputeValue");
        return FAILED(hr) || ownValue ? hr : KyrAnnExpert::ComputeValue();
    }
};

// Both the expected order and the source of the names put into chosen. Each string must equal the
// one its override passes to Step, otherwise that step is never chosen and the loops over this
// list test nothing for it.
const std::vector<std::string> kAllSteps = {"CheckLocalRules",   "Generate3D2DPerfoMode", "DispatchOperator3D2D",
                                            "Generate3D",        "Generate2D",            "CheckLocal2DRules",
                                            "Compute2DPoints",   "ApplyGraphics",         "ComputeValue"};

// The prefix includes last itself: "Generate3D" gives the first four names. A name that is not in
// the list gives all nine, since the loop then never breaks.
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
        // These are raw pointers into the fixture's own array, valid as long as the fixture lives.
        // The experts are locals of the test bodies and are gone before it.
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
        // The line runs from (0, 0) to (10, 0) and the anchors lie at the same two points, so line
        // length and anchor distance are both 10.
        EXPECT_DOUBLE_EQ(10.0, [&] {
            KyrAnnDescription description;
            expert.GetDescription(description);
            return description.GetValue();
        }());
    }
    for (const std::string& failing : kAllSteps) {
        // Left out because a negative status here does not end the run: it goes on along the
        // operator path.
        if (failing == "Generate3D2DPerfoMode") continue;
        // Three different negative codes, so that a run reacting to E_FAIL alone would be noticed.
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
        // S_FALSE is 1, which FAILED does not count as a failure. In the overrides that go on to
        // the base it merely lets the base be called, and the base's status is then what the run
        // sees.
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
    // Unlike the test of negative statuses, this loop includes the direct generation: an error
    // raised there is no mere refusal and must not lead on to the operator path.
    for (const std::string& raising : kAllSteps) {
        RecordingExpert expert(0, 2, annotables);
        expert.chosen = raising;
        expert.act = Act::Raise;
        // The count is shared by all experts, so a context still open from an earlier pass would
        // falsify the comparisons with 0 and 1 below.
        ASSERT_EQ(0, GkxTkCompatCtx::GetOpenCount());
        KyrError* caught = nullptr;
        try {
            expert.Run();
        } catch (KyrError* error) {
            caught = error;
        }
        // Stops the test when nothing was thrown, since the next lines dereference the pointer.
        ASSERT_NE(nullptr, caught) << raising;
        EXPECT_EQ("raised by the step", caught->GetMessage()) << raising;
        // Released once, after the message has been read.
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
    // The turned case keeps the normal, as y cross -x is still z, and is refused all the same:
    // comparing normals would not be enough. For the origin, a shift of 0.0005 passes and one of
    // 0.01 does not.
    const Case cases[] = {
        {"the same plane", KyrMathPlane(o, x, y), 1},
        {"within the length tolerance", KyrMathPlane(KyrMathPoint(0.0005, 0, 0), x, y), 1},
        {"origin moved", KyrMathPlane(KyrMathPoint(0.01, 0, 0), x, y), 0},
        {"first direction opposite", KyrMathPlane(o, KyrMathVector(-1, 0, 0), y), 0},
        {"second direction opposite", KyrMathPlane(o, x, KyrMathVector(0, -1, 0)), 0},
        {"turned in its plane", KyrMathPlane(o, y, KyrMathVector(-1, 0, 0)), 0},
    };
    for (const Case& c : cases) {
        // The first selection keeps its default view plane. The second must be set before the
        // expert is made, because the expert works on its own copies of the selections.
        selections[1].SetViewPlane(c.second);
        RecordingExpert expert(0, 2, annotables);
        EXPECT_EQ(c.run, expert.Run()) << c.what;
        // A refusal leaves the list empty, which shows that the planes are compared before
        // CheckLocalRules is called.
        EXPECT_EQ(c.run ? kAllSteps : std::vector<std::string>{}, expert.steps) << c.what;
    }
}

TEST_F(ExpertRunTest, RuleCheckAndTwoDGenerationRefuseMissingSelections) {
    // Empties the reports, so that those read below come from the experts made in this test.
    ClearChecks();
    RecordingExpert none(0, 0, nullptr);
    EXPECT_EQ(0, none.Run());
    EXPECT_TRUE(none.steps.empty());
    EXPECT_TRUE(Checks().empty());

    KyrAnnAnnotable* firstMissing[2] = {nullptr, &selections[1]};
    // The null entry is reported while the expert is being constructed; the report is expected
    // before Run is called.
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
    // The two middle lengths enclose the limit: 0.0009 is refused and 0.0011 passes. The points
    // written by the recording expert stay 10 apart, so the outcome depends on the selected
    // segment alone.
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
    // Type 0 passes with either the configuration or the constrained mode, type 4 with the
    // constrained mode, and types 3 and 22 with neither. Type 2 is refused in all three
    // combinations, type 5 even when constrained and type 9 even with the configuration.
    const Case cases[] = {
        {0, false, false, 0}, {0, true, false, 1},  {0, false, true, 1}, {2, false, false, 0},
        {2, true, false, 0},  {2, false, true, 0},  {4, false, false, 0}, {4, false, true, 1},
        {3, false, false, 1}, {22, false, false, 1}, {5, false, true, 0}, {9, true, false, 0},
    };
    for (const Case& c : cases) {
        RecordingExpert expert(c.type, 1, annotables,
                               c.nullDimensions ? nullAllowed : KyrAnnConfiguration::Default);
        if (c.constrained) expert.SetCstMode(KyrCstVal_Mode_Constrained);
        // Only the dimension line collapses to a point; the anchors stay 10 apart.
        expert.p2 = expert.p1;
        // Without this the accepted rows of these types would end with 0 in the value step, hiding
        // the result of the length check.
        expert.ownValue = c.type == 4 || c.type == 3 || c.type == 22;
        EXPECT_EQ(c.run, expert.Run()) << "type " << c.type << " null " << c.nullDimensions << " cst "
                                       << c.constrained;
        // A refused length shows as a list ending at ApplyGraphics: the check comes after the
        // graphics and before the value.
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
    // The bound is inclusive and applies to coordinates, not to the length: ends at -1.0e6 and
    // 1.0e6 pass although they are 2.0e6 apart. NaN needs rows of its own because every ordered
    // comparison with it is false, so a plain test for "greater than the bound" would let it
    // through.
    const Case cases[] = {
        {"at the bound", {-1.0e6, 0.0}, {1.0e6, 0.0}, 1},
        {"beyond the bound", {0.0, 0.0}, {1.0e6 + 1.0, 0.0}, 0},
        {"NaN in x of P1", {nan, 0.0}, {10.0, 0.0}, 0},
        {"NaN in y of P2", {0.0, 0.0}, {10.0, nan}, 0},
        {"infinite", {0.0, 0.0}, {inf, 0.0}, 0},
    };
    for (const Case& c : cases) {
        RecordingExpert expert(0, 2, annotables);
        // Only the ends of the line change. The anchors keep their finite defaults, so they cannot
        // be what causes a refusal.
        expert.p1 = c.p1;
        expert.p2 = c.p2;
        EXPECT_EQ(c.run, expert.Run()) << c.what;
        EXPECT_EQ(c.run ? kAllSteps : StepsUpTo("ApplyGraphics"), expert.steps) << c.what;
    }
}
}  // namespace
