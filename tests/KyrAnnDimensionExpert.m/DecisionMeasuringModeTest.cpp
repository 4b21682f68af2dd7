// The measuring mode of the decision expert: modes along the view's axes, along a direction, and true 3D with its
// reference plane, seen through what the expert formats its 3D selections with.
#include "DecisionExpertScene.h"
#include "DecisionExpertTrace.h"
#include "KyrTrace.h"
#include "KyrAnnDirection.h"
#include "KyrDMGeometry2D.h"
#include "VelmoraScoped.h"

namespace {
class DecisionMeasuringMode : public DecisionExpertScene {
protected:
    // A 3D segment of the view plane along x, seen in the view.
    KyrAnn3D2DSelection* SeenSegment(double y = 0.0) {
        return Seen(Segment(0, y, 10, y), Segment3D(KyrMathPoint(0, y, 0), KyrMathPoint(10, y, 0)));
    }
    // The measuring mode the last format of the selection was asked with, and whether it had a plane.
    static KyrAnn3D2DSelection::FormatRequest LastFormat(const KyrAnnSelection* selection) {
        const auto formats = Formats(selection);
        return formats.empty() ? KyrAnn3D2DSelection::FormatRequest{} : formats.back();
    }
};

TEST_F(DecisionMeasuringMode, ModesAlongTheAxesOrInTheViewAreTakenAsGiven) {
    for (int mode : {1, 2, 3}) {
        KyrAnn3D2DSelection* seen = SeenSegment();
        auto expert = Expert({seen});
        ASSERT_TRUE(expert);
        EXPECT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(mode), nullptr)) << mode;
        Analyse(*expert, 1);
        const auto formats = Formats(seen);
        ASSERT_FALSE(formats.empty()) << mode;
        EXPECT_EQ(mode, formats.front().measuringMode) << mode;
        EXPECT_FALSE(formats.front().withPlane) << mode;
    }
}

TEST_F(DecisionMeasuringMode, AlongADirectionNeedsOneAndAnswersWhatTheDirectionGives) {
    KyrAnn3D2DSelection* seen = SeenSegment();
    auto expert = Expert({seen});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(2), nullptr));
    EXPECT_EQ(E_FAIL, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(4), nullptr));
    Analyse(*expert, 1);
    EXPECT_EQ(2, LastFormat(seen).measuringMode) << "unchanged by the refused mode";

    // A direction whose element gives none is answered as such; one that gives a direction sets mode 4.
    KyrBaseUnknown_var nothing = KyrAdopt(new KyrBaseUnknown);
    KyrAnnDirection none(nothing.get(), 0.0, 0, KyrAnnConfiguration::Default);
    EXPECT_EQ(E_FAIL, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(4), &none));
    auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<IDMCurve2D*>(new KyrDMLine2D(KyrMathPoint2D(0, 0), KyrMathPoint2D(0, 5)))));
    KyrAnnDirection along(line.get(), 0.0, 0, KyrAnnConfiguration::Default);
    EXPECT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(4), &along));
    Analyse(*expert, 1);
    EXPECT_EQ(4, LastFormat(seen).measuringMode);
}

