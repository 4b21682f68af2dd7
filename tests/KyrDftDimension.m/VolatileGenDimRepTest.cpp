// The transient representation of a dimension generated in a view: made only for an information with a
// generated-dimension description, its context the view given or the information's father; its move data and
// location point kept; its description built by the view's legacy services from what the information reports.
#include <gtest/gtest.h>

#include <functional>

#include "GeneratedViews.h"
#include "KyrAnnDescription.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDftVolatileGenDimRep.h"
#include "KyrDimRepresentationStandIn.h"
#include "KyrDimVisualizationStandIn.h"
#include "KyrIContainer.h"
#include "KyrInternalCheck.h"
#include "KyrMathTransformation.h"
#include "KyrMfCst.h"
#include "KyrPnxParm.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrDftDimension.m\\src\\KyrDftVolatileGenDimRep";

// A 3D distance of the length given along x, measured 10 above (at y = 10), in the view's XY plane.
KyrDimMath DistanceMath(double length, KyrBaseUnknown* constraint) {
    KyrDimMath math;
    math.SetPoint(2, KyrMathPoint(length, 0, 0));
    math.SetPoint(4, KyrMathPoint(0, 10, 0));
    math.SetPoint(5, KyrMathPoint(length, 10, 0));
    math.SetNormal(KyrMathVector(0, 0, 1));
    math.SetElements(constraint, nullptr, nullptr, nullptr);
    return math;
}

// The information's generated-dimension description is a 3D dimension representation of a part's hole: its
// math 1 a distance of 40 (its constraint's length parameter), math 0 one of 25, so that a description read from
// another math tells. The view's own legacy services build the description.
class VolatileGenDimRep : public VelmoraTest {
protected:
    void SetUp() override {
        part = KyrSpecDocument::New("Part1", "KyrPart");
        partContainer =
            KyrBaseUnknown_var(static_cast<KyrIContainer*>(part->CreateContainer("KyrPrtCont", "KyrPrtCont")));
        for (double length : {25.0, 40.0}) {
            auto constraint = KyrAdopt(new KyrMfCst("DimCst3D", "Constraint", 2, 1.0));
            constraint->SetCstValueParameter(
                1, KyrIPnxParm_var(KyrAdopt(new KyrPnxParm("LengthParameter", "Length", length)).get()));
            constraints.push_back(constraint);
        }
        generated = KyrAdopt(new KyrDimRepresentationStandIn);
        generated->maths = {DistanceMath(25, static_cast<KyrSpecObject*>(constraints[0].get())),
                            DistanceMath(40, static_cast<KyrSpecObject*>(constraints[1].get()))};
        info = KyrAdopt(new KyrDftGenDimInfoStandIn);
        info->genDimDescription = KyrBaseUnknown_var(static_cast<KyrIDimRepresentation*>(generated.get()));
        // The hole shows its dimensions in drawings.
        feature = KyrAdopt(new KyrDimVisualizationStandIn);
        KyrSpecContainer::FromComponent(partContainer.get())->AddFeature(feature.get());
        object = KyrAdopt(new KyrSpecObject("Body", "Body.1"));
        info->feature = KyrBaseUnknown_var(static_cast<KyrISpecObject*>(feature.get()));
        info->featureObject = KyrBaseUnknown_var(static_cast<KyrISpecObject*>(object.get()));
        info->valueText = KyrUnicodeString("M10");
    }
    void TearDown() override {
        info = nullptr;
        VelmoraTest::TearDown();
    }
    // The description's first two points (the dimension line's ends) are the two given.
    static void ExpectLine(const KyrAnnDescription& description, const KyrMathPoint2D& d1, const KyrMathPoint2D& d2) {
        EXPECT_NEAR(0.0, description.GetPoint(1).DistanceTo(d1), 1e-9);
        EXPECT_NEAR(0.0, description.GetPoint(2).DistanceTo(d2), 1e-9);
    }
    KyrBaseUnknown_var Element() { return KyrBaseUnknown_var(static_cast<KyrIDftGenDimInfo*>(info.get())); }
    KyrIAnn2DPresentationContext_var View() { return KyrIAnn2DPresentationContext_var(drawing.view.get()); }
    // A representation of the information in the view.
    KyrIDrwDimRepresentation_var Made() {
        KyrIDrwDimRepresentation_var representation;
        EXPECT_EQ(S_OK, KyrDftVolatileGenDimRep::CreateVolatileDimRep(Element(), View(), representation));
        return representation;
    }
    static bool Same(KyrBaseUnknown* a, KyrBaseUnknown* b) {
        return a && b && a->GetImpl() == b->GetImpl();
    }

