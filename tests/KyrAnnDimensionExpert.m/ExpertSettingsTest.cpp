// The expert base's settings and its own steps: measuring and representation modes, the taking of selections,
// the direct generation from parents, the value by type, slanted points, the carrying of a true-3D dimension
// into the view, and the results read after a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrIAnnApplicativeConnector.h"
#include "RecordingExpert.h"
#include "TestElements.h"
#include "VelmoraTest.h"

using expert::RecordingExpert;

namespace {
const char* const kSource = "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpert";
// The virtual steps of a whole run.
constexpr size_t kAllStepsCount = 9;

KyrAnn2DGeometry Segment(double x1, double y1, double x2, double y2) {
    return KyrAnn2DGeometry(2, {KyrMathPoint2D(x1, y1), KyrMathPoint2D(x2, y2)});
}
KyrAnn2DGeometry Circle(double radius) {
    return KyrAnn2DGeometry(3, {KyrMathPoint2D(0.0, 0.0), KyrMathPoint2D(radius, 0.0)});
}

class ExpertSettingsTest : public VelmoraTest {
protected:
    ExpertSettingsTest() {
        for (auto& selection : selections) selection.Set2DGeometry(Segment(0.0, 0.0, 10.0, 0.0));
        for (int i = 0; i < 3; ++i) annotables[i] = &selections[i];
    }
    // The selections' 3D geometry, which a true-3D measure sees through its operators: the segment along x.
    void GiveThreeDSegments() {
        for (auto& selection : selections)
            selection.Set3DWireframeGeometry(KyrAnn3DGeometry(2, {KyrMathPoint(0, 0, 0), KyrMathPoint(10, 0, 0)}));
    }
    KyrAnn3D2DSelection selections[3];
    KyrAnnAnnotable* annotables[3];
};

TEST_F(ExpertSettingsTest, LineDirectionSetsTheModesOrRefusesThem) {
    const double direction[2] = {0.0, 1.0};
    struct Case {
        const char* what;
        int type, measuring, representation;
        bool withDirection;
        HRESULT answer;
        int measuringAfter, representationAfter;
    };
    const Case cases[] = {
        {"projected", 0, 1, 1, false, S_OK, 1, 1},
        {"horizontal mode with another representation", 0, 2, 3, false, E_UNEXPECTED, 2, 3},
        {"along a direction", 0, 4, 4, true, S_OK, 4, 4},
        {"along no direction", 0, 4, 4, false, E_FAIL, 3, 3},
        {"unknown mode", 0, 9, 9, false, E_FAIL, 3, 3},
        {"mode 6 of a distance", 0, 6, 6, false, E_FAIL, 3, 3},
        {"curvilinear mode 1 becomes 3", 3, 1, 3, false, S_OK, 3, 3},
        {"curvilinear mode 2 becomes 3", 22, 2, 6, false, S_OK, 3, 6},
        {"curvilinear mode 6", 3, 6, 3, false, S_OK, 6, 3},
        {"arc length mode 6", 22, 6, 6, false, E_UNEXPECTED, 6, 6},
        {"curvilinear mode 4", 3, 4, 4, true, E_UNEXPECTED, 4, 4},
    };
    for (const Case& c : cases) {
        RecordingExpert expert(c.type, 1, annotables);
        ClearChecks();
        EXPECT_EQ(c.answer, expert.SetLineDirection(c.measuring, c.representation,
                                                    c.withDirection ? direction : nullptr, nullptr))
            << c.what;
        EXPECT_EQ(c.measuringAfter, expert.MeasuringMode()) << c.what;
        EXPECT_EQ(c.representationAfter, expert.RepresentationMode()) << c.what;
        const std::vector<CheckReport> refused = {{"BOOL IS FALSE", "", kSource}};
        EXPECT_EQ(c.answer == E_UNEXPECTED ? refused : std::vector<CheckReport>{}, Checks()) << c.what;
    }
    RecordingExpert along(0, 1, annotables);
    ASSERT_EQ(S_OK, along.SetLineDirection(4, 4, direction, nullptr));
    EXPECT_EQ(0.0, along.MeasuringDirection()[0]);
    EXPECT_EQ(1.0, along.MeasuringDirection()[1]);
    EXPECT_EQ(0, along.TrueDimension());
}

// Measuring mode 5 with a plane: the plane becomes the working and true-dimension plane, and the positioning
// and selection points move into it along the view's normal.
TEST_F(ExpertSettingsTest, TrueDimensionPlaneCarriesThePointsAlongTheViewNormal) {
    // A plane through the origin holding the view's x axis, tilted 60 degrees about it.
    const double c = std::cos(M_PI / 3.0), s = std::sin(M_PI / 3.0);
    const KyrMathPlane tilted(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, c, s));
    RecordingExpert expert(0, 2, annotables);
    expert.SetSelectionPoint(0, KyrMathPoint2D(2.0, 3.0));
    ASSERT_EQ(S_OK, expert.SetLineDirection(5, 5, nullptr, &tilted));
    EXPECT_EQ(1, expert.TrueDimension());
    EXPECT_NEAR(0.0, (expert.WorkingPlane().GetSecondDirection() - tilted.GetSecondDirection()).Norm(), 1e-12);
    // (2, 3) of the view seen along z lies at y = 3 on the tilted plane: 3 / cos 60 = 6 along its second axis.
    ASSERT_TRUE(expert.SelectionPoint(0).has_value());
    EXPECT_NEAR(2.0, expert.SelectionPoint(0)->GetX(), 1e-9);
    EXPECT_NEAR(6.0, expert.SelectionPoint(0)->GetY(), 1e-9);
    ASSERT_TRUE(expert.PositioningPoint().has_value());
    EXPECT_NEAR(0.0, expert.PositioningPoint()->DistanceTo(KyrMathPoint2D(0.0, 0.0)), 1e-12);

