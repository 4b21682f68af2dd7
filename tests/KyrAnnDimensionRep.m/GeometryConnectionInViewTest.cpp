// A geometry connection in a view computes the dimension of its one or two components in the view's plane: two
// sketch points 50 apart, a circle of radius 20, two perpendicular lines. Expected values are computed here from
// the figures made.
#include <gtest/gtest.h>

#include <cmath>

#include "KyrAnnDescription.h"
#include "KyrAnnGeometryConnectionInView.h"
#include "KyrDMGeometry2D.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "SketchConstraint.h"

namespace {
// Drives a geometry connection representation through its interface, with a sketch constraint of a
// test drawing as the connection. Over stores the components on the constraint and wraps it
// together with a view; Compute then gives the location and move data before it asks for the
// dimension, since both are inputs of the computation. The first test compares values, points and
// feature, and the others cover wrong component counts, a missing view or connection, default move
// data and reference counts. Reports are part of the expected results, so they are cleared right
// before the calls whose reports are compared.
const char* const kSource = "Velmora\\KyrAnnDimensionRep.m\\src\\KyrAnnGeometryConnectionInView";

// The cast settles through which interface the element is handed over as a KyrBaseUnknown: its 2D
// geometry interface, not another of its bases.
KyrBaseUnknown_var U(KyrDMElement2D* element) {
    return KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(element));
}

class GeometryConnectionInView : public VelmoraTest {
protected:
    void SetUp() override {
        // Made without components; each test stores its own on this one constraint through Over,
        // which replaces those of the case before.
        connection = MakeSketchConstraint(drawing, 0);
        ASSERT_TRUE(connection);
    }
    KyrIDrwDimRepresentation_var Over(std::vector<KyrBaseUnknown_var> geometries, KyrBaseUnknown* view) {
        EXPECT_TRUE(SetSketchConstraintElements(connection.get(), geometries));
        KyrIAnnGeometryConnection_var itself(connection.get());
        // The new object starts with one reference of its own. The representation variable takes a
        // second, so the Release two lines down leaves the variable as the sole owner and the
        // object goes with it.
        KyrBaseUnknown* made = new KyrAnnGeometryConnectionInView(itself.get(), view);
        KyrIDrwDimRepresentation_var representation(made);
        made->Release();
        return representation;
    }
    // Computes a dimension of the type placed through the point.
    static HRESULT Compute(const KyrIDrwDimRepresentation_var& representation, int type, KyrMathPoint2D at,
                           KyrAnnDescription& description) {
        // A fresh description replaces the caller's, so nothing stored in it earlier enters the
        // computation, and what is read afterwards comes from this run or is a default.
        description = KyrAnnDescription(type);
        representation->SetLocationData(&at, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3), nullptr,
                                        nullptr, 5.0);
        // These are the values a new representation answers by default (0, 2 and 5.0). Setting
        // them spares it from having to find missing move data, which would add a report.
        representation->SetMoveData(AnnPositioningMode(0), KyrDimPositioningDomain(2), 5.0);
        return representation->Compute(description, KyrDrwDimBuildOrigin(10));
    }

    TestDrawing drawing;
    KyrISpecObject_var connection;
};

