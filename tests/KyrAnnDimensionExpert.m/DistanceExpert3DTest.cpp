// The distance and length expert on 3D geometry seen in a view: crossing lines of which one comes from 3D in a
// view outside any sheet, the length of a cylinder face between its end circles, true lengths in 3D and partial
// true lengths.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DistanceProbe.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnn3DElement.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnExpert.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "GeneratedViews.h"
#include "KyrDrwView.h"
#include "KyrGkxObject.h"
#include "KyrScriptedCell.h"
#include "PointExpectations.h"
#include "VelmoraTest.h"

namespace {
KyrAnnConfiguration Version(int version) {
    return KyrAnnConfiguration(version, 0, 1.0, 0);
}

class DistanceExpert3D : public VelmoraTest {
protected:
    // A view of the context kind (3: outside any sheet).
    KyrIAnn2DPresentationContext* View(int kind) {
        KyrBaseUnknown_var held =
            KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIView*>(new KyrDrwView("View"))));
        GeneratedViews::MakeFreeViewOfKind(held.get(), kind);
        views.push_back(held);
        // The view keeps its presentation context, so the pointer lives as long as the view.
        return KyrIAnn2DPresentationContext_var(held.get()).get();
    }
    // An element with 3D data (its 3D geometry scripted with it).
    KyrBaseUnknown* Element3D(const KyrAnn3DElement& data) {
        KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnn3DElement::Script(element.get(), data);
        elements.push_back(element);
        return element.get();
    }
    // An element with only 2D geometry.
    KyrBaseUnknown* Element2D(const KyrAnn2DGeometry& geometry) {
        KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry, {});
        elements.push_back(element);
        return element.get();
    }
    KyrAnnSelection* Select(KyrIAnn2DPresentationContext* view, KyrBaseUnknown* element, const KyrMathPoint2D& pick) {
        selections.push_back(std::make_unique<KyrAnnSelection>(view, element, &pick, 0));
        return selections.back().get();
    }
    // A face of the topology with 3D data.
    KyrBaseUnknown* Face(const KyrAnn3DElement& data) {
        KyrBaseUnknown_var face = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(2));
        KyrAnn3DElement::Script(face.get(), data);
        elements.push_back(face);
        return face.get();
    }
    // A selection of 3D geometry seen in the XY plane from the pick.
    KyrAnn3D2DSelection* Select3D(KyrBaseUnknown* element, const KyrMathPoint2D* pick,
                                  const KyrAnnConfiguration& configuration = Version(64240)) {
        selections3D.push_back(std::make_unique<KyrAnn3D2DSelection>(nullptr, element, pick, 0, configuration));
        return selections3D.back().get();
    }
    // One report of the kind since the checks were cleared, or none for null.
    void ExpectReport(const char* kind, const char* what) {
        if (!kind) {
            EXPECT_TRUE(Checks().empty()) << what;
            return;
        }
        ASSERT_EQ(1u, Checks().size()) << what;
        EXPECT_EQ(kind, Checks()[0].kind) << what;
    }
    std::vector<KyrBaseUnknown_var> views, elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> selections;
    std::vector<std::unique_ptr<KyrAnn3D2DSelection>> selections3D;
};

// A cylinder face along x from the origin, 10 long, of radius 2.
KyrAnn3DElement Cylinder() {
    return KyrAnn3DElement::CylinderFace({0, 0, 0}, {1, 0, 0}, 10.0, 2.0);
}
// The cylinder bounded by the edges given.
KyrAnn3DElement CylinderBoundedBy(std::vector<KyrAnn3DGeometry> boundary) {
    KyrAnn3DElement data = Cylinder();
    data.boundary = std::move(boundary);
    data.boundaryGiven = true;
    return data;
}
KyrAnn3DGeometry EndCircle(double x, double radius = 2.0) {
    return KyrAnn3DGeometry::Circle({x, 0, 0}, {1, 0, 0}, {0, 1, 0}, radius);
}
// An ellipse at the axis end, its semi-axes the one given and the cylinder's radius.
KyrAnn3DGeometry EllipticEnd(double major) {
    return KyrAnn3DGeometry::Ellipse({10, 0, 0}, {0, major, 0}, {0, 0, 2});
}

