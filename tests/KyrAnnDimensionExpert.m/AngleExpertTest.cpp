// The angle expert: two lines, one arc between the normals at its ends, the sector given or computed, the value
// in radians (negative angles going the other way round, angles within the angle tolerance of none being none
// from change 62120), in the true-dimension plane, and the rules on what it takes.
#include <gtest/gtest.h>

#include <cmath>

#include "ExpertScene.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnn3DElement.h"
#include "KyrGkxObject.h"
#include "KyrAnnExpAngle.h"
#include "KyrAnnExtLine2D.h"
#include "KyrMathConstants.h"
#include "PointExpectations.h"
#include "VelmoraScoped.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpAngle";

// The angle's steps, one by one, and its state.
class AngleProbe : public KyrAnnExpAngle {
public:
    using KyrAnnExpAngle::KyrAnnExpAngle;
    HRESULT Rules() { return CheckLocalRules(); }
    HRESULT Generate3DStep() { return Generate3D(); }
    HRESULT Value() { return ComputeValue(); }
    const KyrAnnAssociativity& Record(int i) const { return _associativities[i]; }
    const KyrAnn3DGeometry& Geometry3D(int i) const { return _geometries3D[i]; }
    HRESULT Dispatch() { return DispatchOperator3D2D(); }
    const KyrAnnOperator3D2D* Operator(int i) const { return _operators[i].get(); }
    void SetMeasuringMode(int mode) { _measuringMode = mode; }
    KyrAnnDescription& Description() { return _description; }
    // The sides of the angle and the true-dimension plane the value is measured in.
    void SetSides(const KyrMathDirection2D& dir1, const KyrMathDirection2D& dir2) {
        _dir1 = dir1;
        _dir2 = dir2;
    }
    void SetTrueDimPlane(const KyrMathPlane& plane) {
        _trueDimPlane = plane;
        _trueDimension = 1;
    }
};

class AngleExpert : public ExpertScene {
protected:
    // The angle between the two lines, run with the positioning point.
    std::optional<KyrAnnDescription> Run(std::vector<KyrAnnAnnotable*> annotables, const KyrMathPoint2D& position,
                                         int sector = -1, int* computed = nullptr) {
        std::unique_ptr<KyrAnnExpert> expert = Make(4, annotables, position);
        if (!expert) return std::nullopt;
        EXPECT_EQ(S_OK, expert->SetAngleCreationMode(sector));
        if (expert->Run() != 1) return std::nullopt;
        if (computed) *computed = expert->GetComputedAngleSector();
        return DescriptionOf(*expert);
    }
};

TEST_F(AngleExpert, TheAngleBetweenTwoLines) {
    struct Case {
        const char* what;
        KyrMathPoint2D s1, e1, pick1, s2, e2, pick2;
        KyrMathPoint2D position;
        double value;
    };
    const double pi = KyrPI;
    const KyrMathPoint2D apex(5, 10 * std::sqrt(3.0) / 2.0);
    const Case cases[] = {
        {"a right angle", {0, 0}, {10, 0}, {5, 0}, {0, 0}, {0, 10}, {0, 5}, {5, 5}, pi / 2.0},
        {"the same from the second side: -pi/2 reads 3 pi/2",
         {0, 0},
         {0, 10},
         {0, 5},
         {0, 0},
         {10, 0},
         {5, 0},
         {5, 5},
         3.0 * pi / 2.0},
        {"sixty degrees", {0, 0}, {10, 0}, {5, 0}, {0, 0}, apex, {2.5, apex.GetY() / 2.0}, {6, 3}, pi / 3.0},
        {"crossing lines picked on the left and above",
         {-10, 0},
         {10, 0},
         {-5, 0},
         {0, -10},
         {0, 10},
         {0, 5},
         {-3, 3},
         3.0 * pi / 2.0},
    };
    for (const Case& c : cases) {
        const std::optional<KyrAnnDescription> description =
            Run({Line(c.s1, c.e1, c.pick1), Line(c.s2, c.e2, c.pick2)}, c.position);
        ASSERT_TRUE(description) << c.what;
        EXPECT_EQ(4, description->GetMode()) << c.what;
        EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << c.what;
        ExpectNear(KyrMathPoint2D(0, 0), description->GetPoint(3), c.what);
        // The arc through the positioning point.
        const double radius = std::hypot(c.position.GetX(), c.position.GetY());
        EXPECT_NEAR(radius, description->GetPoint(1).DistanceTo(KyrMathPoint2D()), 1e-9) << c.what;
        EXPECT_NEAR(radius, description->GetPoint(2).DistanceTo(KyrMathPoint2D()), 1e-9) << c.what;
    }
}