TEST_F(GeometryConnectionInView, ComputesTheDimensionOfItsComponents) {
    // The points lie on the horizontal axis at 10 and 60, so their distance is 60 - 10 = 50 and
    // the dimension line is expected to be horizontal.
    auto p = KyrAdopt(new KyrDMPoint2D({10, 0})), q = KyrAdopt(new KyrDMPoint2D({60, 0}));
    auto circle = KyrAdopt(new KyrDMCircle2D({0, 0}, 20, 0, 2 * KyrPI));
    auto h = KyrAdopt(new KyrDMLine2D({0, 0}, {10, 0})), v = KyrAdopt(new KyrDMLine2D({0, 0}, {0, 10}));
    struct Case {
        const char* what;
        std::vector<KyrBaseUnknown_var> geometries;
        int type;
        KyrMathPoint2D at;
        // Lengths are in drawing units, but the angle is in radians: the directions (10, 0) and
        // (0, 10) give KyrPI / 2, not 90.
        double value;
    } cases[] = {
        {"two points 50 apart", {U(p.get()), U(q.get())}, 0, {35, 20}, 50.0},
        {"a circle of radius 20", {U(circle.get())}, 5, {30, 30}, 20.0},
        {"two perpendicular lines", {U(h.get()), U(v.get())}, 4, {3, 4}, KyrPI / 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrIDrwDimRepresentation_var representation = Over(c.geometries, drawing.view.get());
        KyrAnnDescription description;
        ASSERT_EQ(S_OK, Compute(representation, c.type, c.at, description));
        EXPECT_NEAR(c.value, description.GetValue(), 1e-9);
        EXPECT_EQ(c.type, description.GetMode());
    }
    // The points' dimension stands on them, its line through the point given.
    KyrIDrwDimRepresentation_var representation = Over({U(p.get()), U(q.get())}, drawing.view.get());
    KyrAnnDescription description;
    ASSERT_EQ(S_OK, Compute(representation, 0, {35, 20}, description));
    // Points are numbered from 1: 4 and 5 are the measured points, 1 and 2 the ends of the
    // dimension line. The location (35, 20) gives the line only its height, so the ends stand at
    // (10, 20) and (60, 20), straight above the measured points.
    EXPECT_NEAR(0.0, description.GetPoint(4).DistanceTo({10, 0}), 1e-9);
    EXPECT_NEAR(0.0, description.GetPoint(5).DistanceTo({60, 0}), 1e-9);
    EXPECT_NEAR(0.0, description.GetPoint(1).DistanceTo({10, 20}), 1e-9);
    EXPECT_NEAR(0.0, description.GetPoint(2).DistanceTo({60, 20}), 1e-9);
    // Its feature is the connection.
    KyrILinkableObject_var feature;
    EXPECT_EQ(S_OK, representation->GetSpecAsLinkableObject(feature));
    // Both sides are the same interface asked of an object, so equal pointers mean the same
    // feature.
    EXPECT_EQ(KyrILinkableObject_var(connection.get()).get(), feature.get());
}

// One or two components are taken: none fails, three are refused with a report; either way Compute fails and the
// description stays as it was.
TEST_F(GeometryConnectionInView, TakesOneOrTwoComponents) {
    auto a = KyrAdopt(new KyrDMPoint2D({0, 0})), b = KyrAdopt(new KyrDMPoint2D({5, 0})),
         c3 = KyrAdopt(new KyrDMPoint2D({9, 0}));
    struct Case {
        const char* what;
        std::vector<KyrBaseUnknown_var> geometries;
        // The two refusals differ: an empty connection answers E_FAIL silently, while three
        // components answer E_UNEXPECTED and leave one report.
        HRESULT parents;
        std::vector<CheckReport> checks;
    } cases[] = {
        {"none", {}, E_FAIL, {}},
        {"three", {U(a.get()), U(b.get()), U(c3.get())}, E_UNEXPECTED, {{KYR_CHECK_BOOL_IS_FALSE, "", kSource}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrIDrwDimRepresentation_var representation = Over(c.geometries, drawing.view.get());
        // Cleared after Over, so that a report made while building the representation is not
        // counted.
        ClearChecks();
        KyrAnnDescription description(0);
        // Starts at a value other than 0, so the 0 expected below shows that the failing call
        // really resets the count.
        int count = 5;
        KyrAnnAnnotable* parents[3] = {nullptr, nullptr, nullptr};
        EXPECT_EQ(c.parents, representation->GetAnnParents(count, parents, description, KyrAnnConfiguration::Default));
        EXPECT_EQ(0, count);
        EXPECT_EQ(nullptr, parents[0]);
        EXPECT_EQ(c.checks, Checks());
        description.SetValue(3.0);
        EXPECT_EQ(E_FAIL, Compute(representation, 0, {2, 2}, description));
        EXPECT_EQ(0, description.GetMode());
        EXPECT_EQ(0.0, description.GetValue());
    }
}

TEST_F(GeometryConnectionInView, WithoutConnectionOrViewNothingIsComputed) {
    auto a = KyrAdopt(new KyrDMPoint2D({0, 0})), b = KyrAdopt(new KyrDMPoint2D({5, 0}));
    // No view: the plane is refused with a report.
    KyrIDrwDimRepresentation_var noView = Over({U(a.get()), U(b.get())}, nullptr);
    ClearChecks();
    KyrAnnDescription description(0);
    description.SetValue(3.0);
    KyrMathPoint2D at(2, 2);
    // The calls are written out because the Compute helper would replace the description, and the
    // 3.0 that must survive the failure would be lost.
    noView->SetLocationData(&at, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(3), nullptr, nullptr, 5.0);
    noView->SetMoveData(AnnPositioningMode(0), KyrDimPositioningDomain(2), 5.0);
    EXPECT_EQ(E_FAIL, noView->Compute(description, KyrDrwDimBuildOrigin(10)));
    EXPECT_EQ(3.0, description.GetValue());
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    // No connection: no parent, reported; its feature is none.
    KyrBaseUnknown* made = new KyrAnnGeometryConnectionInView(nullptr, drawing.view.get());
    KyrIDrwDimRepresentation_var noConnection(made);
    made->Release();
    ClearChecks();
    int count = 4;
    KyrAnnAnnotable* parents[3] = {nullptr, nullptr, nullptr};
    EXPECT_EQ(E_UNEXPECTED, noConnection->GetAnnParents(count, parents, description, KyrAnnConfiguration::Default));
    EXPECT_EQ(0, count);
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
    KyrILinkableObject_var feature;
    // A missing connection is no error here: the call succeeds with an empty feature and adds no
    // status of its own, unlike GetAnnParents above.
    EXPECT_EQ(S_OK, noConnection->GetSpecAsLinkableObject(feature));
    EXPECT_FALSE(feature);
}

// Without move data it can only position by the location point: a new one reports that and answers the defaults.
TEST_F(GeometryConnectionInView, ANewOneReportsItsMissingMoveDataAndAnswersTheDefaults) {
    KyrIDrwDimRepresentation_var representation = Over({}, drawing.view.get());
    ClearChecks();
    // The outputs start at values different from the expected 0, 2 and 5.0, so each of them must
    // have been written. The call still answers S_OK although it reports.
    AnnPositioningMode mode = AnnPositioningMode(7);
    KyrDimPositioningDomain domain = KyrDimPositioningDomain(7);
    double offset = 0.0;
    EXPECT_EQ(S_OK, representation->GetMoveData(mode, domain, offset));
    EXPECT_EQ(0, int(mode));
    EXPECT_EQ(2, int(domain));
    EXPECT_EQ(5.0, offset);
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_BOOL_IS_FALSE, "", kSource}}), Checks());
}

// The view and the connection are held while the representation lives.
TEST_F(GeometryConnectionInView, HoldsItsConnectionAndView) {
    KyrIAnnGeometryConnection_var itself(connection.get());
    KyrBaseUnknown* view = drawing.view.get();
    // AddRef returns the new count, so subtracting 1 gives the count before it, and the Release
    // that follows restores it. The reference of the variable itself is already part of this base.
    const unsigned long connectionRefs = itself->AddRef() - 1;
    itself->Release();
    const unsigned long viewRefs = view->AddRef() - 1;
    view->Release();
    KyrBaseUnknown* made = new KyrAnnGeometryConnectionInView(itself.get(), view);
    // One of the two is the reference the representation holds, the other is the AddRef made here
    // to read the count. Once the representation is gone only the latter remains, hence the + 1
    // below.
    EXPECT_EQ(connectionRefs + 2, itself->AddRef());
    itself->Release();
    EXPECT_EQ(viewRefs + 2, view->AddRef());
    view->Release();
    made->Release();
    EXPECT_EQ(connectionRefs + 1, itself->AddRef());
    itself->Release();
    EXPECT_EQ(viewRefs + 1, view->AddRef());
    view->Release();
}
}  // namespace
