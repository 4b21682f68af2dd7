// What the expert base does with 3D selections: the view's scale ranging its configurations, the cell index
// and the parents' own records, the torus face seen alone, applicative connectors measured through the element
// they wrap, the true-dimension plane given to the selections, and the parents' 2D data computed from 3D.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnn3DElement.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrDibTolerances.h"
#include "KyrDrwView.h"
#include "KyrEdge.h"
#include "KyrIAnnApplicativeConnector.h"
#include "RecordingExpert.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "TestWrappingConnector.h"
#include "VelmoraTest.h"

using expert::RecordingExpert;

namespace {
constexpr double kClose = 1e-9;

KyrBaseUnknown_var ElementOf(const KyrAnn3DElement& data) {
    KyrBaseUnknown_var element = MarkedElement<KyrEdge>(IID_KyrEdge);
    KyrAnn3DElement::Script(element.get(), data);
    return element;
}

KyrBaseUnknown_var WireOf(const KyrMathPoint& start, const KyrMathPoint& end) {
    return ElementOf(KyrAnn3DElement::Wire(KyrAnn3DGeometry(2, {start, end})));
}

class ExpertBase3D : public VelmoraTest {};

// The scale of the first selection's view becomes the range of the expert's configuration and of its
// description's.
TEST_F(ExpertBase3D, TheFirstViewsScaleRangesBothConfigurations) {
    TestDrawing drawing;
    KyrIAnn2DPresentationContext_var context(drawing.view.get());
    ASSERT_TRUE(context);
    KyrDibTolerances::SetScaleOf(drawing.view.get(), 2.5);
    KyrBaseUnknown_var element = WireOf({0, 0, 0}, {10, 0, 0});
    KyrAnnSelection inView(context.get(), element.get(), nullptr, 2);
    KyrAnnSelection nowhere(nullptr, element.get(), nullptr, 2);
    const KyrAnnConfiguration configuration(64240, 0, 1.0, 0);
    struct Case {
        const char* what;
        KyrAnnAnnotable* first;
        double scale;
    };
    for (const Case& c : {Case{"in a view of scale 2.5", &inView, 2.5}, Case{"in no view", &nowhere, 1.0}}) {
        KyrAnnAnnotable* given[2] = {c.first, &inView};
        RecordingExpert expert(0, 2, given, configuration);
        EXPECT_EQ(c.scale, expert.Configuration().GetScale()) << c.what;
        EXPECT_EQ(c.scale, expert.Description().GetConfiguration().GetScale()) << c.what;
    }
}

// A selection's record takes the cell index of its element; a parent's record is its own.
TEST_F(ExpertBase3D, RecordsTakeTheCellIndexAndParentsKeepTheirOwn) {
    KyrAnn3DElement edge = KyrAnn3DElement::Edge(KyrAnn3DGeometry(2, {{0, 0, 0}, {10, 0, 0}}));
    edge.cellIndex = 5;
    KyrBaseUnknown_var element = ElementOf(edge);
    KyrAnnSelection selection(nullptr, element.get(), nullptr, 2);
    KyrAnnAssociativity recorded;
    recorded.SetInt(2, 1);
    recorded.SetInt(6, 3);
    KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), element.get());
    parent.SetAssociativity(recorded);
    KyrAnnAnnotable* given[2] = {&selection, &parent};
    RecordingExpert expert(0, 2, given);
    KyrAnnAssociativity read;
    ASSERT_EQ(S_OK, expert.GetAssociativity(1, read));
    EXPECT_EQ(5, read.GetInt(6));
    ASSERT_EQ(S_OK, expert.GetAssociativity(2, read));
    EXPECT_EQ(1, read.GetInt(2)) << "the parent's point code";
    EXPECT_EQ(3, read.GetInt(6));

    // The direct generation from parents keeps their records too.
    KyrAnnParent first(KyrIAnn2DPresentationContext_var(), element.get());
    first.SetAssociativity(recorded);
    KyrAnnAnnotable* parents[1] = {&first};
    RecordingExpert direct(2, 1, parents);
    direct.baseDirect = true;
    direct.chosen = "CheckLocal2DRules";
    EXPECT_EQ(0, direct.Run());
    ASSERT_EQ(S_OK, direct.GetAssociativity(1, read));
    EXPECT_EQ(1, read.GetInt(2));
}