// One arc of 90 degrees alone: two short lines along the normals at its ends meet at its centre.
TEST_F(AngleExpert, AnArcAloneIsTheAngleAtItsCentre) {
    const KyrMathPoint2D centre(3, 4);
    int computed = 0;
    const std::optional<KyrAnnDescription> description =
        Run({Arc(centre, 10.0, 0.0, KyrPI / 2.0, centre + KyrMathVector2D(7, 7))}, centre + KyrMathVector2D(5, 5), -1,
            &computed);
    ASSERT_TRUE(description);
    EXPECT_NEAR(KyrPI / 2.0, description->GetValue(), 1e-9);
    ExpectNear(centre, description->GetPoint(3), "the vertex");
    ExpectNear(centre + KyrMathVector2D(std::sqrt(50.0), 0), description->GetPoint(1), "P1 along the start normal");
    ExpectNear(centre + KyrMathVector2D(0, std::sqrt(50.0)), description->GetPoint(2), "P2 along the end normal");
    EXPECT_EQ(2, computed);
}

// One arc alone with the offset and no positioning point, as a feasibility test runs it: the lines along the
// normals at its ends are the segments of 0.01 either side of its ends, so the end of a side nearer the arc's
// point (its outer one, 10.01 from the centre) anchors the arc of the angle, the offset (5) beyond it. Arcs whose
// ends lie on the view's axes are among them, and arcs away from the view's origin, which anchors nothing.
TEST_F(AngleExpert, AnArcAloneWithTheOffsetMeasuresItsSweep) {
    struct Case {
        KyrMathPoint2D centre;
        double start, end;
    };
    const Case cases[] = {{{}, 0.0, KyrPI / 2.0}, {{}, KyrPI / 2.0, KyrPI}, {{}, 0.3, 1.2},
                          {{}, 4.0, 5.5},         {{30, -20}, 0.3, 1.2},    {{-200, 150}, KyrPI / 2.0, KyrPI}};
    const double radius = 10.0 + 0.01 + 5.0;
    for (const Case& c : cases) {
        const double middle = (c.start + c.end) / 2.0;
        auto at = [&](double angle, double r) {
            return c.centre + KyrMathVector2D(r * std::cos(angle), r * std::sin(angle));
        };
        std::unique_ptr<KyrAnnExpert> expert =
            Make(4, {Arc(c.centre, 10.0, c.start, c.end, at(middle, 10.0))}, std::nullopt, 5.0);
        ASSERT_TRUE(expert) << c.start;
        ASSERT_EQ(1, expert->Run()) << c.start;
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_NEAR(c.end - c.start, description.GetValue(), 1e-9) << c.start;
        ExpectNear(c.centre, description.GetPoint(3), "the vertex");
        ExpectNear(at(c.start, radius), description.GetPoint(1), "P1 along the start normal");
        ExpectNear(at(c.end, radius), description.GetPoint(2), "P2 along the end normal");
        ExpectNear(at(c.start, 10.01), description.GetPoint(4), "P4 the outer end of the start side");
        ExpectNear(at(c.end, 10.01), description.GetPoint(5), "P5 the outer end of the end side");
    }
}

