// The measuring mode of the decision expert: modes along the view's axes, along a direction, and true 3D with its
// reference plane, seen through what the expert formats its 3D selections with.
#include <cmath>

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

// Two segments seen from 3D, from (0, 0, 0) to (0, 10, 0) and from (10, 0, 10) to (10, 10, 10): true 3D
// measures them in their common plane z = x, of normal (-1, 0, 1) / sqrt 2 (the one facing the view, +z) and
// origin the first end. The selections' data are computed in that plane: the first end lies at its origin, every
// distance between the four ends is kept (the plane holds them all), and the turn from the first segment to the
// second's start keeps its sense about the normal: ((0, 10, 0) x (10, 0, 10)) . n = -200 / sqrt 2.
TEST_F(DecisionMeasuringMode, TrueDimensionOfTwoElementsComputesTheirDataInTheirCommonPlane) {
    const KyrMathPoint ends[4] = {KyrMathPoint(0, 0, 0), KyrMathPoint(0, 10, 0), KyrMathPoint(10, 0, 10),
                                  KyrMathPoint(10, 10, 10)};
    KyrAnn3D2DSelection* a = Seen(Segment(0, 0, 0, 10), Segment3D(ends[0], ends[1]));
    KyrAnn3D2DSelection* b = Seen(Segment(10, 0, 10, 10), Segment3D(ends[2], ends[3]));
    auto expert = Expert({a, b});
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetMeasuringMode(KyrDrwDimMeasuringMode(5), nullptr));
    Analyse(*expert);
    ASSERT_TRUE(LastFormat(a).withPlane);
    ASSERT_TRUE(LastFormat(b).withPlane);

    KyrAnn2DGeometry first, second;
    ASSERT_EQ(S_OK, a->Get2DGeometry(first, 0));
    ASSERT_EQ(S_OK, b->Get2DGeometry(second, 0));
    ASSERT_EQ(2u, first.GetPoints().size());
    ASSERT_EQ(2u, second.GetPoints().size());
    const KyrMathPoint2D seen[4] = {first.GetPoints()[0], first.GetPoints()[1], second.GetPoints()[0],
                                    second.GetPoints()[1]};
    EXPECT_NEAR(0.0, seen[0].GetX(), 1e-9);
    EXPECT_NEAR(0.0, seen[0].GetY(), 1e-9);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NEAR(ends[i].DistanceTo(ends[j]), seen[i].DistanceTo(seen[j]), 1e-9) << i << " " << j;
    const KyrMathVector2D along = seen[1] - seen[0], across = seen[2] - seen[0];
    EXPECT_NEAR(-200.0 / std::sqrt(2.0), along.GetX() * across.GetY() - along.GetY() * across.GetX(), 1e-9);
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