    // The plane seen edge-on from the view gives the positioning point no place in it.
    const KyrMathPlane edgeOn(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1));
    RecordingExpert across(0, 2, annotables);
    EXPECT_EQ(E_FAIL, across.SetLineDirection(5, 5, nullptr, &edgeOn));
}

TEST_F(ExpertSettingsTest, TrueDimensionNeedsThreeDSelections) {
    KyrAnnSelection flat;
    KyrAnnAnnotable* mixed[2] = {&selections[0], &flat};
    RecordingExpert expert(0, 2, mixed);
    const KyrMathPlane plane;
    EXPECT_EQ(E_FAIL, expert.SetLineDirection(5, 5, nullptr, &plane));
    EXPECT_EQ(5, expert.MeasuringMode());
    EXPECT_EQ(0, expert.TrueDimension());

    // Without a plane the reference plane of the geometry is asked for; selections without 3D geometry give none.
    RecordingExpert unplaced(0, 2, annotables);
    EXPECT_EQ(E_FAIL, unplaced.SetLineDirection(5, 5, nullptr, nullptr));
    EXPECT_EQ(3, unplaced.MeasuringMode());
    EXPECT_EQ(3, unplaced.RepresentationMode());
}

// Without a plane given, the reference plane of the selected 3D geometry becomes the true-dimension plane.
TEST_F(ExpertSettingsTest, TrueDimensionPlaneIsTheGeometrysReferencePlane) {
    const double c = std::cos(M_PI / 3.0), s = std::sin(M_PI / 3.0);
    const KyrMathVector tiltedNormal(0.0, -s, c);
    selections[0].Set3DWireframeGeometry(
        KyrAnn3DGeometry::Circle(KyrMathPoint(0, 0, 0), tiltedNormal, KyrMathVector(1, 0, 0), 10.0));
    RecordingExpert circle(5, 1, annotables);
    ASSERT_EQ(S_OK, circle.SetLineDirection(5, 5, nullptr, nullptr));
    EXPECT_EQ(1, circle.TrueDimension());
    EXPECT_NEAR(1.0, std::fabs(circle.TrueDimPlane().GetNormal().Dot(tiltedNormal)), 1e-9);
    EXPECT_NEAR(1.0, std::fabs(circle.WorkingPlane().GetNormal().Dot(tiltedNormal)), 1e-9);

    // Two segments crossing in no common plane give none: the modes go back to 3.
    selections[0].Set3DWireframeGeometry(KyrAnn3DGeometry(2, {KyrMathPoint(0, 0, 0), KyrMathPoint(10, 0, 0)}));
    selections[1].Set3DWireframeGeometry(KyrAnn3DGeometry(2, {KyrMathPoint(0, 5, 3), KyrMathPoint(0, 5, 13)}));
    RecordingExpert skew(0, 2, annotables);
    EXPECT_EQ(E_FAIL, skew.SetLineDirection(5, 5, nullptr, nullptr));
    EXPECT_EQ(3, skew.MeasuringMode());
    EXPECT_EQ(0, skew.TrueDimension());
}