// One selection of a torus face is seen alone, its second information saying how the face lies in the working
// plane (the view's x and y here), by dimension type.
TEST_F(ExpertBase3D, ATorusFaceAloneIsToldHowItLies) {
    struct Lying {
        const char* what;
        KyrMathVector axis;
    };
    const Lying lyings[] = {{"across the plane", {0, 0, 1}}, {"along the plane", {0, 1, 0}}, {"slanted", {0, 1, 1}}};
    struct Case {
        int type;
        int across, along, slanted;
    };
    // 9: untouched.
    const Case cases[] = {{24, 0, 1, 9}, {25, 0, 1, 9}, {2, 0, 2, 9}, {0, 0, 3, 9}, {5, 0, 3, 9}};
    for (const Case& c : cases) {
        const int expected[] = {c.across, c.along, c.slanted};
        for (int k = 0; k < 3; ++k) {
            KyrBaseUnknown_var torus = ElementOf(KyrAnn3DElement::TorusFace({0, 0, 0}, lyings[k].axis, 10.0, 2.0));
            KyrAnnSelection selection(nullptr, torus.get(), nullptr, 2);
            selection.SetSecondInfo(9);
            KyrAnnAnnotable* given[1] = {&selection};
            RecordingExpert expert(c.type, 1, given);
            expert.ownValue = true;
            expert.chosen = "CheckLocal2DRules";
            EXPECT_EQ(0, expert.Run());
            auto* taken = dynamic_cast<KyrAnnSelection*>(expert.Annotable(0));
            ASSERT_TRUE(taken);
            int info = -1;
            taken->GetSecondInfo(info);
            EXPECT_EQ(expected[k], info) << c.type << " " << lyings[k].what;
            // One operator sees it: across, its outer rim.
            if (k == 0) {
                ASSERT_EQ(3, expert.Geometry2D(0).GetGeometryType()) << c.type;
                EXPECT_NEAR(12.0, expert.Geometry2D(0).GetPoints()[0].DistanceTo(expert.Geometry2D(0).GetPoints()[1]),
                            kClose);
            }
        }
    }
    // The plane is carried back by the selection's placement: a view turned a quarter about x sees the torus
    // lying across the working plane along it.
    KyrBaseUnknown_var across = ElementOf(KyrAnn3DElement::TorusFace({0, 0, 0}, {0, 0, 1}, 10.0, 2.0));
    KyrAnnSelection turned(nullptr, across.get(), nullptr, 2);
    turned.SetAlignedTransfo(KyrMathTransformation::Rotation(KyrMathPoint(), KyrMathVector(1, 0, 0), M_PI / 2.0));
    KyrAnnAnnotable* placed[1] = {&turned};
    RecordingExpert seenAlong(24, 1, placed);
    seenAlong.ownValue = true;
    seenAlong.chosen = "CheckLocal2DRules";
    seenAlong.Run();
    int info = -1;
    dynamic_cast<KyrAnnSelection*>(seenAlong.Annotable(0))->GetSecondInfo(info);
    EXPECT_EQ(1, info);

    // Beside another selection, or a face of another kind, nothing is said.
    KyrBaseUnknown_var torus = ElementOf(KyrAnn3DElement::TorusFace({0, 0, 0}, {0, 1, 0}, 10.0, 2.0));
    KyrBaseUnknown_var cylinder = ElementOf(KyrAnn3DElement::CylinderFace({0, 0, 0}, {0, 1, 0}, 10.0, 2.0));
    KyrAnnSelection onTorus(nullptr, torus.get(), nullptr, 2), onCylinder(nullptr, cylinder.get(), nullptr, 2);
    onTorus.SetSecondInfo(9);
    onCylinder.SetSecondInfo(9);
    KyrAnnAnnotable* pair[2] = {&onTorus, &onTorus};
    KyrAnnAnnotable* alone[1] = {&onCylinder};
    for (auto* given : {pair, alone}) {
        RecordingExpert expert(24, given == pair ? 2 : 1, given);
        expert.ownValue = true;
        expert.chosen = "CheckLocal2DRules";
        expert.Run();
        int info = -1;
        dynamic_cast<KyrAnnSelection*>(expert.Annotable(0))->GetSecondInfo(info);
        EXPECT_EQ(9, info);
    }
}