// Two extended lines are measured as the lines of their defining points: the same value, sector and points, the
// angle between their directions at the vertex where they cross; a line of two points keeps its own ends.
TEST_F(AngleExpert, ExtendedLinesMeasureAsTheLinesOfTheirDefiningPoints) {
    struct Case {
        const char* what;
        KyrMathPoint2D a1, b1, a2, b2;
        KyrMathPoint2D pick1, pick2;
    };
    const Case cases[] = {
        {"crossing at the origin", {2, 0}, {6, 0}, {0, 3}, {0, 7}, {4, 0}, {0, 5}},
        {"crossing away from the defining points", {1, 1}, {4, 2}, {-3, 5}, {-2, 8}, {3, 1.67}, {-2.5, 6.5}},
    };
    auto scripted = [this](const KyrAnn2DGeometry& geometry, const KyrMathPoint2D& pick) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry, {});
        return Select(element.get(), pick);
    };
    for (const Case& c : cases) {
        const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default;
        std::unique_ptr<KyrAnnExpert> extended =
            Make(4,
                 {scripted(KyrAnn2DGeometry(KyrAnnExtLine2D(c.a1, c.b1, configuration)), c.pick1),
                  scripted(KyrAnn2DGeometry(KyrAnnExtLine2D(c.a2, c.b2, configuration)), c.pick2)},
                 std::nullopt, 5.0);
        std::unique_ptr<KyrAnnExpert> plain =
            Make(4,
                 {scripted(KyrAnn2DGeometry(KyrAnnLine2D(c.a1, c.b1, configuration)), c.pick1),
                  scripted(KyrAnn2DGeometry(KyrAnnLine2D(c.a2, c.b2, configuration)), c.pick2)},
                 std::nullopt, 5.0);
        ASSERT_TRUE(extended && plain) << c.what;
        ASSERT_EQ(1, extended->Run()) << c.what;
        ASSERT_EQ(1, plain->Run()) << c.what;
        const KyrAnnDescription measured = DescriptionOf(*extended), expected = DescriptionOf(*plain);
        // The angle between the two directions, and the vertex where the lines cross.
        const KyrMathVector2D d1 = c.b1 - c.a1, d2 = c.b2 - c.a2;
        double angle = std::atan2(d1.Cross(d2), d1.Dot(d2));
        if (angle < 0.0) angle += 2.0 * KyrPI;
        const double t = (c.a2 - c.a1).Cross(d2) / d1.Cross(d2);
        EXPECT_NEAR(angle, measured.GetValue(), 1e-9) << c.what;
        ExpectNear(c.a1 + d1 * t, measured.GetPoint(3), c.what);
        EXPECT_NEAR(expected.GetValue(), measured.GetValue(), 1e-12) << c.what;
        EXPECT_EQ(plain->GetComputedAngleSector(), extended->GetComputedAngleSector()) << c.what;
        for (int k = 1; k <= 7; ++k) ExpectNear(expected.GetPoint(k), measured.GetPoint(k), c.what);
        // The anchors are ends of the lines of the defining points.
        for (int k : {4, 5}) {
            const KyrMathPoint2D anchor = measured.GetPoint(k);
            const KyrMathPoint2D* ends = k == 4 ? &c.a1 : &c.a2;
            const KyrMathPoint2D& other = k == 4 ? c.b1 : c.b2;
            EXPECT_TRUE(anchor.DistanceTo(*ends) < 1e-9 || anchor.DistanceTo(other) < 1e-9) << c.what << " P" << k;
        }
    }
}

// The creation mode: -1 lets the analyser compute the sector, any other sector is imposed (here the one across
// the start normal, which reads the other way round).
TEST_F(AngleExpert, TheSectorIsComputedOrImposed) {
    struct Case {
        int sector;
        int computed;
        double value;
    };
    const Case cases[] = {{-1, 2, KyrPI / 2.0}, {5, 5, 3.0 * KyrPI / 2.0}};
    for (const Case& c : cases) {
        int computed = 0;
        const std::optional<KyrAnnDescription> description =
            Run({Arc(KyrMathPoint2D(), 10.0, 0.0, KyrPI / 2.0, KyrMathPoint2D(7, 7))}, KyrMathPoint2D(5, 5), c.sector,
                &computed);
        ASSERT_TRUE(description) << "sector " << c.sector;
        EXPECT_EQ(c.computed, computed) << "sector " << c.sector;
        EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << "sector " << c.sector;
    }
}

