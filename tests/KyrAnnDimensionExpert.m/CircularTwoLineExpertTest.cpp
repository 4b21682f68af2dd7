// The experts of circular elements measured across two parallel lines: the cylinder radius and diameter (by one
// face, two faces of one cylinder, or two lines), the edge-on circle, the tangent radius and diameter of a circle
// and the torus radius and diameter, with their half dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnn3DElement.h"
#include "KyrAnnExpert.h"
#include "KyrAnnLine2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrGkxObject.h"
#include "KyrMathConstants.h"
#include "KyrScriptedCell.h"
#include "PointExpectations.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kTorusSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpDimTorus";
const char* const kCylinderSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpDimCylinder";

class CircularTwoLineExpert : public VelmoraTest {
protected:
    KyrBaseUnknown* Element3D(const KyrAnn3DElement& data) {
        KyrBaseUnknown_var element = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(2));
        KyrAnn3DElement::Script(element.get(), data);
        elements.push_back(element);
        return element.get();
    }
    KyrBaseUnknown* Element2D(const KyrAnn2DGeometry& geometry) {
        KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry, {});
        elements.push_back(element);
        return element.get();
    }
    KyrAnnSelection* Select(KyrBaseUnknown* element, const KyrMathPoint2D& pick) {
        selections.push_back(std::make_unique<KyrAnnSelection>(nullptr, element, &pick, 0));
        return selections.back().get();
    }
    // The expert of the type on the selections in the XY view, offset 2, positioning mode 0, version 64240.
    std::unique_ptr<KyrAnnExpert> Make(int type, std::vector<KyrAnnAnnotable*> annotables) {
        return std::unique_ptr<KyrAnnExpert>(KyrAnnExpert::Create(
            KyrDrwDimType(type), KyrMathPlane(), int(annotables.size()), annotables.data(), 2.0,
            KyrDimPositioningDomain(1), AnnPositioningMode(0), KyrAnnConfiguration(64240, 0, 1.0, 0)));
    }
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> selections;
};

KyrAnn3DElement Cylinder(double radius = 2.0, KyrMathPoint base = {0, 0, 0}) {
    return KyrAnn3DElement::CylinderFace(base, {1, 0, 0}, 10.0, radius);
}

KyrAnnDescription DescriptionOf(const KyrAnnExpert& expert) {
    KyrAnnDescription description;
    expert.GetDescription(description);
    return description;
}

// One face: the silhouette nearest the pick first, the opposite one second; the diameter runs between them at the
// pick's feet moved by the offset along the lines, the radius from the axis to the first silhouette.
TEST_F(CircularTwoLineExpert, ACylinderFaceIsMeasuredAcrossItsSilhouettes) {
    struct Case {
        const char* what;
        int type;
        KyrMathPoint2D pick;
        KyrMathPoint2D p4, p5;
        double value;
        int word1, word2;
        int left, right;
    };
    const Case cases[] = {
        {"diameter picked near the left edge", 11, {5, 1}, {7, 2}, {7, -2}, 4.0, 0, 1, 2, 2},
        {"diameter picked near the right edge", 11, {5, -1}, {7, -2}, {7, 2}, 4.0, 1, 0, 2, 2},
        {"radius picked near the left edge", 7, {5, 1}, {7, 0}, {7, 2}, 2.0, 0, 1, 1, 2},
        {"radius picked near the right edge", 7, {5, -1}, {7, 0}, {7, -2}, 2.0, 1, 0, 1, 2},
    };
    for (const Case& c : cases) {
        auto expert = Make(c.type, {Select(Element3D(Cylinder()), c.pick)});
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(1, expert->Run()) << c.what;
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_EQ(c.type, description.GetMode()) << c.what;
        ExpectNear(c.p4, description.GetPoint(4), c.what);
        ExpectNear(c.p5, description.GetPoint(5), c.what);
        ExpectNear(c.p4, description.GetPoint(1), c.what);
        ExpectNear(c.p5, description.GetPoint(2), c.what);
        EXPECT_NEAR(c.value, description.GetValue(), 1e-9) << c.what;
        ExpectKinds(description, c.left, c.right, c.what);
        KyrAnnAssociativity first, second;
        expert->GetAssociativity(1, first);
        expert->GetAssociativity(2, second);
        EXPECT_EQ(c.word1, first.GetInt(1)) << c.what;
        EXPECT_EQ(c.word2, second.GetInt(1)) << c.what;
        EXPECT_EQ(0, first.GetInt(3)) << c.what;
    }
}