// Two crossing segments measured without a fixed direction: from version 62115 they are refused when one of them
// is a line of 3D geometry and one of the selections so read was made in a view outside any sheet (context kind 3).
TEST_F(DistanceExpert3D, CrossingLinesOfThreeDInAViewOutsideAnySheetAreRefusedFromTheirVersion) {
    struct Case {
        const char* what;
        int type3D, surface;
        int kind1, kind2;
        int version, mode;
        HRESULT answer;
    };
    const Case cases[] = {
        {"3D type 7, no sheet", 7, 0, 3, 3, 64240, 3, E_FAIL},
        {"3D type 8 on a plane, no sheet", 8, 1, 3, 3, 64240, 3, E_FAIL},
        {"a plane face, no sheet", 11, 1, 3, 3, 64240, 3, E_FAIL},
        {"true length, no sheet", 7, 0, 3, 3, 64240, 5, E_FAIL},
        {"3D type 8 on a cylinder", 8, 2, 3, 3, 64240, 3, S_OK},
        {"a body edge", 10, 1, 3, 3, 64240, 3, S_OK},
        {"on a sheet", 7, 0, 2, 2, 64240, 3, S_OK},
        {"the 2D line outside any sheet is not asked", 7, 0, 2, 3, 64240, 3, S_OK},
        {"before the version", 7, 0, 3, 3, 62114, 3, S_OK},
        {"along x the lines are not compared", 7, 0, 3, 3, 64240, 1, S_OK},
    };
    const KyrAnn2DGeometry first(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)});
    const KyrAnn2DGeometry second(2, {KyrMathPoint2D(0, 5), KyrMathPoint2D(10, 8)});
    for (const Case& c : cases) {
        KyrAnn3DElement data = KyrAnn3DElement::Edge(KyrAnn3DGeometry(2, {{0, 0, 0}, {10, 0, 0}}));
        data.type3D = c.type3D;
        data.surfaceType = c.surface;
        KyrAnnAnnotable* annotables[2] = {Select(View(c.kind1), Element3D(data), KyrMathPoint2D(5, 0)),
                                          Select(View(c.kind2), Element2D(second), KyrMathPoint2D(5, 6.5))};
        DistanceProbe expert(KyrMathPlane(), 2, annotables, KyrMathPoint2D(5, 20), AnnPositioningMode(0),
                             Version(c.version));
        expert.SetGeometry(0, first);
        expert.SetGeometry(1, second);
        expert.SetMode(c.mode);
        EXPECT_EQ(c.answer, expert.Rules2D()) << c.what;
    }
}

// Parallel lines of 3D geometry pass in a view outside any sheet.
TEST_F(DistanceExpert3D, ParallelLinesOfThreeDPassOutsideAnySheet) {
    KyrAnn3DElement data = KyrAnn3DElement::Edge(KyrAnn3DGeometry(2, {{0, 0, 0}, {10, 0, 0}}));
    data.type3D = 7;
    KyrAnnAnnotable* annotables[2] = {Select(View(3), Element3D(data), KyrMathPoint2D(5, 0)),
                                      Select(View(3), Element3D(data), KyrMathPoint2D(5, 4))};
    DistanceProbe expert(KyrMathPlane(), 2, annotables, KyrMathPoint2D(5, 20), AnnPositioningMode(0), Version(64240));
    expert.SetGeometry(0, KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(10, 0)}));
    expert.SetGeometry(1, KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 4), KyrMathPoint2D(10, 4)}));
    expert.SetMode(3);
    EXPECT_EQ(S_OK, expert.Rules2D());
}
// One selection whose surface is a cylinder or a cone has its 3D data computed for its length (compute-3D type 2),
// from version 51700 on.
TEST_F(DistanceExpert3D, ALengthOfACylinderOrConeFaceComputesItsThreeDData) {
    struct Case {
        const char* what;
        KyrAnn3DElement data;
        int count, version;
        int computeType;
    };
    const Case cases[] = {
        {"a cylinder face", Cylinder(), 1, 64240, 2},
        {"a cone face", KyrAnn3DElement::ConeFace({0, 0, 0}, {1, 0, 0}, 10.0, 2.0, 1.0), 1, 64240, 2},
        {"a plane face", KyrAnn3DElement::PlaneFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 1, 64240, 0},
        {"a distance between two cylinder faces", Cylinder(), 2, 64240, 0},
        {"before the version", Cylinder(), 1, 51699, 0},
    };
    const KyrMathPoint2D pick(5, 1);
    for (const Case& c : cases) {
        KyrAnn3D2DSelection* selection = Select3D(Face(c.data), &pick);
        KyrAnnAnnotable* annotables[2] = {selection, selection};
        DistanceProbe expert(KyrMathPlane(), c.count, annotables, KyrMathPoint2D(5, 20), AnnPositioningMode(0),
                             Version(c.version));
        int type = -1;
        ASSERT_EQ(S_OK, expert.Annotable(0)->GetCompute3DType(type)) << c.what;
        EXPECT_EQ(c.computeType, type) << c.what;
        int given = -1;
        selection->GetCompute3DType(given);
        EXPECT_EQ(0, given) << c.what << ": the caller's selection is left as it was";
    }
}