    TestDrawing drawing;
    KyrSmartPtr<KyrSpecDocument> part;
    KyrBaseUnknown_var partContainer;
    std::vector<KyrSmartPtr<KyrMfCst>> constraints;
    KyrSmartPtr<KyrDimRepresentationStandIn> generated;
    KyrSmartPtr<KyrDftGenDimInfoStandIn> info;
    KyrSmartPtr<KyrDimVisualizationStandIn> feature;
    KyrSmartPtr<KyrSpecObject> object;
};

TEST_F(VolatileGenDimRep, IsMadeOnlyForAnInformationWithAGeneratedDimensionDescription) {
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK, KyrDftVolatileGenDimRep::CreateVolatileDimRep(Element(), View(), representation));
    ASSERT_TRUE(representation);
    EXPECT_TRUE(Checks().empty());

    KyrIDrwDimRepresentation_var none;
    info->genDimDescription = nullptr;
    EXPECT_EQ(E_FAIL, KyrDftVolatileGenDimRep::CreateVolatileDimRep(Element(), View(), none));
    EXPECT_FALSE(none);
    KyrBaseUnknown_var notAnInfo = KyrAdopt(static_cast<KyrBaseUnknown*>(
        static_cast<KyrISpecObject*>(new KyrSpecObject("Hole", "Hole.2"))));
    EXPECT_EQ(E_FAIL, KyrDftVolatileGenDimRep::CreateVolatileDimRep(notAnInfo, View(), none));
    EXPECT_FALSE(none);
    EXPECT_TRUE(Checks().empty());

    EXPECT_EQ(E_UNEXPECTED, KyrDftVolatileGenDimRep::CreateVolatileDimRep(nullptr, View(), none));
    EXPECT_FALSE(none);
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
}

TEST_F(VolatileGenDimRep, WithoutAContextTheInformationsFatherIsTheView) {
    // The view's plane 5 along x: what it measures there, 5 to the left.
    GeneratedViews::ViewOf(drawing.view.get())
        ->SetViewPlane(KyrMathPlane(KyrMathPoint(5, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0)));
    ASSERT_EQ(S_OK, drawing.view->AddComponent(KyrBaseUnknown_var(static_cast<KyrISpecObject*>(info.get()))));
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK, KyrDftVolatileGenDimRep::CreateVolatileDimRep(Element(), nullptr, representation));
    ASSERT_TRUE(representation);
    EXPECT_TRUE(Checks().empty());
    KyrAnnDescription description(0);
    ASSERT_EQ(S_OK, representation->Compute(description, KyrDrwDimBuildOrigin(0)));
    // The view described the dimension, in its own plane.
    EXPECT_NEAR(40.0, description.GetValue(), 1e-9);
    ExpectLine(description, {-5, 10}, {35, 10});

    // An information outside any view: still made, the missing father and context reported.
    auto orphan = KyrAdopt(new KyrDftGenDimInfoStandIn);
    orphan->genDimDescription = info->genDimDescription;
    ClearChecks();
    KyrIDrwDimRepresentation_var lone;
    EXPECT_EQ(S_OK, KyrDftVolatileGenDimRep::CreateVolatileDimRep(
                        KyrBaseUnknown_var(static_cast<KyrIDftGenDimInfo*>(orphan.get())), nullptr, lone));
    EXPECT_TRUE(lone);
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, "", kSource},
                                        {KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}),
              Checks());
    // Without a context nothing builds its description; the caller's is kept.
    KyrAnnDescription kept(5);
    kept.SetValue(3.0);
    EXPECT_EQ(E_FAIL, lone->Compute(kept, KyrDrwDimBuildOrigin(0)));
    EXPECT_EQ(3.0, kept.GetValue());
    EXPECT_EQ(5, kept.GetMode());
    orphan->ReleaseContents();
}