// A selection of 3D geometry seen in the view gives its own silhouette and record: the one nearest its pick.
TEST_F(CircularTwoLineExpert, ASelectionSeenInTheViewGivesItsOwnSilhouette) {
    for (const auto& [pick, p4, word] : {std::tuple{KyrMathPoint2D(5, 1), KyrMathPoint2D(7, 2), 0},
                                         std::tuple{KyrMathPoint2D(5, -1), KyrMathPoint2D(7, -2), 1}}) {
        KyrAnn3D2DSelection seen(nullptr, Element3D(Cylinder()), &pick, 0, KyrAnnConfiguration(64240, 0, 1.0, 0));
        KyrAnnAssociativity own;
        seen.GetAssociativity(own);
        EXPECT_EQ(word, own.GetInt(1));
        auto expert = Make(11, {&seen});
        ASSERT_EQ(1, expert->Run()) << word;
        const KyrAnnDescription description = DescriptionOf(*expert);
        ExpectNear(p4, description.GetPoint(4), "first silhouette");
        EXPECT_NEAR(4.0, description.GetValue(), 1e-9);
    }
}

TEST_F(CircularTwoLineExpert, TwoFacesOfOneCylinderBecomeOneSelectionAndTwoCylindersAreRefused) {
    struct Case {
        const char* what;
        KyrAnn3DElement second;
        int run, count;
    };
    const Case cases[] = {
        {"two faces of one cylinder", Cylinder(), 1, 1},
        {"radii apart", Cylinder(3.0), 0, 2},
        {"axes apart", Cylinder(2.0, {0, 1, 0}), 0, 2},
    };
    for (const Case& c : cases) {
        auto expert =
            Make(11, {Select(Element3D(Cylinder()), {5, 1}), Select(Element3D(c.second), {5, -1})});
        ASSERT_TRUE(expert) << c.what;
        EXPECT_EQ(c.run, expert->Run()) << c.what;
        EXPECT_EQ(c.count, expert->GetNbSelection()) << c.what;
        if (c.run) {
            EXPECT_NEAR(4.0, DescriptionOf(*expert).GetValue(), 1e-9) << c.what;
        }
    }
}

// Two lines: a 2D line with a 3D straight element, or two body edges, pass; two 3D lines of wire are refused.
TEST_F(CircularTwoLineExpert, TwoLinesMeasuredAcrossUnlessBothAreThreeDWires) {
    const KyrAnn3DGeometry lower(2, {{0, -2, 0}, {10, -2, 0}}), upper(2, {{0, 2, 0}, {10, 2, 0}});
    const KyrAnn2DGeometry flatUpper(2, {{0, 2}, {10, 2}});
    struct Case {
        const char* what;
        KyrBaseUnknown* first;
        KyrBaseUnknown* second;
        int run;
    };
    const Case cases[] = {
        {"a 2D line and a 3D line", Element2D(flatUpper), Element3D(KyrAnn3DElement::Wire(lower)), 1},
        {"two 3D lines", Element3D(KyrAnn3DElement::Wire(upper)), Element3D(KyrAnn3DElement::Wire(lower)), 0},
        {"two body edges", Element3D(KyrAnn3DElement::Edge(upper)), Element3D(KyrAnn3DElement::Edge(lower)), 1},
    };
    for (const Case& c : cases) {
        auto expert = Make(11, {Select(c.first, {5, 2.1}), Select(c.second, {5, -2.1})});
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(c.run, expert->Run()) << c.what;
        if (!c.run) continue;
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_NEAR(4.0, description.GetValue(), 1e-9) << c.what;
        ExpectNear({7, 2}, description.GetPoint(4), c.what);
        ExpectNear({7, -2}, description.GetPoint(5), c.what);
    }
}

// The radius of a 2D first selection runs to the second line where change 3 applies, else to the first.
TEST_F(CircularTwoLineExpert, ARadiusOfTwoDLinesEndsOnTheSecondAtChangeThree) {
    for (const auto& [effective, p5] : {std::pair{1, KyrMathPoint2D(7, -2)}, std::pair{0, KyrMathPoint2D(7, 2)}}) {
        KyrAnnConfiguration::ForceEffective(3, effective);
        auto expert = Make(7, {Select(Element2D(KyrAnn2DGeometry(2, {{0, 2}, {10, 2}})), {5, 2.1}),
                               Select(Element2D(KyrAnn2DGeometry(2, {{0, -2}, {10, -2}})), {5, -2.1})});
        ASSERT_EQ(1, expert->Run()) << effective;
        const KyrAnnDescription description = DescriptionOf(*expert);
        ExpectNear({7, 0}, description.GetPoint(4), "middle");
        ExpectNear(p5, description.GetPoint(5), "second anchor");
        KyrAnnConfiguration::Unforce(3);
    }
}

