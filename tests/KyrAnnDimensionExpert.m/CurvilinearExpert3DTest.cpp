// Partial curvilinear and arc lengths measured in true 3D: an arc of radius 10 in a plane at 60 degrees to the view
// relimited between two limiting points or from one to the end nearer the pick, a closed circle picked at its end,
// and the refused relimitations that leave the operator's geometry as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "ExpertScene.h"
#include "KyrAnn3DElement.h"
#include "KyrAnnExpCurvilinear.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrGkxObject.h"
#include "KyrMathConstants.h"
#include "KyrMathTransformation.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpCurvilinear";

// The plane of the curves: through the origin, spanned by x and by y turned 60 degrees out of the XY view.
const double kCos = std::cos(KyrPI / 3.0), kSin = std::sin(KyrPI / 3.0);
const KyrMathVector kE1(1, 0, 0), kE2(0, kCos, kSin);
const KyrMathVector kNormal = kE1.Cross(kE2);

// The point of the circle of radius 10 about the origin at the angle, in space and as the XY view shows it.
KyrMathPoint On(double angle) {
    return KyrMathPoint() + kE1 * (10.0 * std::cos(angle)) + kE2 * (10.0 * std::sin(angle));
}
KyrMathPoint2D Seen(double angle) {
    const KyrMathPoint point = On(angle);
    return KyrMathPoint2D(point.GetX(), point.GetY());
}

// The expert with its steps callable one by one.
class CurvilinearProbe : public KyrAnnExpCurvilinear {
public:
    using KyrAnnExpCurvilinear::KyrAnnExpCurvilinear;
    void SetMeasuring(int mode) { _measuringMode = mode; }
    void MakeOperator() {
        _operators[0] = std::make_unique<KyrAnnOperator3D2D>(_workingPlane, *_annotables[0], _configuration);
    }
    HRESULT Generate3DStep() { return Generate3D(); }
    KyrAnnOperator3D2D* Operator() const { return _operators[0].get(); }
    const KyrAnn3DGeometry& Geometry3D() const { return _geometries3D[0]; }
};

class CurvilinearExpert3D : public ExpertScene {
protected:
    // A selection of a wire of the 3D geometry, picked in the view at the point.
    KyrAnnAnnotable* Wire(const KyrAnn3DGeometry& geometry, const KyrMathPoint2D& pick) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnn3DElement::Script(element.get(), KyrAnn3DElement::Wire(geometry));
        return Select(element.get(), pick);
    }
    // The limiting points at the angles on the circle (their 2D points as the view shows them).
    static KyrAnnLimitingPoints Limits(const std::vector<KyrMathPoint>& points) {
        const KyrMathPoint2D first(points[0].GetX(), points[0].GetY());
        const bool two = points.size() > 1;
        const KyrMathPoint2D second = two ? KyrMathPoint2D(points[1].GetX(), points[1].GetY()) : first;
        return KyrAnnLimitingPoints(&first, &points[0], two ? &second : nullptr, two ? &points[1] : nullptr);
    }
    // The expert of the type run in true 3D on the selection with the limits: its description, or none.
    std::optional<KyrAnnDescription> Run(int type, KyrAnnAnnotable* annotable, const KyrAnnLimitingPoints& limits,
                                         KyrAnnAssociativity* record = nullptr) {
        std::unique_ptr<KyrAnnExpert> expert = Make(type, {annotable}, KyrMathPoint2D(0, 30));
        if (!expert) return std::nullopt;
        expert->SetLimitingPoints(&limits);
        if (FAILED(expert->SetLineDirection(5, 3, nullptr, nullptr))) return std::nullopt;
        if (expert->Run() != 1) return std::nullopt;
        if (record) expert->GetAssociativity(1, *record);
        return DescriptionOf(*expert);
    }
};

