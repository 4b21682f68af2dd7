// The chamfer expert: the corners of the chamfer on its edges, the second edge constructed from two selections,
// representation type 2 across the chamfer towards the meeting point of the edges (far when that point is
// far from the edges themselves), representation type 3 by a length expert along the first edge, and the
// refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ExpertScene.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnn3DElement.h"
#include "KyrGkxObject.h"
#include "KyrSpecObject.h"
#include "KyrAnnExpChamfer.h"
#include "KyrDrwView.h"
#include "KyrMathConstants.h"
#include "PointExpectations.h"
#include "VelmoraScoped.h"

namespace {
const double kRoot2 = std::sqrt(2.0);
// What the probe answers when a step before the points refuses.
const HRESULT kRefusedEarlier = HRESULT(0x80004004L);

// The chamfer's steps up to its points, on the factory's selections.
class ChamferProbe : public KyrAnnExpChamfer {
public:
    using KyrAnnExpChamfer::KyrAnnExpChamfer;
    HRESULT UpToPoints() {
        if (FAILED(FillAsso()) || FAILED(CheckRules()) || FAILED(DispatchOperator3D2D()) || FAILED(Generate3D()) ||
            FAILED(Generate2D()) || FAILED(CheckLocal2DRules()))
            return kRefusedEarlier;
        return Compute2DPoints();
    }
    const KyrAnnDescription& Description() const { return _description; }
    KyrAnnAnnotable* Annotable(int i) const { return _annotables[i].get(); }
    HRESULT Dispatch() { return DispatchOperator3D2D(); }
    bool HasOperator(int i) const { return _operators[i] != nullptr; }
    const KyrAnn3DGeometry& Geometry3D(int i) const { return _geometries3D[i]; }
};

class ChamferExpert : public ExpertScene {
protected:
    // The chamfer of a square corner at the origin cut 2 by 2 (line 1), between the edges along x and y.
    std::vector<KyrAnnAnnotable*> SquareCorner(const KyrMathVector2D& shift = {}) {
        const KyrMathPoint2D o = KyrMathPoint2D() + shift;
        return {Line(o + KyrMathVector2D(2, 0), o + KyrMathVector2D(0, 2)),
                Line(o + KyrMathVector2D(2, 0), o + KyrMathVector2D(10, 0)),
                Line(o + KyrMathVector2D(0, 2), o + KyrMathVector2D(0, 10))};
    }
    // The expert of the representation type, run: its description, or none when the run fails.
    std::optional<KyrAnnDescription> Run(int repType, std::vector<KyrAnnAnnotable*> annotables,
                                         const std::optional<KyrMathPoint2D>& position, double offset = 0.0) {
        std::unique_ptr<KyrAnnExpert> expert = Make(14, annotables, position, offset);
        if (!expert) return std::nullopt;
        EXPECT_EQ(S_OK, expert->SetChamferRepType(repType));
        if (expert->Run() != 1) return std::nullopt;
        return DescriptionOf(*expert);
    }
};

TEST_F(ChamferExpert, ConstructionSetsTheTypeAndRepresentationTypeThree) {
    std::unique_ptr<KyrAnnExpert> expert = Make(14, SquareCorner(), KyrMathPoint2D(1, -5));
    ASSERT_TRUE(expert);
    KyrAnnDescription description = DescriptionOf(*expert);
    EXPECT_EQ(14, description.GetMode());
    EXPECT_EQ(3, description.GetChamferRepType());
    EXPECT_EQ(S_OK, expert->SetChamferRepType(2));
    EXPECT_EQ(2, DescriptionOf(*expert).GetChamferRepType());
}

// Representation type 3: the segment between the corners measured along line 2, extension lines along the
// other edge or, when the edges are parallel, across line 2.
TEST_F(ChamferExpert, TypeThreeMeasuresTheChamferAlongTheFirstEdge) {
    struct Case {
        const char* what;
        std::vector<std::pair<KyrMathPoint2D, KyrMathPoint2D>> lines;
        KyrMathPoint2D position;
        KyrMathPoint2D p1, p2, p4, p5;
        double value;
        int left, right;
    };
    const Case cases[] = {
        {"three lines of a square corner",
         {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}, {{0, 2}, {0, 10}}},
         {1, -5}, {2, -5}, {0, -5}, {2, 0}, {0, 2}, 2.0, 1, 1},
        {"the dimension line on the first edge",
         {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}, {{0, 2}, {0, 10}}},
         {6, 0}, {2, 0}, {0, 0}, {2, 0}, {0, 2}, 2.0, 2, 1},
        {"the dimension line ending on the second edge",
         {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}, {{0, 2}, {0, 10}}},
         {1, 6}, {2, 6}, {0, 6}, {2, 0}, {0, 2}, 2.0, 1, 2},
        {"the third edge short of the chamfer: its end nearer the dimension line",
         {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}, {{0, 10}, {0, 3}}},
         {1, -5}, {2, -5}, {0, -5}, {2, 0}, {0, 3}, 2.0, 1, 1},
        {"two lines: the second edge is the perpendicular through the far end",
         {{{4, 0}, {0, 2}}, {{4, 0}, {10, 0}}},
         {1, -5}, {4, -5}, {0, -5}, {4, 0}, {0, 2}, 4.0, 1, 1},
        {"parallel edges: extension lines across the first edge",
         {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}, {{0, 2}, {-10, 2}}},
         {1, -5}, {2, -5}, {0, -5}, {2, 0}, {0, 2}, 2.0, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<KyrAnnAnnotable*> annotables;
        for (const auto& [start, end] : c.lines) annotables.push_back(Line(start, end));
        const std::optional<KyrAnnDescription> description = Run(3, annotables, c.position);
        ASSERT_TRUE(description) << c.what;
        EXPECT_EQ(14, description->GetMode()) << c.what;
        ExpectNear(c.p1, description->GetPoint(1), c.what);
        ExpectNear(c.p2, description->GetPoint(2), c.what);
        ExpectNear(c.p4, description->GetPoint(4), c.what);
        ExpectNear(c.p5, description->GetPoint(5), c.what);
        EXPECT_NEAR(c.value, description->GetValue(), 1e-9) << c.what;
        ExpectKinds(*description, c.left, c.right, c.what);
    }
}