// The length of a cylinder face needs both ends of its axis bounded by circles of its radius: an end on an ellipse
// is none, an end edge on no curve a failed check; a face known by its canonical geometry, another surface, or
// more than one selection is not looked at.
TEST_F(DistanceExpert3D, ACylinderFaceIsMeasuredOnlyBetweenCircularEnds) {
    KyrBaseUnknown_var canonical = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
    KyrAnn3DElement notACylinder = Cylinder();
    notACylinder.type3D = 10;
    KyrAnn3DElement cone = CylinderBoundedBy({EndCircle(0)});
    cone.surfaceType = 3;
    struct Case {
        const char* what;
        KyrAnn3DElement data;
        bool canonical;
        int count;
        HRESULT answer;
        const char* report;
    };
    const Case cases[] = {
        {"its own end circles", Cylinder(), false, 1, S_OK, nullptr},
        {"the end circles the other way round", CylinderBoundedBy({EndCircle(10), EndCircle(0)}), false, 1, S_OK,
         nullptr},
        {"an end circle of another radius", CylinderBoundedBy({EndCircle(0), EndCircle(10, 3)}), false, 1, E_FAIL,
         nullptr},
        {"only the base circle", CylinderBoundedBy({EndCircle(0)}), false, 1, E_FAIL, nullptr},
        {"a circle beside the axis", CylinderBoundedBy({EndCircle(0), EndCircle(5)}), false, 1, E_FAIL, nullptr},
        {"an elliptic end: its edge lies on an ellipse, no circle", CylinderBoundedBy({EndCircle(0), EllipticEnd(3)}),
         false, 1, E_FAIL, nullptr},
        {"an end on an ellipse of equal semi-axes: still no circle", CylinderBoundedBy({EndCircle(0), EllipticEnd(2)}),
         false, 1, E_FAIL, nullptr},
        {"an end edge on no curve", CylinderBoundedBy({EndCircle(0), KyrAnn3DGeometry(2, {{10, 2, 0}, {10, -2, 0}})}),
         false, 1, E_UNEXPECTED, "ON POINTER "},
        {"no boundary at all", CylinderBoundedBy({}), false, 1, E_UNEXPECTED, "BOOL IS FALSE"},
        {"a cylinder surface without its axis", notACylinder, false, 1, E_FAIL, nullptr},
        {"known by its canonical geometry", CylinderBoundedBy({EndCircle(0)}), true, 1, S_OK, nullptr},
        {"a cone", cone, false, 1, S_OK, nullptr},
        {"two selections", CylinderBoundedBy({EndCircle(0)}), false, 2, S_OK, nullptr},
    };
    const KyrMathPoint2D pick(5, 1);
    for (const Case& c : cases) {
        KyrAnn3D2DSelection* selection = Select3D(Face(c.data), &pick);
        if (c.canonical) selection->SetCanonicalGeometry(canonical.get());
        KyrAnnAnnotable* annotables[2] = {selection, selection};
        DistanceProbe expert(KyrMathPlane(), c.count, annotables, KyrMathPoint2D(5, 20), AnnPositioningMode(0),
                             Version(64240));
        ClearChecks();
        EXPECT_EQ(c.answer, expert.Rules()) << c.what;
        ExpectReport(c.report, c.what);
    }
}

// A cylinder face made of several faces is bounded by the edges of all of them.
TEST_F(DistanceExpert3D, ACylinderOfSeveralFacesTakesTheEdgesOfEach) {
    KyrBaseUnknown* base = Face(CylinderBoundedBy({EndCircle(0)}));
    KyrBaseUnknown* top = Face(CylinderBoundedBy({EndCircle(10)}));
    const KyrMathPoint2D pick(5, 1);
    KyrAnn3D2DSelection* alone = Select3D(base, &pick);
    KyrAnn3D2DSelection* both = Select3D(base, &pick);
    both->AppendFace(base);
    both->AppendFace(top);
    for (const auto& [selection, answer] : {std::pair{alone, E_FAIL}, std::pair{both, S_OK}}) {
        KyrAnnAnnotable* annotables[1] = {selection};
        DistanceProbe expert(KyrMathPlane(), 1, annotables, KyrMathPoint2D(5, 20), AnnPositioningMode(0),
                             Version(64240));
        EXPECT_EQ(answer, expert.Rules());
    }
}