// From change 62120 an angle within the angle tolerance of none is none; a negative angle gets 2 pi added in
// every configuration.
TEST_F(AngleExpert, SmallAndNegativeAnglesByChange62120) {
    const double small = 0.005;  // below the angle tolerance, 0.01
    struct Case {
        const char* what;
        bool reversed;
        KyrMathPoint2D end2, position;
        int effective;
        double value;
    };
    const KyrMathPoint2D tilted(10 * std::cos(small), 10 * std::sin(small)), beyond(50, 0.1);
    const KyrMathPoint2D up(0, 10), between(5, 5);
    const Case cases[] = {
        {"a small angle", false, tilted, beyond, 1, 0.0},
        {"a small angle before 62120", false, tilted, beyond, 0, small},
        {"a small negative angle", true, tilted, beyond, 1, 0.0},
        {"a small negative angle before 62120", true, tilted, beyond, 0, 2.0 * KyrPI - small},
        {"a negative right angle", true, up, between, 1, 3.0 * KyrPI / 2.0},
        {"a negative right angle before 62120", true, up, between, 0, 3.0 * KyrPI / 2.0},
    };
    for (const Case& c : cases) {
        ScopedEffective change(62120, c.effective);
        KyrAnnAnnotable* along = Line({0, 0}, {10, 0});
        KyrAnnAnnotable* other = Line({0, 0}, c.end2);
        const KyrMathPoint2D position = c.position;
        const std::optional<KyrAnnDescription> description =
            Run(c.reversed ? std::vector<KyrAnnAnnotable*>{other, along} : std::vector<KyrAnnAnnotable*>{along, other},
                position);
        ASSERT_TRUE(description) << c.what;
        EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << c.what;
    }
}

// In the true-dimension plane the sides are carried into 3D and measured about its normal as the view faces it.
TEST_F(AngleExpert, TheValueInTheTrueDimensionPlaneTurnsAboutTheNormalFacingTheView) {
    KyrAnnAnnotable* annotables[3] = {Line({0, 0}, {10, 0}), Line({0, 0}, {0, 10}), nullptr};
    struct Case {
        const char* what;
        std::optional<KyrMathPlane> plane;
        double value;
    };
    const Case cases[] = {
        {"in the view", std::nullopt, KyrPI / 2.0},
        {"in a plane facing the view", KyrMathPlane(KyrMathPoint(), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0)),
         KyrPI / 2.0},
        // Its directions swapped: seen from the view its x runs up and its y to the right.
        {"in a plane facing away", KyrMathPlane(KyrMathPoint(), KyrMathVector(0, 1, 0), KyrMathVector(1, 0, 0)),
         3.0 * KyrPI / 2.0},
    };
    for (const Case& c : cases) {
        AngleProbe probe(KyrMathPlane(), 2, annotables, KyrMathPoint2D(5, 5), AnnPositioningMode(0),
                         KyrAnnConfiguration::Default);
        probe.Description().SetPoint(3, KyrMathPoint2D(0, 0));
        probe.Description().SetPoint(1, KyrMathPoint2D(5, 0));
        probe.Description().SetPoint(2, KyrMathPoint2D(0, 5));
        probe.SetSides(KyrMathDirection2D(1, 0), KyrMathDirection2D(0, 1));
        if (c.plane) probe.SetTrueDimPlane(*c.plane);
        ASSERT_EQ(S_OK, probe.Value()) << c.what;
        EXPECT_NEAR(c.value, probe.Description().GetValue(), 1e-9) << c.what;
    }
}

// What the angle takes: one arc, or two lines; nothing else.
TEST_F(AngleExpert, RulesOnTheSelections) {
    struct Case {
        const char* what;
        int lines, arcs;
        HRESULT rules;
    };
    const Case cases[] = {
        {"two lines", 2, 0, S_OK},           {"one arc", 0, 1, S_OK},       {"one line", 1, 0, E_FAIL},
        {"a line and an arc", 1, 1, E_FAIL}, {"three lines", 3, 0, E_FAIL},
    };
    for (const Case& c : cases) {
        KyrAnnAnnotable* annotables[3] = {nullptr, nullptr, nullptr};
        int n = 0;
        for (int i = 0; i < c.lines; ++i) annotables[n++] = Line({0, 0}, KyrMathPoint2D(10, 3.0 * i));
        for (int i = 0; i < c.arcs; ++i) annotables[n++] = Arc({0, 0}, 5.0, 0.0, 1.0, KyrMathPoint2D(5, 0));
        AngleProbe probe(KyrMathPlane(), n, annotables, KyrMathPoint2D(5, 5), AnnPositioningMode(0),
                         KyrAnnConfiguration::Default);
        EXPECT_EQ(c.rules, probe.Rules()) << c.what;
    }
}