TEST_F(ExpertSettingsTest, SelectionsAreCopiedWithTheirRecords) {
    KyrAnnAssociativity record;
    record.SetInt(2, 9);
    record.SetInt(6, 4);
    selections[1].SetAssociativity(record);
    // The cell index comes from the selection, over the record's.
    selections[1].SetCellIndex(7);
    KyrAnnAnnotable* taken[3] = {&selections[0], &selections[1], &selections[2]};
    RecordingExpert expert(0, 2, taken);
    // The expert keeps its own copies: changing the caller's selection afterwards changes nothing.
    selections[1].SetAssociativity(KyrAnnAssociativity());
    KyrAnnAssociativity read;
    ASSERT_EQ(S_OK, expert.GetAssociativity(2, read));
    EXPECT_EQ(9, read.GetInt(2));
    EXPECT_EQ(7, read.GetInt(6));
    // Record 3 is read whatever the count (a new record: code 4, nothing chosen); 0 and 4 are refused with the
    // output untouched.
    EXPECT_EQ(S_OK, expert.GetAssociativity(3, read));
    EXPECT_EQ(4, read.GetInt(2));
    read.SetInt(2, 5);
    EXPECT_EQ(E_INVALIDARG, expert.GetAssociativity(0, read));
    EXPECT_EQ(E_INVALIDARG, expert.GetAssociativity(4, read));
    EXPECT_EQ(5, read.GetInt(2));
}

// An annotable that is neither a selection nor a parent.
class OtherAnnotable : public KyrAnnAnnotable {};

TEST_F(ExpertSettingsTest, AnnotablesOfNoKnownKindAreReportedAndLeftOut) {
    OtherAnnotable other;
    KyrAnnAnnotable* given[3] = {&selections[0], &other, &selections[2]};
    ClearChecks();
    RecordingExpert expert(0, 3, given);
    EXPECT_EQ((std::vector<CheckReport>{{"", "", kSource}}), Checks());
    // The empty second slot fails the rule check.
    EXPECT_EQ(0, expert.Run());
    EXPECT_TRUE(expert.steps.empty());

    KyrAnnAnnotable* nullSecond[3] = {&selections[0], nullptr, &selections[2]};
    ClearChecks();
    RecordingExpert stopped(0, 3, nullSecond);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kSource}}), Checks());
    EXPECT_EQ(0, stopped.Run());
}

TEST_F(ExpertSettingsTest, ChamferRecordsGetTheirThirdWordOnRun) {
    RecordingExpert chamfer(14, 1, annotables);
    chamfer.ownValue = true;
    chamfer.Run();
    RecordingExpert distance(0, 1, annotables);
    distance.Run();
    KyrAnnAssociativity record;
    for (int i = 1; i <= 3; ++i) {
        chamfer.GetAssociativity(i, record);
        EXPECT_EQ(3, record.GetInt(3)) << i;
        distance.GetAssociativity(i, record);
        EXPECT_EQ(0, record.GetInt(3)) << i;
    }
}