// With a positioning point the anchors are its feet on the silhouettes and the offset is read from it.
TEST_F(CircularTwoLineExpert, APositioningPointGivesTheAnchorsAndTheOffset) {
    KyrAnnAnnotable* face[] = {Select(Element3D(Cylinder()), {5, 1})};
    std::unique_ptr<KyrAnnExpert> expert(KyrAnnExpert::Create(KyrDrwDimType(11), KyrMathPlane(), 1, face,
                                                              KyrMathPoint2D(8, 5), AnnPositioningMode(0),
                                                              KyrAnnConfiguration(64240, 0, 1.0, 0)));
    ASSERT_EQ(1, expert->Run());
    const KyrAnnDescription description = DescriptionOf(*expert);
    ExpectNear({8, 2}, description.GetPoint(4), "P4");
    ExpectNear({8, -2}, description.GetPoint(5), "P5");
    KyrMathPoint2D position;
    ASSERT_EQ(S_OK, expert->GetPositioningPoint(position));
    ExpectNear({8, 5}, position, "position");
}

// An unknown positioning mode is reported and the position taken at the origin; the run goes on.
TEST_F(CircularTwoLineExpert, AnUnknownPositioningModeIsReportedAndTheOriginTaken) {
    KyrAnnAnnotable* face[] = {Select(Element3D(Cylinder()), {5, 1})};
    std::unique_ptr<KyrAnnExpert> expert(KyrAnnExpert::Create(KyrDrwDimType(11), KyrMathPlane(), 1, face, 2.0,
                                                              KyrDimPositioningDomain(1), AnnPositioningMode(7),
                                                              KyrAnnConfiguration(64240, 0, 1.0, 0)));
    ClearChecks();
    ASSERT_EQ(1, expert->Run());
    const std::vector<CheckReport> report = {{"BOOL IS FALSE", "InvalidEnumValueError", kCylinderSource}};
    EXPECT_EQ(report, Checks());
    ExpectNear({0, 2}, DescriptionOf(*expert).GetPoint(4), "P4 at the origin's foot");
    ExpectNear({0, -2}, DescriptionOf(*expert).GetPoint(5), "P5 at the origin's foot");
}

// Infinite lines are anchored at their middles, which need not face each other: such a dimension cannot be
// slanted, and a slant angle then fails the construction.
TEST_F(CircularTwoLineExpert, ASlantOnADimensionThatCannotBeSlantedFails) {
    const KyrAnn2DGeometry upper(KyrAnnLine2D::Infinite({0, 2}, {1, 0}));
    const KyrAnn2DGeometry lower(KyrAnnLine2D::Infinite({5, -2}, {1, 0}));
    for (const auto& [angle, run] : {std::pair{0.0, 1}, std::pair{30.0, 0}}) {
        auto expert = Make(11, {Select(Element2D(upper), {3, 2.1}), Select(Element2D(lower), {3, -2.1})});
        expert->SetAngle(angle);
        ASSERT_EQ(run, expert->Run()) << angle;
        if (!run) continue;
        const KyrAnnDescription description = DescriptionOf(*expert);
        ExpectNear({0, 2}, description.GetPoint(4), "middle of the first line");
        ExpectNear({5, -2}, description.GetPoint(5), "middle of the second line");
        EXPECT_NEAR(4.0, description.GetValue(), 1e-9);
    }
}

TEST_F(CircularTwoLineExpert, HalfDimensionsOfACylinder) {
    // The diameter of one face is halved: from the middle to its first side; the radius ignores the mode.
    auto diameter = Make(11, {Select(Element3D(Cylinder()), {5, 1})});
    diameter->SetHalfDimMode(1);
    ASSERT_EQ(1, diameter->Run());
    ExpectNear({7, 0}, DescriptionOf(*diameter).GetPoint(4), "half diameter P4");
    ExpectNear({7, 2}, DescriptionOf(*diameter).GetPoint(5), "half diameter P5");
    EXPECT_NEAR(2.0, DescriptionOf(*diameter).GetValue(), 1e-9);
    auto radius = Make(7, {Select(Element3D(Cylinder()), {5, 1})});
    radius->SetHalfDimMode(1);
    ASSERT_EQ(1, radius->Run());
    ExpectNear({7, 2}, DescriptionOf(*radius).GetPoint(5), "radius unchanged");
}