// A missing first selection is a failed check of the 3D step; the run of a refused angle fails.
TEST_F(AngleExpert, AMissingFirstSelectionIsAFailedCheck) {
    KyrAnnAnnotable* annotables[3] = {nullptr, nullptr, nullptr};
    AngleProbe probe(KyrMathPlane(), 1, annotables, KyrMathPoint2D(5, 5), AnnPositioningMode(0),
                     KyrAnnConfiguration::Default);
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, probe.Generate3DStep());
    const std::vector<CheckReport> expected = {{"ON POINTER ", "", kSource}};
    EXPECT_EQ(expected, Checks());
    EXPECT_EQ(0, probe.Run());
}
// A cone seen from the side, selected alone: the generator seen (word 1 of its record: 0 the left one, 1 the
// right one) against the other generator, or in half-dimension mode one generator against the axis.
TEST_F(AngleExpert, AConeSeenFromTheSide) {
    // Base radius 5 at the origin, apex 10 up the y axis: the left generator at x < 0 as the view looks.
    const double full = 2.0 * std::atan(0.5), half = std::atan(0.5);
    struct Case {
        const char* what;
        KyrMathPoint2D pick;
        unsigned char halfMode;
        int seen;
        double value;
    };
    const Case cases[] = {
        {"picked on the left generator", {-4, 2}, 0, 0, full},
        {"picked on the right generator", {4, 2}, 0, 1, 2.0 * KyrPI - full},
        {"half: the left generator against the axis", {-4, 2}, 1, 0, 2.0 * KyrPI - half},
        {"half: the right generator against the axis", {4, 2}, 1, 1, half},
    };
    for (const Case& c : cases) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnn3DElement::Script(
            element.get(), KyrAnn3DElement::ConeFace(KyrMathPoint(0, 0, 0), KyrMathVector(0, 1, 0), 10.0, 5.0, 0.0));
        KyrAnnSelection* cone = static_cast<KyrAnnSelection*>(Select(element.get(), c.pick));
        KyrAnnAssociativity record;
        record.SetInt(3, 5);
        cone->SetAssociativity(record);
        KyrAnnAnnotable* annotables[3] = {cone, nullptr, nullptr};

        AngleProbe probe(KyrMathPlane(), 1, annotables, KyrMathPoint2D(0, 3), AnnPositioningMode(0),
                         KyrAnnConfiguration::Default);
        ASSERT_EQ(S_OK, probe.Rules()) << c.what;
        EXPECT_EQ(0, probe.Record(0).GetInt(3)) << c.what;

        std::unique_ptr<KyrAnnExpert> expert = Make(4, {cone}, KyrMathPoint2D(0, 3));
        ASSERT_TRUE(expert) << c.what;
        expert->SetHalfDimMode(c.halfMode);
        ASSERT_EQ(1, expert->Run()) << c.what;
        EXPECT_NEAR(c.value, DescriptionOf(*expert).GetValue(), 1e-9) << c.what;
        ExpectNear(KyrMathPoint2D(0, 10), DescriptionOf(*expert).GetPoint(3), c.what);
        KyrAnnAssociativity after;
        expert->GetAssociativity(1, after);
        EXPECT_EQ(c.seen, after.GetInt(1)) << c.what;
        EXPECT_EQ(0, after.GetInt(3)) << c.what;
    }
}