// The direct generation takes only parents of exactly their class, without limiting points. A parent of a derived
// class is kept as a parent copied from it, and so is one.
class DerivedParent : public KyrAnnParent {
public:
    using KyrAnnParent::KyrAnnParent;
};

TEST_F(ExpertSettingsTest, DirectGenerationTakesOnlyExactParents) {
    KyrAnnParent parent(KyrIAnn2DPresentationContext_var(), nullptr);
    DerivedParent derived(KyrIAnn2DPresentationContext_var(), nullptr);
    const KyrMathPoint2D limit(1.0, 0.0);
    const KyrAnnLimitingPoints limits(&limit, nullptr, nullptr, nullptr);
    struct Case {
        const char* what;
        KyrAnnAnnotable* first;
        int type, count;
        bool limited;
        bool direct;
    };
    const Case cases[] = {
        {"a parent", &parent, 0, 1, false, true},
        {"a derived parent, kept as a parent", &derived, 0, 1, false, true},
        {"a selection", &selections[0], 0, 1, false, false},
        {"a parent with limiting points", &parent, 0, 1, true, false},
        {"one parent of an angle", &parent, 4, 1, false, false},
        {"one parent of a cylinder radius", &parent, 7, 1, false, false},
        {"one parent of a radius", &parent, 5, 1, false, true},
    };
    for (const Case& c : cases) {
        KyrAnnAnnotable* given[1] = {c.first};
        RecordingExpert expert(c.type, c.count, given);
        expert.baseDirect = true;
        if (c.limited) expert.SetLimitingPoints(&limits);
        expert.chosen = "CheckLocal2DRules";
        expert.status = E_FAIL;
        expert.Run();
        const bool skipped =
            std::find(expert.steps.begin(), expert.steps.end(), "DispatchOperator3D2D") == expert.steps.end();
        EXPECT_EQ(c.direct, skipped) << c.what;
    }
}

// The base's value: the anchors' distance (or the circle's radius or diameter) where it agrees with the
// dimension line within the value tolerance, else the dimension line's length.
TEST_F(ExpertSettingsTest, ValueByTypeTakesTheMeasuredLengthWithinTheValueTolerance) {
    struct Case {
        const char* what;
        int type;
        KyrAnn2DGeometry geometry;
        double lineLength, anchorLength;
        double value;
    };
    const Case cases[] = {
        {"distance, anchors agreeing", 0, Segment(0, 0, 10, 0), 10.0000005, 10.0, 10.0},
        {"distance, anchors differing", 0, Segment(0, 0, 10, 0), 10.002, 10.0, 10.002},
        {"length", 2, Segment(0, 0, 10, 0), 7.0, 7.0, 7.0},
        {"offset distance", 1, Segment(0, 0, 10, 0), 3.0, 3.0000004, 3.0000004},
        {"min max", 26, Segment(0, 0, 10, 0), 4.0, 6.0, 4.0},
        {"radius on a circle", 5, Circle(10.0), 10.0000005, 0.0, 10.0},
        {"radius beyond the tolerance", 5, Circle(10.0), 10.002, 0.0, 10.002},
        {"radius on no circle", 8, Segment(0, 0, 10, 0), 10.0000005, 0.0, 10.0000005},
        {"diameter on a circle", 9, Circle(10.0), 19.9999995, 0.0, 20.0},
        {"cylinder diameter", 11, Circle(2.5), 5.0, 0.0, 5.0},
    };
    for (const Case& c : cases) {
        selections[0].Set2DGeometry(c.geometry);
        RecordingExpert expert(c.type, 1, annotables);
        expert.p1 = KyrMathPoint2D(0.0, 0.0);
        expert.p2 = KyrMathPoint2D(c.lineLength, 0.0);
        expert.p4 = KyrMathPoint2D(0.0, 5.0);
        expert.p5 = KyrMathPoint2D(c.anchorLength, 5.0);
        ASSERT_EQ(1, expert.Run()) << c.what;
        EXPECT_DOUBLE_EQ(c.value, expert.Description().GetValue()) << c.what;
    }
    RecordingExpert chamfer(14, 1, annotables);
    EXPECT_EQ(0, chamfer.Run());
    EXPECT_EQ("ComputeValue", chamfer.steps.back());
}