// A circle seen edge-on is a segment: measured between its ends along the normal of the segment.
TEST_F(CircularTwoLineExpert, ACircleSeenEdgeOnIsMeasuredBetweenTheEndsOfItsSegment) {
    const KyrAnn3DGeometry circle = KyrAnn3DGeometry::Circle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 3.0);
    for (const auto& [type, half, value] : {std::tuple{12, 0, 6.0}, std::tuple{8, 1, 3.0}}) {
        auto expert = Make(type, {Select(Element3D(KyrAnn3DElement::Edge(circle)), {0, 1})});
        ASSERT_TRUE(expert);
        expert->SetHalfDimMode(half);
        ASSERT_EQ(1, expert->Run()) << type;
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_EQ(type, description.GetMode());
        EXPECT_NEAR(value, description.GetValue(), 1e-9) << type;
        // The extension lines run across the segment (along x).
        EXPECT_NEAR(description.GetPoint(1).GetY(), description.GetPoint(4).GetY(), 1e-9) << type;
    }
    // A circle seen face-on is no segment.
    const KyrAnn3DGeometry facing = KyrAnn3DGeometry::Circle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 3.0);
    auto refused = Make(12, {Select(Element3D(KyrAnn3DElement::Edge(facing)), {3, 0})});
    EXPECT_EQ(0, refused->Run());
}

// An edge of code 5 carrying a circle is made canonical when the expert is made, then seen edge-on.
TEST_F(CircularTwoLineExpert, AnEdgeOfCodeFiveIsMeasuredAsTheCircleItCarries) {
    std::vector<KyrMathPoint> points;
    for (int i = 0; i <= 12; ++i)
        points.emplace_back(0.0, 3.0 * std::cos(i * KyrPI / 6), 3.0 * std::sin(i * KyrPI / 6));
    points.pop_back();
    KyrAnn3DElement edge = KyrAnn3DElement::Edge(KyrAnn3DGeometry::Curve(points, true));
    edge.edgeType = 5;
    auto expert = Make(12, {Select(Element3D(edge), {0, 1})});
    ASSERT_EQ(1, expert->Run());
    EXPECT_NEAR(6.0, DescriptionOf(*expert).GetValue(), 1e-9);
}

// The tangent dimension measures the circle across the measuring direction: mode 3 as mode 1.
TEST_F(CircularTwoLineExpert, ATangentDimensionFollowsTheMeasuringMode) {
    struct Case {
        const char* what;
        int type, mode;
        AnnPositioningMode positioning;
        int run;
        double value;
        bool vertical;  // extension lines along y
    };
    const Case cases[] = {
        {"diameter in mode 1", 10, 1, AnnPositioningMode(0), 1, 10.0, true},
        {"diameter in mode 3 as mode 1", 10, 3, AnnPositioningMode(0), 1, 10.0, true},
        {"diameter in mode 2", 10, 2, AnnPositioningMode(0), 1, 10.0, false},
        {"radius in mode 1", 6, 1, AnnPositioningMode(1), 1, 10.0, true},
        {"positioning mode 2 asks an empty geometry", 10, 1, AnnPositioningMode(2), 0, 0.0, true},
    };
    for (const Case& c : cases) {
        KyrAnnAnnotable* circle[] = {Select(Element2D(KyrAnn2DGeometry(3, {{0, 0}, {5, 0}})), {3, 4})};
        std::unique_ptr<KyrAnnExpert> expert(KyrAnnExpert::Create(KyrDrwDimType(c.type), KyrMathPlane(), 1, circle,
                                                                  2.0, KyrDimPositioningDomain(1), c.positioning,
                                                                  KyrAnnConfiguration(64240, 0, 1.0, 0)));
        ASSERT_TRUE(expert) << c.what;
        ASSERT_EQ(S_OK, expert->SetLineDirection(c.mode, c.mode, nullptr, nullptr)) << c.what;
        ASSERT_EQ(c.run, expert->Run()) << c.what;
        if (!c.run) continue;
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_NEAR(c.value, description.GetPoint(4).DistanceTo(description.GetPoint(5)), 1e-9) << c.what;
        const KyrMathVector2D extension = description.GetPoint(1) - description.GetPoint(4);
        EXPECT_NEAR(0.0, c.vertical ? extension.GetX() : extension.GetY(), 1e-9) << c.what;
        EXPECT_NEAR(2.0, extension.Norm(), 1e-9) << c.what;
    }
}

KyrAnn3DElement Torus(KyrMathVector axis = {1, 0, 0}) {
    return KyrAnn3DElement::TorusFace({0, 0, 0}, axis, 10.0, 2.0);
}