// A cone seen along its axis shows an end circle, not two generators: its record's word 1 says which (2 the base,
// 3 the top); the top's word goes back to 0 and, as for the base, both generators are asked, which the circle does
// not give: the angle is refused.
TEST_F(AngleExpert, AConeSeenAlongItsAxisIsRefused) {
    struct Case {
        const char* what;
        KyrMathVector axis;
        int word;
    };
    const Case cases[] = {{"its top seen", {0, 0, 1}, 0}, {"its base seen", {0, 0, -1}, 2}};
    for (const Case& c : cases) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnn3DElement::Script(element.get(),
                                KyrAnn3DElement::ConeFace(KyrMathPoint(0, 0, 0), c.axis, 10.0, 5.0, 2.0));
        KyrAnnAnnotable* annotables[3] = {Select(element.get(), KyrMathPoint2D(2, 0)), nullptr, nullptr};
        AngleProbe probe(KyrMathPlane(), 1, annotables, KyrMathPoint2D(0, 3), AnnPositioningMode(0),
                         KyrAnnConfiguration::Default);
        ASSERT_EQ(S_OK, probe.Rules()) << c.what;
        ASSERT_EQ(S_OK, probe.Generate3DStep()) << c.what;
        EXPECT_EQ(c.word, probe.Record(0).GetInt(1)) << c.what;
        std::unique_ptr<KyrAnnExpert> expert = Make(4, {annotables[0]}, KyrMathPoint2D(0, 3));
        ASSERT_TRUE(expert) << c.what;
        EXPECT_EQ(0, expert->Run()) << c.what;
    }
}

// One curve seen from 3D: the arc the view shows of a 3D arc, between the normals at its ends.
TEST_F(AngleExpert, AnArcSeenFromThreeD) {
    const KyrAnn3DGeometry arc = KyrAnn3DGeometry::Circle(KyrMathPoint(0, 0, 4), KyrMathVector(0, 0, 1),
                                                          KyrMathVector(1, 0, 0), 10.0, false, 0.0, KyrPI / 3.0);
    auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnn3DElement::Script(element.get(), KyrAnn3DElement::Wire(arc));
    const std::optional<KyrAnnDescription> description =
        Run({Select(element.get(), KyrMathPoint2D(8, 5))}, KyrMathPoint2D(4, 1));
    ASSERT_TRUE(description);
    EXPECT_NEAR(KyrPI / 3.0, description->GetValue(), 1e-9);
    ExpectNear(KyrMathPoint2D(0, 0), description->GetPoint(3), "the vertex at the arc's centre");
}
// Two elements: a 3D element gets an operator once, seen anew in a true-3D measure under the measuring-mode
// switch; 2D elements and selections of 3D geometry seen in a view get none.
TEST_F(AngleExpert, OperatorsOfTwoElements) {
    const KyrAnn3DGeometry first(2, {KyrMathPoint(0, 0, 0), KyrMathPoint(10, 0, 0)});
    auto wire = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnn3DElement::Script(wire.get(), KyrAnn3DElement::Wire(first));
    auto scripted = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnnAnnotable::ScriptGeometry(
        scripted.get(), KyrAnn2DGeometry(KyrAnnLine2D::Segment(KyrMathPoint2D(0, 0), KyrMathPoint2D(0, 10))),
        KyrAnn3DGeometry(2, {KyrMathPoint(0, 0, 0), KyrMathPoint(0, 10, 0)}));
    const KyrMathPoint2D pick(0, 5);
    KyrAnn3D2DSelection seen(nullptr, scripted.get(), &pick, 0, KyrAnnConfiguration::Default);
    struct Case {
        const char* what;
        int mode;
        bool switched;
        bool anew;
    };
    const Case cases[] = {
        {"in the view", 3, false, false},
        {"in true 3D", 5, false, false},
        {"in true 3D under the switch", 5, true, true},
    };
    for (const Case& c : cases) {
        std::optional<ScopedEnv> env;
        if (c.switched) env.emplace("Kyr_TDE_LA");
        KyrAnnAnnotable* annotables[3] = {Select(wire.get(), KyrMathPoint2D(5, 0)), &seen, nullptr};
        AngleProbe probe(KyrMathPlane(), 2, annotables, KyrMathPoint2D(5, 5), AnnPositioningMode(0),
                         KyrAnnConfiguration::Default);
        probe.SetMeasuringMode(c.mode);
        ASSERT_EQ(S_OK, probe.Dispatch()) << c.what;
        const KyrAnnOperator3D2D* made = probe.Operator(0);
        ASSERT_TRUE(made) << c.what;
        EXPECT_FALSE(probe.Operator(1)) << c.what;
        ASSERT_EQ(S_OK, probe.Dispatch()) << c.what;
        EXPECT_EQ(!c.anew, probe.Operator(0) == made) << c.what;
    }
}