// The value tolerance is the configuration's: a radius whose points are 10.002 apart on a circle of radius 10
// reads 10 under a value tolerance of 0.01.
TEST_F(ExpertSettingsTest, ValueToleranceIsTheConfigurations) {
    KyrAnnConfiguration coarse = KyrAnnConfiguration::Default;
    coarse.SetTolerance(3, 0.01);
    selections[0].Set2DGeometry(Circle(10.0));
    struct Case {
        const char* what;
        const KyrAnnConfiguration& configuration;
        double value;
    };
    for (const Case& c : {Case{"value tolerance 0.01", coarse, 10.0},
                          Case{"default value tolerance", KyrAnnConfiguration::Default, 10.002}}) {
        RecordingExpert expert(5, 1, annotables, c.configuration);
        expert.p1 = KyrMathPoint2D(0.0, 0.0);
        expert.p2 = KyrMathPoint2D(10.002, 0.0);
        ASSERT_EQ(1, expert.Run()) << c.what;
        EXPECT_DOUBLE_EQ(c.value, expert.Description().GetValue()) << c.what;
    }
}

TEST_F(ExpertSettingsTest, SelectionPointIsThePickOfTheSelection) {
    selections[0].SetPoint(KyrMathPoint2D(4.0, -1.0));
    RecordingExpert expert(0, 2, annotables);
    ASSERT_TRUE(expert.SelectionPoint(0).has_value());
    EXPECT_EQ(KyrMathPoint2D(4.0, -1.0), *expert.SelectionPoint(0));
    // A selection made without a pick has no selection point.
    EXPECT_FALSE(expert.SelectionPoint(1).has_value());
}

TEST_F(ExpertSettingsTest, SlantedPointsFollowTheTurnedExtensionLines) {
    RecordingExpert expert(0, 2, annotables);
    const KyrMathDirection2D up(0.0, 1.0);
    EXPECT_EQ(E_FAIL, expert.ComputeSlantedPoints(nullptr));
    EXPECT_EQ(E_FAIL, expert.IsSlantable(nullptr));

    // No slant: nothing moves.
    expert.SetDescriptionPoints({0, 5}, {10, 5}, {0, 0}, {10, 0});
    EXPECT_EQ(S_OK, expert.ComputeSlantedPoints(&up));
    EXPECT_EQ(KyrMathPoint2D(0, 5), expert.Description().GetPoint(1));

    // 45 degrees: the extension lines lean left, the dimension line's ends move along it by its height.
    expert.SetAngle(45.0);
    EXPECT_EQ(S_OK, expert.ComputeSlantedPoints(&up));
    EXPECT_NEAR(0.0, expert.Description().GetPoint(1).DistanceTo(KyrMathPoint2D(-5, 5)), 1e-9);
    EXPECT_NEAR(0.0, expert.Description().GetPoint(2).DistanceTo(KyrMathPoint2D(5, 5)), 1e-9);

    // A dimension line running against its anchors is not slantable: unchanged, S_FALSE.
    expert.SetDescriptionPoints({10, 5}, {0, 5}, {0, 0}, {10, 0});
    unsigned char slantable = 1;
    EXPECT_EQ(S_OK, expert.IsSlantable(&slantable));
    EXPECT_EQ(0, slantable);
    EXPECT_EQ(S_FALSE, expert.ComputeSlantedPoints(&up));
    EXPECT_EQ(KyrMathPoint2D(10, 5), expert.Description().GetPoint(1));

    // Extension lines turned parallel to the dimension line meet it nowhere.
    expert.SetDescriptionPoints({0, 5}, {10, 5}, {0, 0}, {10, 0});
    expert.SetAngle(90.0);
    EXPECT_EQ(E_FAIL, expert.ComputeSlantedPoints(&up));
}