// Without a positioning point the length expert's own positioning point is the chamfer's.
TEST_F(ChamferExpert, TypeThreeTakesTheLengthExpertsPositioning) {
    std::unique_ptr<KyrAnnExpert> expert = Make(14, SquareCorner(), std::nullopt, 3.0);
    ASSERT_TRUE(expert);
    ASSERT_EQ(1, expert->Run());
    KyrMathPoint2D positioning;
    expert->GetPositioningPoint(positioning);
    const KyrAnnDescription description = DescriptionOf(*expert);
    // The dimension line runs along x at the offset beyond the first anchor, through the positioning point.
    EXPECT_NEAR(description.GetPoint(1).GetY(), positioning.GetY(), 1e-9);
    EXPECT_NEAR(3.0, std::fabs(description.GetPoint(1).GetY()), 1e-9);
    EXPECT_NEAR(2.0, description.GetValue(), 1e-9);

    // With a positioning point, the offset is the length expert's.
    std::unique_ptr<KyrAnnExpert> placed = Make(14, SquareCorner(), KyrMathPoint2D(1, -5));
    ASSERT_TRUE(placed);
    ASSERT_EQ(1, placed->Run());
    double offset = 0.0;
    KyrDimPositioningDomain domain{};
    placed->GetPositioningData(offset, domain);
    EXPECT_NEAR(-5.0, offset, 1e-9);
}