// A true-3D measure on a connector measures the element it wraps, and the selections get the reference plane.
TEST_F(ExpertBase3D, ATrueThreeDMeasureGoesThroughConnectorsAndGivesThePlaneToTheSelections) {
    const double c = std::cos(M_PI / 3.0), s = std::sin(M_PI / 3.0);
    KyrBaseUnknown_var slope = WireOf({0, 0, 0}, {0, 10 * c, 10 * s});
    KyrBaseUnknown_var connector = KyrAdopt<KyrBaseUnknown>(new TestWrappingConnector(slope.get()));
    KyrBaseUnknown_var empty = KyrAdopt<KyrBaseUnknown>(new TestWrappingConnector(nullptr));
    KyrAnnSelection onConnector(nullptr, connector.get(), nullptr, 2);
    KyrAnnSelection onEmpty(nullptr, empty.get(), nullptr, 2);
    KyrAnnSelection onSlope(nullptr, slope.get(), nullptr, 2);
    struct Case {
        const char* what;
        KyrAnnAnnotable* first;
        HRESULT answer;
    };
    const Case cases[] = {
        {"a connector wrapping a 3D line", &onConnector, S_OK},
        {"a connector wrapping nothing", &onEmpty, E_FAIL},
        {"the 3D line itself", &onSlope, S_OK},
    };
    for (const Case& k : cases) {
        KyrAnnAnnotable* given[1] = {k.first};
        RecordingExpert expert(2, 1, given);
        EXPECT_EQ(k.answer, expert.SetLineDirection(5, 5, nullptr, nullptr)) << k.what;
        KyrMathPlane plane;
        const HRESULT given3D = expert.Annotable(0)->GetTrueDimPlane(plane);
        EXPECT_EQ(k.answer, given3D) << k.what;
        if (FAILED(k.answer)) continue;
        EXPECT_NEAR(0.0, plane.GetNormal().Dot(KyrMathVector(0, c, s)), kClose) << k.what << ": holds the line";
        // The whole run measures the line at its true length in that plane.
        expert.ownValue = true;
        expert.chosen = "CheckLocal2DRules";
        expert.Run();
        ASSERT_EQ(2, expert.Geometry2D(0).GetGeometryType()) << k.what;
        EXPECT_NEAR(10.0, expert.Geometry2D(0).GetPoints()[0].DistanceTo(expert.Geometry2D(0).GetPoints()[1]), kClose)
            << k.what;
    }

    // Two selections both get the common plane.
    KyrBaseUnknown_var other = WireOf({5, 0, 0}, {5, 10 * c, 10 * s});
    KyrAnnSelection onOther(nullptr, other.get(), nullptr, 2);
    KyrAnnAnnotable* both[2] = {&onSlope, &onOther};
    RecordingExpert distance(0, 2, both);
    ASSERT_EQ(S_OK, distance.SetLineDirection(5, 5, nullptr, nullptr));
    for (int i = 0; i < 2; ++i) {
        KyrMathPlane plane;
        ASSERT_EQ(S_OK, distance.Annotable(i)->GetTrueDimPlane(plane)) << i;
        EXPECT_NEAR(1.0, std::fabs(plane.GetNormal().Dot(distance.TrueDimPlane().GetNormal())), kClose) << i;
    }
    // A plane given is no reference plane of the selections.
    const KyrMathPlane given;
    RecordingExpert placed(0, 2, both);
    ASSERT_EQ(S_OK, placed.SetLineDirection(5, 5, nullptr, &given));
    KyrMathPlane none;
    EXPECT_EQ(E_FAIL, placed.Annotable(0)->GetTrueDimPlane(none));
}