// A true-3D measure is carried into the view after its value; one whose plane is seen edge-on fails there,
// except a curvilinear length.
TEST_F(ExpertSettingsTest, TrueDimensionIsCarriedIntoTheViewAfterTheValue) {
    const double c = std::cos(M_PI / 3.0), s = std::sin(M_PI / 3.0);
    const KyrMathPlane tilted(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, c, s));
    GiveThreeDSegments();
    RecordingExpert expert(0, 2, annotables);
    ASSERT_EQ(S_OK, expert.SetLineDirection(5, 5, nullptr, &tilted));
    expert.p1 = KyrMathPoint2D(0.0, 0.0);
    expert.p2 = KyrMathPoint2D(0.0, 10.0);
    expert.p4 = KyrMathPoint2D(0.0, 0.0);
    expert.p5 = KyrMathPoint2D(0.0, 10.0);
    ASSERT_EQ(1, expert.Run());
    // The value is the true length; the points are those the view shows.
    EXPECT_DOUBLE_EQ(10.0, expert.Description().GetValue());
    EXPECT_NEAR(0.0, expert.Description().GetPoint(2).DistanceTo(KyrMathPoint2D(0.0, 5.0)), 1e-9);

    const KyrMathPlane edgeOn(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 0, 1));
    for (int type : {0, 3}) {
        RecordingExpert across(type, 1, annotables);
        across.ownValue = true;
        // The positioning point cannot be carried into a plane seen edge-on: give the expert none.
        across.ClearPositioningPoint();
        ASSERT_EQ(S_OK, across.SetLineDirection(5, 5, nullptr, &edgeOn)) << type;
        EXPECT_EQ(type == 3 ? 1 : 0, across.Run()) << type;
        EXPECT_EQ(kAllStepsCount, across.steps.size()) << type;
    }
}
// A true-3D angle seen in the view keeps its arc at the radius the view shows towards the middle of its sector,
// or at the positioning point's distance from the vertex.
TEST_F(ExpertSettingsTest, TrueDimensionAngleTakesItsRadiusFromTheViewedSector) {
    const double c = std::cos(M_PI / 3.0), s = std::sin(M_PI / 3.0);
    const KyrMathPlane tilted(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, c, s));
    struct Case {
        const char* what;
        bool positioned;
        double radius;
    };
    // Seen from the view: vertex (0, 0), ends (10, 0) and (0, 5). Their mid-sector point (5, 2.5) lies at (5, 5)
    // in the angle's plane; 10 along that way is (7.07, 7.07), seen at (7.07, 3.54), 7.906 from the vertex.
    const Case cases[] = {
        {"by the sector", false, std::sqrt(62.5)},
        {"by the positioning point (3, 4), seen at (3, 2)", true, std::sqrt(13.0)},
    };
    GiveThreeDSegments();
    for (const Case& k : cases) {
        RecordingExpert expert(4, 2, annotables);
        if (!k.positioned) expert.ClearPositioningPoint();
        ASSERT_EQ(S_OK, expert.SetLineDirection(5, 5, nullptr, &tilted)) << k.what;
        if (k.positioned) expert.SetPositioningPoint(KyrMathPoint2D(3.0, 4.0));
        expert.ownValue = true;
        expert.p3 = KyrMathPoint2D(0.0, 0.0);
        expert.p1 = KyrMathPoint2D(10.0, 0.0);
        expert.p2 = KyrMathPoint2D(0.0, 10.0);
        ASSERT_EQ(1, expert.Run()) << k.what;
        const KyrAnnDescription& description = expert.Description();
        EXPECT_NEAR(0.0, description.GetPoint(1).DistanceTo(KyrMathPoint2D(k.radius, 0.0)), 1e-9) << k.what;
        EXPECT_NEAR(0.0, description.GetPoint(2).DistanceTo(KyrMathPoint2D(0.0, k.radius)), 1e-9) << k.what;
        EXPECT_EQ(KyrMathPoint2D(0.0, 0.0), description.GetPoint(3)) << k.what;
    }
}
// A value measured on applicative connectors comes from a sub-expert of the same type; when none can be made
// the value step fails and the computed points stay.
TEST_F(ExpertSettingsTest, ValueOnApplicativeConnectorsNeedsASubExpert) {
    KyrBaseUnknown_var connector = MarkedElement<KyrIAnnApplicativeConnector>(IID_KyrIAnnApplicativeConnector);
    KyrAnn3D2DSelection onConnector;
    onConnector.SetGeometry(connector.get());
    onConnector.Set2DGeometry(Segment(0.0, 0.0, 10.0, 0.0));
    KyrAnnAnnotable* given[2] = {&selections[0], &onConnector};
    struct Case {
        int type;
        std::vector<CheckReport> reports;
    };
    // The distance's expert is not made here (no report); a placeholder type has none (reported).
    const Case cases[] = {{0, {}},
                          {20, {{"ON POINTER ", "", "Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpertFactory"}}}};
    for (const Case& c : cases) {
        RecordingExpert expert(c.type, 2, given);
        expert.p2 = KyrMathPoint2D(7.0, 0.0);
        ClearChecks();
        EXPECT_EQ(0, expert.Run()) << c.type;
        EXPECT_EQ("ComputeValue", expert.steps.back()) << c.type;
        EXPECT_EQ(KyrMathPoint2D(7.0, 0.0), expert.Description().GetPoint(2)) << c.type;
        EXPECT_EQ(0.0, expert.Description().GetValue()) << c.type;
        EXPECT_EQ(c.reports, Checks()) << c.type;
    }
}
TEST_F(ExpertSettingsTest, SettingsKeepOrReplaceWhatTheyAreGiven) {
    RecordingExpert expert(0, 2, annotables);
    EXPECT_FALSE(expert.ExtLineDirection().has_value());
    EXPECT_EQ(E_FAIL, expert.SetExtLineDirection(nullptr));
    EXPECT_FALSE(expert.ExtLineDirection().has_value());
    const double first[2] = {1.0, 0.0}, second[2] = {0.0, -1.0};
    EXPECT_EQ(S_OK, expert.SetExtLineDirection(first));
    EXPECT_EQ(S_OK, expert.SetExtLineDirection(second));
    ASSERT_TRUE(expert.ExtLineDirection().has_value());
    EXPECT_EQ(-1.0, (*expert.ExtLineDirection())[1]);

    // Null limiting points keep the copy held; the copy outlives the caller's points.
    EXPECT_EQ(S_OK, expert.SetLimitingPoints(nullptr));
    EXPECT_FALSE(expert.HasLimitingPoints());
    {
        const KyrMathPoint2D limit(1.0, 0.0);
        const KyrAnnLimitingPoints limits(&limit, nullptr, nullptr, nullptr);
        EXPECT_EQ(S_OK, expert.SetLimitingPoints(&limits));
    }
    EXPECT_EQ(S_OK, expert.SetLimitingPoints(nullptr));
    EXPECT_TRUE(expert.HasLimitingPoints());

    // The angle settings of the base: the sector asked for is not kept, the chamfer type is refused.
    EXPECT_EQ(S_OK, expert.SetAngleCreationMode(5));
    EXPECT_EQ(-1, expert.GetComputedAngleSector());
    EXPECT_EQ(E_FAIL, expert.SetChamferRepType(1));
    double offset = 0.0;
    KyrDimPositioningDomain domain{};
    EXPECT_EQ(S_OK, expert.GetPositioningData(offset, domain));
    EXPECT_EQ(5.0, offset);
    EXPECT_EQ(2, int(domain));
}
}  // namespace