// Representation type 2: P2 on the chamfer below the positioning point, P1 where the meeting point of the edges
// projects on the dimension line across the chamfer; no value.
TEST_F(ChamferExpert, TypeTwoRunsAcrossTheChamferToTheMeetingPointOfTheEdges) {
    struct Case {
        const char* what;
        std::vector<std::pair<KyrMathPoint2D, KyrMathPoint2D>> lines;
        KyrMathPoint2D position;
        KyrMathPoint2D p1, p2, p45;
    };
    const Case cases[] = {
        {"three lines of a square corner",
         {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}, {{0, 2}, {0, 10}}},
         {3, 3}, {0, 0}, {1, 1}, {2, 0}},
        {"the corner nearer the dimension line is the anchor",
         {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}, {{0, 2}, {0, 10}}},
         {2, 3}, {-0.5, 0.5}, {0.5, 1.5}, {0, 2}},
        {"two lines: the meeting point with the constructed edge",
         {{{4, 0}, {0, 2}}, {{4, 0}, {10, 0}}},
         {3, 3}, {1.2, -0.6}, {2, 1}, {4, 0}},
    };
    for (const Case& c : cases) {
        std::vector<KyrAnnAnnotable*> annotables;
        for (const auto& [start, end] : c.lines) annotables.push_back(Line(start, end));
        const std::optional<KyrAnnDescription> description = Run(2, annotables, c.position);
        ASSERT_TRUE(description) << c.what;
        EXPECT_EQ(2, description->GetChamferRepType()) << c.what;
        ExpectNear(c.p1, description->GetPoint(1), c.what);
        ExpectNear(c.p2, description->GetPoint(2), c.what);
        ExpectNear(c.p45, description->GetPoint(4), c.what);
        ExpectNear(c.p45, description->GetPoint(5), c.what);
        EXPECT_EQ(0.0, description->GetValue()) << c.what;
        ExpectKinds(*description, 2, 2, c.what);
    }
}

// A picked chamfer of type 2 placed by a point still records its anchor on the chamfer, from the pick, and its
// offset from that anchor along the chamfer: the anchor and offset give back the foot of the point on the
// chamfer, as a build that places the dimension by its offset computes it.
TEST_F(ChamferExpert, APickedChamferPlacedByAPointRecordsItsAnchorAndOffset) {
    // Picked at its middle (1, 1), placed at (4, 2), whose foot on the chamfer is (2, 0).
    std::unique_ptr<KyrAnnExpert> expert = Make(14, SquareCorner(), KyrMathPoint2D(4, 2));
    ASSERT_TRUE(expert);
    ASSERT_EQ(S_OK, expert->SetChamferRepType(2));
    ASSERT_EQ(1, expert->Run());
    KyrAnnAssociativity record;
    ASSERT_EQ(S_OK, expert->GetAssociativity(1, record));
    // The point at its arc length along the chamfer from its corner on the first edge (2, 0).
    EXPECT_EQ(10, record.GetInt(2));
    EXPECT_NEAR(kRoot2, record.GetReal(3), 1e-9);
    double offset = 0.0;
    KyrDimPositioningDomain domain{};
    ASSERT_EQ(S_OK, expert->GetPositioningData(offset, domain));
    // Along the chamfer's oriented direction (1, -1) / sqrt 2 from (1, 1) to (2, 0).
    EXPECT_NEAR(kRoot2, offset, 1e-9);
    EXPECT_EQ(1, int(domain));
}

// A chamfer far from the origin is measured as one near it: the meeting point of its edges is compared with the
// mean of their four ends, which lies beside the chamfer wherever it is.
TEST_F(ChamferExpert, AChamferFarFromTheOriginKeepsItsMeetingPoint) {
    const KyrMathVector2D shift(400000, 0);
    const std::optional<KyrAnnDescription> description =
        Run(2, SquareCorner(shift), KyrMathPoint2D(400003, 3));
    ASSERT_TRUE(description);
    EXPECT_NEAR(400000.0, description->GetPoint(1).GetX(), 1e-6);
    EXPECT_NEAR(0.0, description->GetPoint(1).GetY(), 1e-6);
    EXPECT_NEAR(400001.0, description->GetPoint(2).GetX(), 1e-6);
    EXPECT_NEAR(1.0, description->GetPoint(2).GetY(), 1e-6);
}