// Selections of 2D geometry, or of elements that are no face, are not looked at.
TEST_F(DistanceExpert3D, OnlyAFaceSelectedInThreeDIsLookedAt) {
    const KyrMathPoint2D pick(5, 1);
    KyrAnn3DElement edge = CylinderBoundedBy({EndCircle(0)});
    KyrAnnAnnotable* onNoFace = Select3D(Element3D(edge), &pick);
    KyrAnnAnnotable* plain = Select(nullptr, Face(CylinderBoundedBy({EndCircle(0)})), pick);
    for (KyrAnnAnnotable* annotable : {onNoFace, plain}) {
        KyrAnnAnnotable* annotables[1] = {annotable};
        DistanceProbe expert(KyrMathPlane(), 1, annotables, KyrMathPoint2D(5, 20), AnnPositioningMode(0),
                             Version(64240));
        EXPECT_EQ(S_OK, expert.Rules());
    }
}

// A partial length measured in 3D: the 3D line (0, 0, 0)-(10, 0, 10), seen in the XY plane as (0, 0)-(10, 0), is
// relimited between its limiting points, or from the one limiting point to the end nearer to the pick as the view
// shows it (the start on a tie); the operator sees the relimited line from then on.
TEST_F(DistanceExpert3D, APartialTrueLengthIsRelimitedInThreeD) {
    const KyrMathTransformation shifted = KyrMathTransformation::Translation(KyrMathVector(20, 0, 0));
    struct Case {
        const char* what;
        KyrMathPoint2D pick;
        std::vector<KyrMathPoint> limits;
        bool aligned;
        KyrMathPoint start, end;
        int code;
    };
    const Case cases[] = {
        {"picked near the end", {8, 0}, {{4, 0, 4}}, false, {4, 0, 4}, {10, 0, 10}, 1},
        {"picked at the middle: the start", {5, 0}, {{4, 0, 4}}, false, {0, 0, 0}, {4, 0, 4}, 0},
        {"two limiting points", {8, 0}, {{2, 0, 2}, {7, 0, 7}}, false, {2, 0, 2}, {7, 0, 7}, 4},
        {"the view's placement moves the line away from the pick", {8, 0}, {{4, 0, 4}}, true, {0, 0, 0}, {4, 0, 4},
         0},
    };
    for (const Case& c : cases) {
        KyrBaseUnknown* element = Element3D(KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {{0, 0, 0}, {10, 0, 10}})));
        KyrAnnSelection* selection = Select(nullptr, element, c.pick);
        if (c.aligned) selection->SetAlignedTransfo(shifted);
        KyrAnnAnnotable* annotables[1] = {selection};
        DistanceProbe expert(KyrMathPlane(), 1, annotables, KyrMathPoint2D(5, 20), AnnPositioningMode(0),
                             Version(64240));
        expert.SetMode(5);
        const KyrMathPoint2D flat[2] = {KyrMathPoint2D(c.limits[0].GetX(), 0),
                                        KyrMathPoint2D(c.limits.back().GetX(), 0)};
        const KyrAnnLimitingPoints limits(&flat[0], &c.limits[0], c.limits.size() > 1 ? &flat[1] : nullptr,
                                          c.limits.size() > 1 ? &c.limits[1] : nullptr);
        expert.SetLimitingPoints(&limits);
        expert.MakeOperator(0);
        ASSERT_EQ(S_OK, expert.Generate3DStep()) << c.what;
        const KyrAnn3DGeometry& line = expert.Geometry3D(0);
        ASSERT_EQ(2, line.GetGeometryType()) << c.what;
        EXPECT_NEAR(0.0, (line.GetPoints()[0] - c.start).Norm(), 1e-9) << c.what;
        EXPECT_NEAR(0.0, (line.GetPoints()[1] - c.end).Norm(), 1e-9) << c.what;
        EXPECT_EQ(c.code, expert.Code(0)) << c.what;
        KyrAnn3DGeometry seen;
        KyrAnnAssociativity record;
        KyrBaseUnknown_var cell;
        ASSERT_EQ(S_OK, expert.Operator(0)->View(seen, record, cell)) << c.what;
        EXPECT_EQ(line.GetPoints(), seen.GetPoints()) << c.what << ": the operator sees the relimited line";
    }
}