// An arc of radius 10 from 0 to pi in the slanted plane: between two limiting points, and from one limiting point
// to the end nearer the pick, for a curvilinear and an arc length. The values are true arc lengths.
TEST_F(CurvilinearExpert3D, APartialLengthOnASlantedArcIsItsTrueArcLength) {
    const double pi = KyrPI;
    const KyrAnn3DGeometry arc = KyrAnn3DGeometry::Circle(KyrMathPoint(), kNormal, kE1, 10.0, false, 0.0, pi);
    struct Case {
        const char* what;
        KyrMathPoint2D pick;
        std::vector<KyrMathPoint> limits;
        double value;
        int code;  // the point code recorded, -1 when not looked at
    };
    const Case cases[] = {
        {"between two limiting points", Seen(0.9 * pi), {On(pi / 6), On(2 * pi / 3)}, 10.0 * pi / 2, -1},
        {"between two limiting points given the other way",
         Seen(0.1 * pi),
         {On(2 * pi / 3), On(pi / 6)},
         10.0 * pi / 2,
         -1},
        {"to the end nearer the pick", Seen(0.95 * pi), {On(pi / 3)}, 10.0 * 2 * pi / 3, 1},
        {"to the start nearer the pick", Seen(0.05 * pi), {On(pi / 3)}, 10.0 * pi / 3, 0},
    };
    for (int type : {3, 22}) {
        for (const Case& c : cases) {
            const KyrAnnLimitingPoints limits = Limits(c.limits);
            KyrAnnAssociativity record;
            const std::optional<KyrAnnDescription> description = Run(type, Wire(arc, c.pick), limits, &record);
            ASSERT_TRUE(description) << c.what << ", type " << type;
            EXPECT_EQ(type, description->GetMode()) << c.what;
            EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << c.what << ", type " << type;
            if (c.code >= 0) {
                EXPECT_EQ(c.code, record.GetInt(2)) << c.what << ", type " << type;
            }
        }
    }
}

// With one limiting point, the ends are compared with the pick on the view plane carried back by the inverse of
// the selection's aligned and then assembly placements: with the selection moved by (-20, 0, 0), or by (-6, 0, 0)
// by each placement, the start lies nearer a pick made near the end as the view showed it; moved by (-6, 0, 0)
// once, the end still does.
TEST_F(CurvilinearExpert3D, ThePickIsComparedOnTheViewPlaneCarriedBackByThePlacements) {
    const double pi = KyrPI;
    const KyrAnn3DGeometry arc = KyrAnn3DGeometry::Circle(KyrMathPoint(), kNormal, kE1, 10.0, false, 0.0, pi);
    const KyrMathTransformation none, far = KyrMathTransformation::Translation(KyrMathVector(-20, 0, 0));
    const KyrMathTransformation near = KyrMathTransformation::Translation(KyrMathVector(-6, 0, 0));
    struct Case {
        const char* what;
        KyrMathTransformation aligned, assembly;
        int code;
        double value;
    };
    const Case cases[] = {
        {"no placement: the end nearer the pick", none, none, 1, 10.0 * 2 * pi / 3},
        {"an aligned placement far enough", far, none, 0, 10.0 * pi / 3},
        {"an aligned placement alone, not far enough", near, none, 1, 10.0 * 2 * pi / 3},
        {"an assembly placement alone, not far enough", none, near, 1, 10.0 * 2 * pi / 3},
        {"both placements together", near, near, 0, 10.0 * pi / 3},
    };
    for (const Case& c : cases) {
        auto* selection = dynamic_cast<KyrAnnSelection*>(Wire(arc, Seen(0.95 * pi)));
        ASSERT_TRUE(selection) << c.what;
        selection->SetAlignedTransfo(c.aligned);
        selection->SetAssemblyTransfo(c.assembly);
        KyrAnnAssociativity record;
        const std::optional<KyrAnnDescription> description = Run(3, selection, Limits({On(pi / 3)}), &record);
        ASSERT_TRUE(description) << c.what;
        EXPECT_EQ(c.code, record.GetInt(2)) << c.what;
        EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << c.what;
    }
}