// A torus from the side is measured on its equator circle nearest the pick, seen edge-on: the diameter across it,
// the radius from its middle; half dimensions only for the diameter.
TEST_F(CircularTwoLineExpert, ATorusIsMeasuredOnTheEquatorNearestThePick) {
    struct Case {
        const char* what;
        int type;
        unsigned char half;
        KyrMathPoint2D pick;
        int run;
        double value;
        int word4;
    };
    const Case cases[] = {
        {"diameter on the outer equator", 25, 0, {0, 11.8}, 1, 24.0, 3},
        {"diameter on the centre circle", 25, 0, {0, 10.3}, 1, 20.0, 2},
        {"radius on the inner equator", 24, 0, {0, 8.2}, 1, 8.0, 1},
        {"half diameter", 25, 1, {0, 11.8}, 1, 12.0, 3},
        {"half radius refused", 24, 1, {0, 11.8}, 0, 0.0, 3},
    };
    for (const Case& c : cases) {
        auto expert = Make(c.type, {Select(Element3D(Torus()), c.pick)});
        ASSERT_TRUE(expert) << c.what;
        expert->SetHalfDimMode(c.half);
        ClearChecks();
        ASSERT_EQ(c.run, expert->Run()) << c.what;
        KyrAnnAssociativity record;
        expert->GetAssociativity(1, record);
        EXPECT_EQ(c.word4, record.GetInt(4)) << c.what;
        if (!c.run) {
            const std::vector<CheckReport> report = {{"BOOL IS FALSE", "", kTorusSource}};
            EXPECT_EQ(report, Checks()) << c.what;
            continue;
        }
        const KyrAnnDescription description = DescriptionOf(*expert);
        EXPECT_EQ(c.type, description.GetMode()) << c.what;
        EXPECT_NEAR(c.value, description.GetValue(), 1e-9) << c.what;
        EXPECT_NEAR(c.value, description.GetPoint(4).DistanceTo(description.GetPoint(5)), 1e-9) << c.what;
    }
}

TEST_F(CircularTwoLineExpert, ATorusSeenFromAboveOrCutIsRefused) {
    auto above = Make(25, {Select(Element3D(Torus({0, 0, 1})), {0, 11.8})});
    EXPECT_EQ(0, above->Run());

    TestDrawing drawing;
    KyrAnnSelection* cut = Select(Element3D(Torus()), {0, 11.8});
    KyrISpecObject_var profile = drawing.MakeFeature("TestFeature");
    cut->SetCuttingProfile(profile.get());
    auto cutExpert = Make(25, {cut});
    EXPECT_EQ(0, cutExpert->Run());
    // The same face whole is measured.
    auto whole = Make(25, {Select(Element3D(Torus()), {0, 11.8})});
    EXPECT_EQ(1, whole->Run());
}

// A parent of a torus face is measured on the equator its record names (word 4); a record naming none is refused.
TEST_F(CircularTwoLineExpert, ATorusParentIsMeasuredOnTheEquatorItsRecordNames) {
    for (const auto& [word, run] : {std::pair{3, 1}, std::pair{1, 1}, std::pair{0, 0}}) {
        KyrAnnParent parent(nullptr, Element3D(Torus()));
        KyrAnnAssociativity record;
        record.SetInt(4, word);
        parent.SetAssociativity(record);
        auto expert = Make(25, {&parent});
        ClearChecks();
        ASSERT_EQ(run, expert->Run()) << word;
        if (!run) {
            const std::vector<CheckReport> report = {{"BOOL IS FALSE", "", kTorusSource}};
            EXPECT_EQ(report, Checks());
            continue;
        }
        EXPECT_NEAR(word == 3 ? 24.0 : 16.0, DescriptionOf(*expert).GetValue(), 1e-9) << word;
    }
}

// The torus expert takes its type from one selection only: two keep the placeholder, with a report.
TEST_F(CircularTwoLineExpert, ATorusExpertOfTwoSelectionsKeepsThePlaceholder) {
    ClearChecks();
    auto expert = Make(25, {Select(Element3D(Torus()), {0, 11.8}), Select(Element3D(Torus()), {0, -11.8})});
    ASSERT_TRUE(expert);
    EXPECT_EQ(20, DescriptionOf(*expert).GetMode());
    const std::vector<CheckReport> report = {{"BOOL IS FALSE", "", kTorusSource}};
    EXPECT_EQ(report, Checks());
    ClearChecks();
    EXPECT_EQ(0, expert->Run());
}
}  // namespace