// A cone seen from the side as a parent: its stored record's word 1 picks the generators. 2 measures the left one
// against the right one (against the axis in half-dimension mode) and is kept; any other word measures against an
// empty line, or in half-dimension mode the axis against itself.
TEST_F(AngleExpert, AConeParentsRecordPicksItsGenerators) {
    // Base radius 5 at the origin, apex 10 up the y axis, seen along z.
    const KyrMathPoint apex(0, 10, 0), baseCentre(0, 0, 0);
    const KyrMathVector a(0, 1, 0), n(0, 0, 1);
    const double alpha = std::atan(5.0 / 10.0);
    KyrMathVector s = n.Cross(a);
    s.Normalize();
    // From the apex towards the base, on the side +s (the left one) or -s (the right one).
    const KyrMathVector left = a * -std::cos(alpha) + s * std::sin(alpha);
    const KyrMathVector right = a * -std::cos(alpha) - s * std::sin(alpha);
    enum Expected { kLeft, kRight, kAxis, kEmpty };
    struct Case {
        const char* what;
        int word;
        unsigned char halfMode;
        Expected first, second;
    };
    const Case cases[] = {
        {"both generators", 2, 0, kLeft, kRight},
        {"half: the left generator against the axis", 2, 1, kAxis, kLeft},
        {"a word the table lacks: an empty line", 4, 0, kRight, kEmpty},
        {"half, a word the table lacks: the axis against itself", 4, 1, kAxis, kAxis},
    };
    auto expectLine = [&](Expected expected, const KyrAnn3DGeometry& line, const std::string& what) {
        ASSERT_EQ(2, int(line.GetGeometryType())) << what;
        if (expected == kEmpty) {
            EXPECT_TRUE(line.GetPoints().empty()) << what;
            return;
        }
        ASSERT_EQ(2u, line.GetPoints().size()) << what;
        const KyrMathPoint through = expected == kAxis ? baseCentre : apex;
        const KyrMathVector along = expected == kAxis ? a : expected == kLeft ? left : right;
        for (const KyrMathPoint& p : line.GetPoints())
            EXPECT_NEAR(0.0, (p - through).Cross(along).Norm(), 1e-9) << what;
        EXPECT_GT((line.GetPoints()[1] - line.GetPoints()[0]).Norm(), 1.0) << what;
    };
    for (const Case& c : cases) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnn3DElement::Script(element.get(), KyrAnn3DElement::ConeFace(baseCentre, a, 10.0, 5.0, 0.0));
        KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), element.get());
        KyrAnnAssociativity stored;
        stored.SetReal(1, 62100);
        stored.SetInt(1, c.word);
        stored.SetInt(3, 5);
        parent.SetAssociativity(stored);
        KyrAnnAnnotable* annotables[3] = {&parent, nullptr, nullptr};
        AngleProbe probe(KyrMathPlane(), 1, annotables, KyrMathPoint2D(0, 3), AnnPositioningMode(0),
                         KyrAnnConfiguration::Default);
        probe.SetHalfDimMode(c.halfMode);
        ASSERT_EQ(S_OK, probe.Rules()) << c.what;
        ASSERT_EQ(S_OK, probe.Dispatch()) << c.what;
        ASSERT_EQ(S_OK, probe.Generate3DStep()) << c.what;
        EXPECT_EQ(c.word, probe.Record(0).GetInt(1)) << c.what;
        EXPECT_EQ(0, probe.Record(0).GetInt(3)) << c.what;
        expectLine(c.first, probe.Geometry3D(0), std::string(c.what) + ": the first line");
        expectLine(c.second, probe.Geometry3D(1), std::string(c.what) + ": the second line");
    }
}