TEST_F(DecisionMeasuringMode, TrueDimensionFindsThePlaneOfOneOrTwoElements) {
    KyrAnn3D2DSelection* first = SeenSegment();
    auto one = Expert({first});
    ASSERT_TRUE(one);
    EXPECT_EQ(S_OK, one->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    Analyse(*one);
    EXPECT_EQ(5, LastFormat(first).measuringMode);
    EXPECT_TRUE(LastFormat(first).withPlane);

    KyrAnn3D2DSelection* a = SeenSegment(0.0);
    KyrAnn3D2DSelection* b = SeenSegment(4.0);
    auto two = Expert({a, b});
    ASSERT_TRUE(two);
    EXPECT_EQ(S_OK, two->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    Analyse(*two);
    EXPECT_TRUE(LastFormat(a).withPlane);
    EXPECT_TRUE(LastFormat(b).withPlane);
}

TEST_F(DecisionMeasuringMode, TrueDimensionIsRefusedForThreeSelectionsOrElementsWithoutACommonPlane) {
    auto three = Expert({SeenSegment(0), SeenSegment(1), SeenSegment(2)});
    ASSERT_TRUE(three);
    EXPECT_EQ(E_FAIL, three->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));

    // Two skew segments share no plane.
    auto skew =
        Expert({SeenSegment(0), Seen(Segment(0, 0, 0, 10), Segment3D(KyrMathPoint(5, 0, 3), KyrMathPoint(5, 10, 3)))});
    ASSERT_TRUE(skew);
    EXPECT_EQ(E_FAIL, skew->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));

    // A segment along the view's normal has no plane of its own.
    KyrAnn3D2DSelection* upright = Seen(Point(0, 0), Segment3D(KyrMathPoint(0, 0, 0), KyrMathPoint(0, 0, 8)));
    auto alone = Expert({upright});
    ASSERT_TRUE(alone);
    EXPECT_EQ(E_FAIL, alone->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    EXPECT_EQ(E_FAIL, alone->SetMeasuringMode(KyrDrwDimMeasuringMode(6), nullptr));
    EXPECT_EQ(E_FAIL, alone->SetMeasuringMode(KyrDrwDimMeasuringMode(0), nullptr));
}

// Without a plane of its own, the switch lets a single element be measured in the view plane.
TEST_F(DecisionMeasuringMode, WithTheSwitchAnElementWithoutAPlaneIsMeasuredInTheViewPlane) {
    ScopedEnv on("Kyr_TDE_LA");
    KyrAnn3D2DSelection* upright = Seen(Point(0, 0), Segment3D(KyrMathPoint(0, 0, 0), KyrMathPoint(0, 0, 8)));
    auto alone = Expert({upright});
    ASSERT_TRUE(alone);
    EXPECT_EQ(S_OK, alone->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    Analyse(*alone);
    EXPECT_EQ(5, LastFormat(upright).measuringMode);
    EXPECT_TRUE(LastFormat(upright).withPlane);
}

// Every call deletes the plane: a refused mode after a true dimension leaves mode 5 without its plane, and the
// analysis then stops before computing anything.
TEST_F(DecisionMeasuringMode, ARefusedModeDeletesThePreviousPlane) {
    KyrAnn3D2DSelection* seen = SeenSegment();
    auto expert = Expert({seen});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    EXPECT_EQ(E_FAIL, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(7), nullptr));
    const size_t before = Formats(seen).size();
    const Pass pass = Analyse(*expert);
    EXPECT_EQ(E_FAIL, pass.result);
    EXPECT_EQ(before, Formats(seen).size()) << "nothing formatted";
}

// In measuring mode 5 every selection must be a 3D element: one taken as a 2D element stops the analysis before
// anything is computed, though the two share a plane.
TEST_F(DecisionMeasuringMode, TrueDimensionRefusesA2DElementInTheAnalysis) {
    KyrAnn3D2DSelection* seen = SeenSegment();
    KyrAnn3D2DSelection* flat = SeenSegment(3.0);
    flat->SetType(0);
    auto expert = Expert({seen, flat});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    const Pass pass = Analyse(*expert);
    EXPECT_EQ(E_FAIL, pass.result);
    EXPECT_EQ(-1, pass.preferred);
    EXPECT_TRUE(Formats(seen).empty());
    int second = 0;
    seen->GetSecondInfo(second);
    EXPECT_EQ(0, second) << "no data computed";

    flat->SetType(1);
    auto both = Expert({seen, flat});
    ASSERT_EQ(S_OK, both->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    Analyse(*both);
    EXPECT_EQ(1u, Formats(seen).size()) << "both 3D: the data are computed in the plane";
}
// In true 3D each element of a pair must lie in the measuring plane brought into its own space: an element whose
// view is placed off the plane is outside it.
TEST_F(DecisionMeasuringMode, TrueDimensionRefusesAnElementOutsideTheMeasuringPlane) {
    ScopedTrace on("Ann_DecisionExpert");
    struct Case {
        const char* what;
        double shift;
        int status;
        size_t analyses;
    } cases[] = {
        {"in the plane", 0.0, 0, 1},
        {"placed off the plane", 5.0, -1, 0},
    };
    for (const Case& c : cases) {
        KyrAnn3D2DSelection* a = SeenSegment(0.0);
        KyrAnn3D2DSelection* b = SeenSegment(4.0);
        if (c.shift != 0.0) b->SetAlignedTransfo(KyrMathTransformation::Translation(KyrMathVector(0, 0, c.shift)));
        auto expert = Expert({a, b});
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr)) << c.what;
        KyrTrace::ClearSessionOutput();
        const Pass pass = Analyse(*expert);
        EXPECT_EQ(c.status, expert->GetStatus()) << c.what;
        // Only a pass that goes on reaches the case analysis.
        EXPECT_EQ(c.analyses, TracedDecisionCandidates().size()) << c.what;
        if (c.status < 0) {
            EXPECT_EQ(E_FAIL, pass.result) << c.what;
        }
    }
}

TEST_F(DecisionMeasuringMode, TrueDimensionRefusesASelectionSeenInASection) {
    KyrAnn3D2DSelection* seen = SeenSegment();
    KyrISpecObject_var profile = drawing.MakeFeature("KyrTestProfile", nullptr, false);
    ASSERT_TRUE(profile);
    seen->SetCuttingProfile(profile.get(), 1);
    auto expert = Expert({seen});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    const Pass pass = Analyse(*expert);
    EXPECT_EQ(E_FAIL, pass.result);
    EXPECT_EQ(0, expert->GetStatus());
}
}  // namespace