TEST_F(VolatileGenDimRep, MoveDataStartAtModeZeroDomainTwoOffsetFiveAndFollowTheLocationUntilSet) {
    KyrIDrwDimRepresentation_var representation = Made();
    ASSERT_TRUE(representation);
    AnnPositioningMode mode = AnnPositioningMode(9);
    KyrDimPositioningDomain domain = KyrDimPositioningDomain(9);
    double offset = 0.0;
    ASSERT_EQ(S_OK, representation->GetMoveData(mode, domain, offset));
    EXPECT_EQ(0, int(mode));
    EXPECT_EQ(2, int(domain));
    EXPECT_EQ(5.0, offset);

    KyrMathPoint2D at(1.0, 2.0);
    EXPECT_EQ(S_OK, representation->SetLocationData(&at, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(0),
                                                    nullptr, nullptr, 8.0));
    representation->GetMoveData(mode, domain, offset);
    EXPECT_EQ(8.0, offset) << "the offset follows the location while no move data were set";

    EXPECT_EQ(S_OK, representation->SetMoveData(AnnPositioningMode(1), KyrDimPositioningDomain(0), 3.0));
    EXPECT_EQ(S_OK, representation->SetLocationData(&at, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(0),
                                                    nullptr, nullptr, 12.0));
    representation->GetMoveData(mode, domain, offset);
    EXPECT_EQ(1, int(mode));
    EXPECT_EQ(0, int(domain));
    EXPECT_EQ(3.0, offset) << "set move data keep their offset";
    EXPECT_TRUE(Checks().empty());
}

// The dimension line of the description passes through the location point given last (its part across the line
// moves it), refused or not.
TEST_F(VolatileGenDimRep, RefusedLocationsStillReplaceThePointTheBuilderIsGiven) {
    KyrMathPoint2D first(4.0, 5.0), second(-7.0, 9.0);
    double values[2] = {1.0, 0.0};
    struct Case {
        const char* what;
        int measuringMode;
        bool values;
    } cases[] = {
        {"measuring along a direction", 4, false},
        {"a values array", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrIDrwDimRepresentation_var representation = Made();
        ASSERT_TRUE(representation);
        representation->SetLocationData(&first, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(0), nullptr,
                                        nullptr, 5.0);
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED, representation->SetLocationData(&second, KyrDrwDimMeasuringMode(c.measuringMode),
                                                                KyrDrwDimRepresentationMode(0),
                                                                c.values ? values : nullptr, nullptr, 9.0));
        EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_BOOL_IS_FALSE, "", kSource}}), Checks());
        AnnPositioningMode mode;
        KyrDimPositioningDomain domain;
        double offset = 0.0;
        representation->GetMoveData(mode, domain, offset);
        EXPECT_EQ(5.0, offset) << "a refused location leaves the offset";

        KyrAnnDescription description(0);
        ASSERT_EQ(S_OK, representation->Compute(description, KyrDrwDimBuildOrigin(0)));
        ExpectLine(description, {0, second.GetY()}, {40, second.GetY()});
    }
    // A null point frees the stored one: the builder gets none.
    KyrIDrwDimRepresentation_var representation = Made();
    representation->SetLocationData(&first, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(0), nullptr,
                                    nullptr, 5.0);
    representation->SetLocationData(nullptr, KyrDrwDimMeasuringMode(3), KyrDrwDimRepresentationMode(0), nullptr,
                                    nullptr, 5.0);
    KyrAnnDescription description(0);
    ASSERT_EQ(S_OK, representation->Compute(description, KyrDrwDimBuildOrigin(0)));
    ExpectLine(description, {0, 10}, {40, 10});
}