// A closed circle picked at its end, where its start and end meet: the limiting point's place on the 3D curve
// decides the end kept, the start (code 0) for a limit in its first half, the end (code 1) in its second half, and
// the length runs from the limit to that end.
TEST_F(CurvilinearExpert3D, AClosedCirclePickedAtItsEndKeepsTheEndItsLimitLiesNearer) {
    const double pi = KyrPI;
    const KyrAnn3DGeometry circle = KyrAnn3DGeometry::Circle(KyrMathPoint(), kNormal, kE1, 10.0);
    struct Case {
        const char* what;
        double limit;
        int code;
        double value;
    };
    const Case cases[] = {
        {"limited in its first half", 2 * pi / 3, 0, 10.0 * 2 * pi / 3},
        {"limited in its second half", 5 * pi / 4, 1, 10.0 * 3 * pi / 4},
    };
    for (const Case& c : cases) {
        const KyrAnnLimitingPoints limits = Limits({On(c.limit)});
        KyrAnnAssociativity record;
        const std::optional<KyrAnnDescription> description = Run(3, Wire(circle, Seen(0)), limits, &record);
        ASSERT_TRUE(description) << c.what;
        EXPECT_EQ(c.code, record.GetInt(2)) << c.what;
        EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << c.what;
    }
}

// Limiting points off the curve, coincident or not finite: the relimitation's E_FAIL is the step's answer, the
// geometry and what the operator sees stay the whole arc, and the run fails.
TEST_F(CurvilinearExpert3D, ARefusedRelimitationLeavesTheOperatorAsItWas) {
    const double pi = KyrPI, nan = std::numeric_limits<double>::quiet_NaN();
    const KyrAnn3DGeometry arc = KyrAnn3DGeometry::Circle(KyrMathPoint(), kNormal, kE1, 10.0, false, 0.0, pi);
    struct Case {
        const char* what;
        std::vector<KyrMathPoint> limits;
    };
    const Case cases[] = {
        {"a limit farther than the coordinate bound", {On(pi / 3) + kNormal * 2.0e6, On(pi / 2)}},
        {"two coincident limits", {On(pi / 3), On(pi / 3)}},
        {"a limit not a number", {KyrMathPoint(nan, 0, 0)}},
    };
    for (const Case& c : cases) {
        KyrAnnAnnotable* annotables[1] = {Wire(arc, Seen(0.9 * pi))};
        CurvilinearProbe expert(KyrDrwDimType(3), KyrMathPlane(), 1, annotables, KyrMathPoint2D(0, 30),
                                AnnPositioningMode(0), KyrAnnConfiguration::Default);
        expert.SetMeasuring(5);
        const KyrAnnLimitingPoints limits = Limits(c.limits);
        expert.SetLimitingPoints(&limits);
        expert.MakeOperator();
        EXPECT_EQ(E_FAIL, expert.Generate3DStep()) << c.what;
        double length = 0.0;
        ASSERT_EQ(S_OK, expert.Geometry3D().GetLength(length)) << c.what;
        EXPECT_NEAR(10.0 * pi, length, 1e-9) << c.what;
        KyrAnn3DGeometry seen;
        KyrAnnAssociativity record;
        KyrBaseUnknown_var cell;
        ASSERT_EQ(S_OK, expert.Operator()->View(seen, record, cell)) << c.what;
        ASSERT_EQ(S_OK, seen.GetLength(length)) << c.what;
        EXPECT_NEAR(10.0 * pi, length, 1e-9) << c.what << ": the operator is not updated";

        EXPECT_FALSE(Run(3, Wire(arc, Seen(0.9 * pi)), limits)) << c.what << ": the run fails";
    }
}

// Without a 3D curve to relimit, the step is a failed check on a pointer.
TEST_F(CurvilinearExpert3D, APartialTrueLengthWithoutItsThreeDCurveIsAFailedCheck) {
    auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnnAnnotable* annotables[1] = {Select(element.get(), KyrMathPoint2D(1, 0))};
    CurvilinearProbe expert(KyrDrwDimType(3), KyrMathPlane(), 1, annotables, KyrMathPoint2D(0, 30),
                            AnnPositioningMode(0), KyrAnnConfiguration::Default);
    expert.SetMeasuring(5);
    const KyrAnnLimitingPoints limits = Limits({On(1.0)});
    expert.SetLimitingPoints(&limits);
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, expert.Generate3DStep());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("ON POINTER ", Checks()[0].kind);
    EXPECT_EQ(kSource, Checks()[0].source);
}
}  // namespace