// Both generators of a cone parent measured: the full angle 2 alpha at the apex, from the left generator round to
// the right one; in half-dimension mode the left generator against the axis, alpha the other way round.
TEST_F(AngleExpert, AConeParentsBothGeneratorsGiveItsAngle) {
    const double alpha = std::atan(5.0 / 10.0);
    struct Case {
        const char* what;
        unsigned char halfMode;
        double value;
    };
    const Case cases[] = {
        {"both generators", 0, 2.0 * alpha},
        {"half: the left generator against the axis", 1, 2.0 * KyrPI - alpha},
    };
    for (const Case& c : cases) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnn3DElement::Script(
            element.get(), KyrAnn3DElement::ConeFace(KyrMathPoint(0, 0, 0), KyrMathVector(0, 1, 0), 10.0, 5.0, 0.0));
        KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), element.get());
        KyrAnnAssociativity stored;
        stored.SetReal(1, 62100);
        stored.SetInt(1, 2);
        parent.SetAssociativity(stored);
        std::unique_ptr<KyrAnnExpert> expert = Make(4, {&parent}, KyrMathPoint2D(0, 3));
        ASSERT_TRUE(expert) << c.what;
        expert->SetHalfDimMode(c.halfMode);
        ASSERT_EQ(1, expert->Run()) << c.what;
        EXPECT_NEAR(c.value, DescriptionOf(*expert).GetValue(), 1e-9) << c.what;
        ExpectNear(KyrMathPoint2D(0, 10), DescriptionOf(*expert).GetPoint(3), c.what);
        KyrAnnAssociativity after;
        expert->GetAssociativity(1, after);
        EXPECT_EQ(2, after.GetInt(1)) << c.what;
    }
}

// A cone parent whose record names no generators measures against an empty line, which the view does not show:
// the angle is refused.
TEST_F(AngleExpert, AConeParentNamingNoGeneratorsIsRefused) {
    auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnn3DElement::Script(element.get(),
                            KyrAnn3DElement::ConeFace(KyrMathPoint(0, 0, 0), KyrMathVector(0, 1, 0), 10.0, 5.0, 0.0));
    KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), element.get());
    KyrAnnAssociativity stored;
    stored.SetReal(1, 62100);
    stored.SetInt(1, 4);
    parent.SetAssociativity(stored);
    std::unique_ptr<KyrAnnExpert> expert = Make(4, {&parent}, KyrMathPoint2D(0, 3));
    ASSERT_TRUE(expert);
    EXPECT_EQ(0, expert->Run());
}
}  // namespace

// A half-turn arc alone: the normals at its ends are parallel, so no crossing of the two lines gives the vertex;
// the arc's centre does, and the angle is the half turn. Arcs a nanoradian short of or past it still cross, where
// two nearly parallel lines place the vertex only roughly: their value is what they hold.
TEST_F(AngleExpert, AHalfTurnArcAloneIsTheAngleAtItsCentre) {
    const KyrMathPoint2D centre(3, 4);
    const struct {
        double sweep;
        bool parallel;
    } cases[] = {
        {KyrPI, true}, {KyrPI - 1e-13, true}, {KyrPI + 1e-13, true}, {KyrPI - 1e-9, false}, {KyrPI + 1e-9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sweep - KyrPI);
        const double start = 0.25, end = start + c.sweep;
        const KyrMathVector2D middle(std::cos(start + c.sweep / 2.0), std::sin(start + c.sweep / 2.0));
        const std::optional<KyrAnnDescription> description =
            Run({Arc(centre, 10.0, start, end, centre + middle * 10.0)}, centre + middle * 5.0);
        ASSERT_TRUE(description);
        EXPECT_NEAR(c.sweep, description->GetValue(), 1e-9);
        if (!c.parallel) continue;
        ExpectNear(centre, description->GetPoint(3), "the vertex");
        ExpectNear(centre + KyrMathVector2D(std::cos(start), std::sin(start)) * 5.0, description->GetPoint(1),
                   "P1 along the start normal");
        ExpectNear(centre + KyrMathVector2D(std::cos(end), std::sin(end)) * 5.0, description->GetPoint(2),
                   "P2 along the end normal");
    }
}