TEST_F(VolatileGenDimRep, TheViewBuildsTheDescriptionFromWhatTheInformationReports) {
    info->hasTransformationForView = true;
    info->transformationForView = KyrMathTransformation::Translation(KyrMathVector(1.0, 2.0, 3.0));
    KyrIDrwDimRepresentation_var representation = Made();
    ASSERT_TRUE(representation);

    KyrAnnDescription description(0);
    ASSERT_EQ(S_OK, representation->Compute(description, KyrDrwDimBuildOrigin(0)));
    // From math 1 (the flag starts at 1), its points moved by the information's transformation for the view:
    // (1, 2) in the view's plane.
    EXPECT_EQ(0, description.GetMode());
    EXPECT_NEAR(40.0, description.GetValue(), 1e-9);
    ExpectLine(description, {1, 12}, {41, 12});
    // The hole was asked for its dimensions once, in the view's plane taken back through the transformation.
    EXPECT_EQ(1, feature->fillings);
    ASSERT_EQ(1u, feature->supportsSeen.size());
    EXPECT_NEAR(0.0, feature->supportsSeen[0].GetOrigin().DistanceTo(KyrMathPoint(-1, -2, -3)), 1e-9);
    ASSERT_EQ(1u, info->views.size());
    EXPECT_TRUE(Same(info->views[0], drawing.view.get())) << "the transformation is the view's";
    EXPECT_EQ(1, info->transformationsHanded);
    EXPECT_TRUE(Checks().empty());

    // Without a transformation for the view the build goes on without one.
    info->hasTransformationForView = false;
    ASSERT_EQ(S_OK, representation->Compute(description, KyrDrwDimBuildOrigin(0)));
    ExpectLine(description, {0, 10}, {40, 10});
    EXPECT_NEAR(0.0, feature->supportsSeen.at(0).GetOrigin().DistanceTo(KyrMathPoint(0, 0, 0)), 1e-9);
}

TEST_F(VolatileGenDimRep, AFailedComputeLeavesTheCallersDescription) {
    info->hasTransformationForView = true;
    struct Case {
        const char* what;
        HRESULT featureStatus, transformationStatus;
        bool builds;  // whether the description is a 3D dimension representation the view can build from
        bool describes;  // whether the information still has its description at compute time
        HRESULT expected;
        bool reported;
    } cases[] = {
        {"feature refused", E_FAIL, S_OK, true, true, E_FAIL, false},
        {"transformation refused", S_OK, E_FAIL, true, true, E_FAIL, false},
        {"no description built", S_OK, S_OK, false, true, E_FAIL, false},
        {"description gone", S_OK, S_OK, true, false, E_UNEXPECTED, true},
    };
    const KyrBaseUnknown_var description = info->genDimDescription;
    const KyrBaseUnknown_var unbuildable = KyrAdopt(new KyrSpecObject("GenDimDescription", "Description"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        info->genDimDescription = c.builds ? description : unbuildable;
        KyrIDrwDimRepresentation_var representation = Made();
        ASSERT_TRUE(representation);
        info->featureStatus = c.featureStatus;
        info->transformationStatus = c.transformationStatus;
        if (!c.describes) info->genDimDescription = nullptr;
        const int handed = info->transformationsHanded;
        ClearChecks();
        KyrAnnDescription kept(5);
        kept.SetValue(3.0);
        EXPECT_EQ(c.expected, representation->Compute(kept, KyrDrwDimBuildOrigin(0)));
        EXPECT_EQ(3.0, kept.GetValue());
        EXPECT_EQ(5, kept.GetMode());
        EXPECT_EQ(c.reported ? 1u : 0u, Checks().size());
        if (c.reported) {
            EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
        }
        EXPECT_EQ(c.transformationStatus == S_OK && c.featureStatus == S_OK ? handed + 1 : handed,
                  info->transformationsHanded);
        info->featureStatus = S_OK;
        info->transformationStatus = S_OK;
    }
}

TEST_F(VolatileGenDimRep, UnsupportedSettingsAreReportedAndChangeNothing) {
    KyrIDrwDimRepresentation_var representation = Made();
    ASSERT_TRUE(representation);
    struct Case {
        const char* what;
        std::function<HRESULT()> call;
    } cases[] = {
        {"angular sector", [&] { return representation->SetAngularSector(KyrDrwDimAngleSector(2)); }},
        {"geometric angle computation",
         [&] { return representation->SetGeometricAngleComputation(KyrAnnAngleComputation(1)); }},
        {"slant angle", [&] { return representation->SetSlantAngle(0.5); }},
        {"old value", [&] { return representation->SetOldValue(4.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED, c.call());
        EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_BOOL_IS_FALSE, "", kSource}}), Checks());
    }
    KyrDrwDimAngleSector sector = KyrDrwDimAngleSector(3);
    EXPECT_EQ(E_NOTIMPL, representation->GetComputedSector(sector));
    EXPECT_EQ(-1, int(sector));

    KyrILinkableObject_var linkable;
    EXPECT_EQ(S_OK, representation->GetSpecAsLinkableObject(linkable));
    EXPECT_TRUE(Same(linkable.get(), static_cast<KyrISpecObject*>(info.get()))) << "the information itself";
}
}  // namespace