// Parallel edges do not meet: before change 62100 the meeting point is the middle of the corners (which lies
// on the chamfer, so the dimension has no length and the run refuses it); from 62100 P1 stands 10 beyond P2.
TEST_F(ChamferExpert, ParallelEdgesByChange62100) {
    const std::vector<std::pair<KyrMathPoint2D, KyrMathPoint2D>> slot = {
        {{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}, {{0, 2}, {-10, 2}}};
    struct Case {
        int effective;
        KyrMathPoint2D p1;
        int run;
    };
    const KyrMathPoint2D p2(2, 0);
    const Case cases[] = {
        {0, p2, 0},
        {1, p2 + KyrMathVector2D(1, 1) * (10.0 / kRoot2), 1},
    };
    for (const Case& c : cases) {
        ScopedEffective change(62100, c.effective);
        std::vector<KyrAnnAnnotable*> annotables;
        for (const auto& [start, end] : slot) annotables.push_back(Line(start, end));
        annotables.resize(3, nullptr);
        ChamferProbe probe(KyrMathPlane(), 3, annotables.data(), KyrMathPoint2D(4, 2), AnnPositioningMode(0),
                           KyrAnnConfiguration::Default);
        probe.SetChamferRepType(2);
        ASSERT_EQ(S_OK, probe.UpToPoints()) << "62100 " << c.effective;
        ExpectNear(c.p1, probe.Description().GetPoint(1), "P1");
        ExpectNear(p2, probe.Description().GetPoint(2), "P2");
        std::unique_ptr<KyrAnnExpert> expert = Make(14, annotables, KyrMathPoint2D(4, 2));
        ASSERT_TRUE(expert);
        expert->SetChamferRepType(2);
        EXPECT_EQ(c.run, expert->Run()) << "62100 " << c.effective;
    }
}

// Refusals: a line that is a point, an edge that neither meets nor touches the chamfer, a selection that is no
// segment, a count other than 2 or 3, an unknown representation type.
TEST_F(ChamferExpert, RefusedChamfers) {
    struct Case {
        const char* what;
        std::vector<std::pair<KyrMathPoint2D, KyrMathPoint2D>> lines;
        int repType;
        HRESULT points;  // kRefusedEarlier: refused before the points
    };
    const Case cases[] = {
        {"a chamfer that is a point", {{{1, 1}, {1, 1}}, {{2, 0}, {10, 0}}, {{0, 2}, {0, 10}}}, 3, E_FAIL},
        {"an edge that is a point", {{{2, 0}, {0, 2}}, {{5, 5}, {5, 5}}, {{0, 2}, {0, 10}}}, 2, E_FAIL},
        {"an edge parallel to the chamfer, apart from it", {{{2, 0}, {0, 2}}, {{5, 0}, {3, 2}}}, 3, E_FAIL},
        {"one selection", {{{2, 0}, {0, 2}}}, 3, kRefusedEarlier},
        {"an unknown representation type", {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}}, 4, E_FAIL},
    };
    for (const Case& c : cases) {
        std::vector<KyrAnnAnnotable*> annotables;
        for (const auto& [start, end] : c.lines) annotables.push_back(Line(start, end, start));
        annotables.resize(3, nullptr);
        ChamferProbe probe(KyrMathPlane(), int(c.lines.size()), annotables.data(), KyrMathPoint2D(1, -5),
                           AnnPositioningMode(0), KyrAnnConfiguration::Default);
        probe.SetChamferRepType(c.repType);
        EXPECT_EQ(c.points, probe.UpToPoints()) << c.what;
        std::unique_ptr<KyrAnnExpert> expert = Make(14, annotables, KyrMathPoint2D(1, -5));
        ASSERT_TRUE(expert) << c.what;
        expert->SetChamferRepType(c.repType);
        EXPECT_EQ(0, expert->Run()) << c.what;
    }
}