// A parent (an existing dimension computed again) keeps the end its record codes: 1 the end, 0 the start, and the
// start after a report for any other code.
TEST_F(DistanceExpert3D, APartialTrueLengthOfAParentKeepsTheEndItsRecordCodes) {
    struct Case {
        int code;
        KyrMathPoint start, end;
        bool reported;
    };
    const Case cases[] = {{1, {4, 0, 4}, {10, 0, 10}, false}, {0, {0, 0, 0}, {4, 0, 4}, false},
                          {7, {0, 0, 0}, {4, 0, 4}, true}};
    for (const Case& c : cases) {
        KyrBaseUnknown* element = Element3D(KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {{0, 0, 0}, {10, 0, 10}})));
        KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), element);
        KyrAnnAnnotable* annotables[1] = {&parent};
        DistanceProbe expert(KyrMathPlane(), 1, annotables, KyrMathPoint2D(5, 20), AnnPositioningMode(0),
                             Version(64240));
        expert.SetMode(5);
        expert.SetCode(0, c.code);
        const KyrMathPoint2D flat(4, 0);
        const KyrMathPoint limit(4, 0, 4);
        const KyrAnnLimitingPoints limits(&flat, &limit, nullptr, nullptr);
        expert.SetLimitingPoints(&limits);
        expert.MakeOperator(0);
        ClearChecks();
        ASSERT_EQ(S_OK, expert.Generate3DStep()) << c.code;
        const KyrAnn3DGeometry& line = expert.Geometry3D(0);
        EXPECT_NEAR(0.0, (line.GetPoints()[0] - c.start).Norm(), 1e-9) << c.code;
        EXPECT_NEAR(0.0, (line.GetPoints()[1] - c.end).Norm(), 1e-9) << c.code;
        EXPECT_EQ(c.reported ? 1u : 0u, Checks().size()) << c.code;
        EXPECT_EQ(c.code, expert.Code(0)) << "the record is left as it was";
    }
}

// Only a length measured in 3D with limiting points is relimited in 3D; a curve is refused, and a line without its
// operator is reported.
TEST_F(DistanceExpert3D, APartialTrueLengthNeedsALineAndItsOperator) {
    const KyrMathPoint2D pick(8, 0);
    const KyrMathPoint2D flat(4, 0);
    const KyrMathPoint limit(4, 0, 4);
    const KyrAnnLimitingPoints limits(&flat, &limit, nullptr, nullptr);
    const KyrAnn3DGeometry slanted(2, {{0, 0, 0}, {10, 0, 10}});
    struct Case {
        const char* what;
        KyrAnn3DGeometry geometry;
        int mode;
        bool withOperator;
        HRESULT answer;
        const char* report;
        size_t points;
    };
    const Case cases[] = {
        {"measured in the view", slanted, 3, true, S_OK, nullptr, 2},
        {"a circle", EndCircle(0), 5, true, E_FAIL, nullptr, 3},
        {"no operator", slanted, 5, false, E_UNEXPECTED, "ON POINTER ", 2},
    };
    for (const Case& c : cases) {
        KyrAnnSelection* selection = Select(nullptr, Element3D(KyrAnn3DElement::Wire(c.geometry)), pick);
        KyrAnnAnnotable* annotables[1] = {selection};
        DistanceProbe expert(KyrMathPlane(), 1, annotables, KyrMathPoint2D(5, 20), AnnPositioningMode(0),
                             Version(64240));
        expert.SetMode(c.mode);
        expert.SetLimitingPoints(&limits);
        if (c.withOperator) expert.MakeOperator(0);
        ClearChecks();
        EXPECT_EQ(c.answer, expert.Generate3DStep()) << c.what;
        ExpectReport(c.report, c.what);
        if (c.withOperator) {
            EXPECT_EQ(c.points, expert.Geometry3D(0).GetPoints().size()) << c.what;
        }
    }
}
// Lengths and distances of 3D geometry made by the factory and run through the whole pipeline.
class DistanceRun3D : public DistanceExpert3D {
protected:
    // Runs the expert of the type on the selections in the modes given (both the same); the description after it.
    int Run(std::unique_ptr<KyrAnnExpert> expert, int mode, KyrAnnDescription& description) {
        if (!expert) return -1;
        if (FAILED(expert->SetLineDirection(mode, mode, nullptr, nullptr))) return -2;
        const int run = expert->Run();
        expert->GetDescription(description);
        return run;
    }
    std::unique_ptr<KyrAnnExpert> Length(KyrAnnAnnotable* selection) {
        KyrAnnAnnotable* annotables[1] = {selection};
        return std::unique_ptr<KyrAnnExpert>(KyrAnnExpert::Create(KyrDrwDimType(2), KyrMathPlane(), 1, annotables,
                                                                  KyrMathPoint2D(3, 5), AnnPositioningMode(0),
                                                                  KyrAnnConfiguration::Default));
    }
};