// The direct generation computes a parent's 2D data from its 3D element first.
TEST_F(ExpertBase3D, TheDirectGenerationComputesAParentsTwoDDataFromThreeD) {
    TestDrawing drawing;
    KyrIAnn2DPresentationContext_var context(drawing.view.get());
    KyrBaseUnknown_var wire = WireOf({1, 2, 7}, {4, 6, 9});
    KyrAnnParent parent(context, wire.get());
    KyrAnnAnnotable* given[1] = {&parent};
    RecordingExpert expert(2, 1, given);
    expert.baseDirect = true;
    expert.chosen = "CheckLocal2DRules";
    EXPECT_EQ(0, expert.Run());
    EXPECT_EQ(std::find(expert.steps.begin(), expert.steps.end(), "DispatchOperator3D2D"), expert.steps.end());
    ASSERT_EQ(2, expert.Geometry2D(0).GetGeometryType());
    EXPECT_NEAR(0.0, expert.Geometry2D(0).GetPoints()[0].DistanceTo(KyrMathPoint2D(1.0, 2.0)), kClose);
    EXPECT_NEAR(0.0, expert.Geometry2D(0).GetPoints()[1].DistanceTo(KyrMathPoint2D(4.0, 6.0)), kClose);
}

// A value measured on connectors: the sub-expert measures the elements they wrap, their 2D data computed again.
TEST_F(ExpertBase3D, AValueOnConnectorsIsMeasuredOnTheWrappedElements) {
    KyrBaseUnknown_var far = WireOf({7, 0, 0}, {7, 10, 0});
    KyrBaseUnknown_var connector = KyrAdopt<KyrBaseUnknown>(new TestWrappingConnector(far.get()));
    KyrAnn3D2DSelection near, onConnector;
    near.Set2DGeometry(KyrAnn2DGeometry(2, {KyrMathPoint2D(0, 0), KyrMathPoint2D(0, 10)}));
    near.Set3DWireframeGeometry(KyrAnn3DGeometry(2, {{0, 0, 0}, {0, 10, 0}}));
    onConnector.SetGeometry(connector.get());
    // What the selection showed before: a line at x = 3.
    onConnector.Set2DGeometry(KyrAnn2DGeometry(2, {KyrMathPoint2D(3, 0), KyrMathPoint2D(3, 10)}));
    onConnector.Set3DWireframeGeometry(KyrAnn3DGeometry(2, {{3, 0, 0}, {3, 10, 0}}));
    KyrAnnAnnotable* given[2] = {&near, &onConnector};
    RecordingExpert expert(0, 2, given);
    expert.p2 = KyrMathPoint2D(3.0, 0.0);
    ASSERT_EQ(1, expert.Run());
    EXPECT_NEAR(7.0, expert.Description().GetValue(), kClose);
    EXPECT_EQ(KyrMathPoint2D(3.0, 0.0), expert.Description().GetPoint(2)) << "the expert's own points stay";
}
}  // namespace

namespace {
// The reference plane of a true-3D measure is that of the geometry where its instance places it.
TEST_F(ExpertBase3D, TheReferencePlaneIsThatOfTheGeometryPlacedByItsInstance) {
    KyrBaseUnknown_var circle =
        ElementOf(KyrAnn3DElement::Wire(KyrAnn3DGeometry::Circle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 10.0)));
    const KyrMathTransformation turned =
        KyrMathTransformation::Rotation(KyrMathPoint(), KyrMathVector(1, 0, 0), M_PI / 3.0);
    const KyrMathVector turnedNormal = turned * KyrMathVector(0, 0, 1);
    KyrAnnSelection placed(nullptr, circle.get(), nullptr, 2), unplaced(nullptr, circle.get(), nullptr, 2);
    placed.SetAssemblyTransfo(turned);
    struct Case {
        const char* what;
        KyrAnnSelection* selection;
        KyrMathVector normal;
    };
    for (const Case& c : {Case{"placed by its instance", &placed, turnedNormal},
                          Case{"in place", &unplaced, KyrMathVector(0, 0, 1)}}) {
        KyrAnnAnnotable* given[1] = {c.selection};
        RecordingExpert expert(5, 1, given);
        ASSERT_EQ(S_OK, expert.SetLineDirection(5, 5, nullptr, nullptr)) << c.what;
        EXPECT_NEAR(1.0, std::fabs(expert.TrueDimPlane().GetNormal().Dot(c.normal)), kClose) << c.what;
    }
}
}  // namespace