// An edge collinear with the chamfer meets it at the end they share.
TEST_F(ChamferExpert, ACollinearEdgeMeetsTheChamferAtTheSharedEnd) {
    const std::vector<KyrAnnAnnotable*> annotables = {Line({0, 0}, {2, 0}), Line({2, 0}, {5, 0}),
                                                      Line({0, 0}, {0, 5})};
    const std::optional<KyrAnnDescription> description = Run(3, annotables, KyrMathPoint2D(1, 6));
    ASSERT_TRUE(description);
    // The edges are line 2 along x and line 3 along y: the corners (2, 0) and (0, 0), measured along x.
    EXPECT_NEAR(2.0, description->GetValue(), 1e-9);
}

// A selection of something other than a segment refuses the chamfer at the 2D rules.
TEST_F(ChamferExpert, AnArcAmongTheSelectionsIsRefused) {
    std::vector<KyrAnnAnnotable*> annotables = {Line({2, 0}, {0, 2}),
                                                Arc({0, 0}, 5.0, 0.0, 1.0, KyrMathPoint2D(5, 0))};
    annotables.resize(3, nullptr);
    ChamferProbe probe(KyrMathPlane(), 2, annotables.data(), KyrMathPoint2D(1, -5), AnnPositioningMode(0),
                       KyrAnnConfiguration::Default);
    EXPECT_EQ(kRefusedEarlier, probe.UpToPoints());
}
// 3D elements are seen through operators; a selection seen in a section reads its wireframe geometry as it is,
// and any other element's cutting profile is set aside for its operator.
TEST_F(ChamferExpert, ThreeDElementsAndTheirCuttingProfiles) {
    const KyrAnn3DGeometry segment(2, {KyrMathPoint(2, 0, 0), KyrMathPoint(0, 2, 0)});
    const KyrAnn2DGeometry projected(KyrAnnLine2D::Segment(KyrMathPoint2D(2, 0), KyrMathPoint2D(0, 2)));
    auto profile = KyrAdopt(new KyrSpecObject("DrwSectionProfile", "Profile"));
    auto scripted = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnnAnnotable::ScriptGeometry(scripted.get(), projected, segment);
    auto wire = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnn3DElement::Script(wire.get(), KyrAnn3DElement::Wire(segment));
    const KyrMathPoint2D pick(1, 1);

    KyrAnn3D2DSelection inSection(nullptr, scripted.get(), &pick, 0, KyrAnnConfiguration::Default);
    inSection.SetCuttingProfile(profile.get());
    KyrAnn3D2DSelection seen(nullptr, scripted.get(), &pick, 0, KyrAnnConfiguration::Default);
    KyrAnnSelection profiled(nullptr, wire.get(), &pick, 0);
    profiled.SetCuttingProfile(profile.get());
    KyrAnnAnnotable* annotables[3] = {&inSection, &seen, &profiled};
    ChamferProbe probe(KyrMathPlane(), 3, annotables, KyrMathPoint2D(1, -5), AnnPositioningMode(0),
                       KyrAnnConfiguration::Default);
    ASSERT_EQ(S_OK, probe.Dispatch());

    EXPECT_FALSE(probe.HasOperator(0));
    EXPECT_EQ(2, int(probe.Geometry3D(0).GetGeometryType()));
    KyrISpecObject_var kept;
    EXPECT_EQ(S_OK, probe.Annotable(0)->GetCuttingProfile(kept, 0));

    EXPECT_TRUE(probe.HasOperator(1));

    EXPECT_TRUE(probe.HasOperator(2));
    KyrISpecObject_var moved, left;
    EXPECT_EQ(S_OK, probe.Annotable(2)->GetFalseCuttingProfile(moved));
    EXPECT_EQ(profile.get(), moved.get());
    EXPECT_EQ(E_FAIL, probe.Annotable(2)->GetCuttingProfile(left, 0));

    // A 2D line needs no operator; a missing selection is a failed check.
    KyrAnnAnnotable* lines[3] = {Line({2, 0}, {0, 2}), Line({2, 0}, {10, 0}), nullptr};
    ChamferProbe flat(KyrMathPlane(), 2, lines, KyrMathPoint2D(1, -5), AnnPositioningMode(0),
                      KyrAnnConfiguration::Default);
    ASSERT_EQ(S_OK, flat.Dispatch());
    EXPECT_FALSE(flat.HasOperator(0));
    EXPECT_FALSE(flat.HasOperator(1));
    KyrAnnAnnotable* missing[3] = {Line({2, 0}, {0, 2}), nullptr, nullptr};
    ChamferProbe short_(KyrMathPlane(), 2, missing, KyrMathPoint2D(1, -5), AnnPositioningMode(0),
                        KyrAnnConfiguration::Default);
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, short_.Dispatch());
    const std::vector<CheckReport> expected = {
        {"ON POINTER ", "", "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpChamfer"}};
    EXPECT_EQ(expected, Checks());
}
// At construction every edge that crosses the chamfer's line, as the draw items give them, marks its selection
// with the crossing point; an element that is no 2D line stops the marking.
TEST_F(ChamferExpert, TheEdgesMarkWhereTheyCrossTheChamfer) {
    struct Case {
        const char* what;
        std::vector<std::pair<KyrMathPoint2D, KyrMathPoint2D>> lines;
        bool arc;
        std::vector<std::optional<KyrMathPoint2D>> points;
    };
    const Case cases[] = {
        {"a square corner", {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}, {{0, 2}, {0, 10}}}, false,
         {std::nullopt, KyrMathPoint2D(2, 0), KyrMathPoint2D(0, 2)}},
        {"an edge parallel to the chamfer", {{{2, 0}, {0, 2}}, {{5, 0}, {3, 2}}, {{0, 3}, {0, 10}}}, false,
         {std::nullopt, std::nullopt, KyrMathPoint2D(0, 2)}},
        {"an arc among the edges", {{{2, 0}, {0, 2}}, {{2, 0}, {10, 0}}}, true,
         {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        std::vector<KyrAnnAnnotable*> annotables;
        for (const auto& [start, end] : c.lines) annotables.push_back(Line(start, end));
        if (c.arc) annotables.push_back(Arc({0, 0}, 5.0, 0.0, 1.0, KyrMathPoint2D(5, 0)));
        annotables.resize(3, nullptr);
        const int count = c.arc ? 3 : int(c.lines.size());
        ChamferProbe probe(KyrMathPlane(), count, annotables.data(), KyrMathPoint2D(1, -5), AnnPositioningMode(0),
                           KyrAnnConfiguration::Default);
        for (int i = 0; i < count; ++i) {
            const auto* selection = dynamic_cast<const KyrAnnSelection*>(probe.Annotable(i));
            ASSERT_TRUE(selection) << c.what;
            KyrMathPoint2D point;
            const HRESULT hr = selection->GetAmbiguityPoint(point);
            EXPECT_EQ(c.points[i].has_value() ? S_OK : E_FAIL, hr) << c.what << ", selection " << i + 1;
            if (c.points[i] && SUCCEEDED(hr)) ExpectNear(*c.points[i], point, c.what);
        }
    }
}

// Representation type 3 measures the chamfer's segment on the expert's view plane: the same value and points in a
// view whose plane is the sheet's, in one turned out of it, and measured in true 3D.
TEST_F(ChamferExpert, TypeThreeMeasuresTheSameInAnyViewPlaneAndInTrueThreeD) {
    // The chamfer 4 by 2 at the end of an edge along x, measured along that edge from (1, -5) (the figures of
    // the two-line row of the table above).
    const KyrMathPoint2D chamfer[2] = {{4, 0}, {0, 2}}, edge[2] = {{4, 0}, {10, 0}};
    const double a = 40.0 * KyrPI / 180.0;
    const KyrMathPlane sheet,
        turned(KyrMathPoint(0, 0, 3), KyrMathVector(1, 0, 0), KyrMathVector(0, std::cos(a), std::sin(a)));
    std::vector<KyrBaseUnknown_var> views;
    auto viewOn = [&](const KyrMathPlane& plane) {
        auto drawn = KyrAdopt(new KyrDrwView("View"));
        drawn->SetViewPlane(plane);
        views.push_back(KyrBaseUnknown_var(static_cast<KyrIView*>(drawn.get())));
        return KyrIAnn2DPresentationContext_var(views.back().get()).get();
    };
    std::vector<std::unique_ptr<KyrAnnSelection>> made;
    // A 2D line of a view, or an edge of 3D lying in the sheet's plane, picked at its middle.
    auto lineIn = [&](KyrIAnn2DPresentationContext* view, const KyrMathPoint2D* ends, bool threeD) {
        const KyrMathPoint2D middle = ends[0] + (ends[1] - ends[0]) * 0.5;
        if (!threeD) {
            auto line =
                KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(ends[0], ends[1]))));
            elements.push_back(line);
            made.push_back(std::make_unique<KyrAnnSelection>(view, line.get(), &middle, 0));
            return static_cast<KyrAnnAnnotable*>(made.back().get());
        }
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        const KyrMathPoint start(ends[0].GetX(), ends[0].GetY(), 0), end(ends[1].GetX(), ends[1].GetY(), 0);
        KyrAnnAnnotable::ScriptGeometry(element.get(), KyrAnn2DGeometry(KyrAnnLine2D::Segment(ends[0], ends[1])),
                                        KyrAnn3DGeometry(2, {start, end}));
        elements.push_back(element);
        made.push_back(
            std::make_unique<KyrAnn3D2DSelection>(view, element.get(), &middle, 0, KyrAnnConfiguration::Default));
        return static_cast<KyrAnnAnnotable*>(made.back().get());
    };
    struct Case {
        const char* what;
        const KyrMathPlane* plane;
        bool threeD;
    };
    const Case cases[] = {
        {"in a view on the sheet's plane", &sheet, false},
        {"in a view turned out of the sheet", &turned, false},
        {"in true 3D", &sheet, true},
    };
    for (const Case& c : cases) {
        KyrIAnn2DPresentationContext* view = viewOn(*c.plane);
        std::vector<KyrAnnAnnotable*> annotables = {lineIn(view, chamfer, c.threeD), lineIn(view, edge, c.threeD)};
        std::unique_ptr<KyrAnnExpert> expert = Make(14, annotables, KyrMathPoint2D(1, -5));
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(S_OK, expert->SetChamferRepType(3)) << c.what;
        const int mode = c.threeD ? 5 : 3;
        ASSERT_EQ(S_OK, expert->SetLineDirection(mode, mode, nullptr, nullptr)) << c.what;
        ASSERT_EQ(1, expert->Run()) << c.what;
        const KyrAnnDescription description = DescriptionOf(*expert);
        ExpectNear({4, -5}, description.GetPoint(1), c.what);
        ExpectNear({0, -5}, description.GetPoint(2), c.what);
        ExpectNear({4, 0}, description.GetPoint(4), c.what);
        ExpectNear({0, 2}, description.GetPoint(5), c.what);
        EXPECT_NEAR(4.0, description.GetValue(), 1e-9) << c.what;
    }
}
}  // namespace