// The segment (0, 0, 0)-(6, 0, 8) seen from z: 6 long in the view, 10 measured in 3D, its anchors shown where the
// view sees its ends.
TEST_F(DistanceRun3D, ASegmentInThreeDMeasuresItsTrueLength) {
    const KyrMathPoint2D pick(3, 0);
    KyrBaseUnknown* element = Element3D(KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {{0, 0, 0}, {6, 0, 8}})));
    struct Case {
        int mode;
        double value;
    };
    for (const Case& c : {Case{5, 10.0}, Case{3, 6.0}}) {
        KyrAnnDescription description;
        ASSERT_EQ(1, Run(Length(Select3D(element, &pick)), c.mode, description)) << c.mode;
        EXPECT_EQ(2, description.GetMode());
        EXPECT_NEAR(c.value, description.GetValue(), 1e-9) << c.mode;
        ExpectNear(KyrMathPoint2D(0, 0), description.GetPoint(4), "the start as the view shows it");
        ExpectNear(KyrMathPoint2D(6, 0), description.GetPoint(5), "the end as the view shows it");
    }
}

// Two parallel segments 5 apart in the XZ plane: their reference plane stands across the view, so the true
// distance is measured (5) but cannot be shown, and the run fails at its last step; with a positioning point,
// which cannot be carried into that plane, the measuring mode is refused.
TEST_F(DistanceRun3D, AReferencePlaneAcrossTheViewCannotBeShown) {
    const KyrMathPoint2D pick(5, 0);
    KyrBaseUnknown* lower = Element3D(KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {{0, 0, 0}, {10, 0, 0}})));
    KyrBaseUnknown* upper = Element3D(KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {{0, 0, 5}, {10, 0, 5}})));
    KyrAnnAnnotable* annotables[2] = {Select3D(lower, &pick), Select3D(upper, &pick)};
    std::unique_ptr<KyrAnnExpert> byOffset(KyrAnnExpert::Create(KyrDrwDimType(0), KyrMathPlane(), 2, annotables, 5.0,
                                                                KyrDimPositioningDomain(2), AnnPositioningMode(0),
                                                                KyrAnnConfiguration::Default));
    KyrAnnDescription description;
    EXPECT_EQ(0, Run(std::move(byOffset), 5, description));
    EXPECT_NEAR(5.0, description.GetValue(), 1e-9) << "measured before the projection step";

    std::unique_ptr<KyrAnnExpert> byPoint(KyrAnnExpert::Create(KyrDrwDimType(0), KyrMathPlane(), 2, annotables,
                                                               KyrMathPoint2D(5, 3), AnnPositioningMode(0),
                                                               KyrAnnConfiguration::Default));
    ASSERT_TRUE(byPoint);
    EXPECT_EQ(E_FAIL, byPoint->SetLineDirection(5, 5, nullptr, nullptr));
}

// The length of a cylinder face along x, 10 long, seen from z: measured along its silhouette between circular
// ends; an elliptic end refuses it.
TEST_F(DistanceRun3D, ACylinderFaceIsMeasuredBetweenItsEndCirclesOnly) {
    const KyrMathPoint2D pick(5, 1.5);
    struct Case {
        const char* what;
        KyrAnn3DElement data;
        int run;
    };
    const Case cases[] = {
        {"circular ends", Cylinder(), 1},
        {"an elliptic end", CylinderBoundedBy({EndCircle(0), EllipticEnd(3)}), 0},
    };
    for (const Case& c : cases) {
        KyrAnnDescription description;
        EXPECT_EQ(c.run, Run(Length(Select3D(Face(c.data), &pick)), 3, description)) << c.what;
        if (!c.run) continue;
        EXPECT_NEAR(10.0, description.GetValue(), 1e-9) << c.what;
        ExpectNear(KyrMathPoint2D(0, 2), description.GetPoint(4), "the silhouette nearer the pick");
        ExpectNear(KyrMathPoint2D(10, 2), description.GetPoint(5), "the silhouette nearer the pick");
    }
}
}  // namespace
