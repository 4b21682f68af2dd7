// A test view for creations from selections: the view's presentation context, its own legacy services (journalled:
// ViewServicesJournal, ConstraintRepresentationJournal), data sets, sketch and `KyrIAnnViewSpec`, and the
// dimension's contracts; 2D points, lines and circles of the view selected in it; and what a created dimension is
// read back through.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CCPTestDoubles.h"
#include "ConstraintRepresentationJournal.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwViewLegacyServices.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrMathConstants.h"
#include "KyrSpecContainer.h"
#include "KyrvaModel.h"
#include "LiveLegacyDimensions.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "ViewServicesJournal.h"
#include "contracts/TestDimensionContracts.h"
#include "contracts/TestDimensionalDataSet.h"
#include "contracts/TestViewSketch.h"
#include "GeneratedViews.h"

// The host's dimension takes part in drafting updates.
class CreationSceneListener : public KyrIDrwUpdateListener {};

class CreationScene : public VelmoraTest {
protected:
    static constexpr double kTolerance = 1.0e-9;

    CreationScene() {
        AttachDimensionContracts();
        TestDimensionalDataSet::Attach();
        TestViewSketch::Attach();
        ccp::Attach<KyrIDrwUpdateListener, CreationSceneListener>("DrwDimension");
        // The view's own legacy services make the constraints (the view's dimensional constraints,
        // "ConstraintDYS"), represented by the library's representation of a constraint; both journalled.
        ViewServicesJournal::Attach();
        ConstraintRepresentationJournal::Attach();
        context = KyrIAnn2DPresentationContext_var(drawing.view.get());
    }

    void Select(IDMCurve2D* curve, const KyrMathPoint2D& pick) {
        auto element = KyrAdopt(static_cast<KyrBaseUnknown*>(curve));
        elements.push_back(element);
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), element.get(), &pick, 0));
        selections.Append(owned.back().get());
    }
    // A segment of the view, picked at its middle.
    void Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
        Select(new KyrDMLine2D(start, end), start + (end - start) * 0.5);
    }
    // A whole circle of the view, picked on its right.
    void Circle(const KyrMathPoint2D& centre, double radius) {
        Select(new KyrDMCircle2D(centre, radius, 0.0, 2.0 * KyrPI), centre + KyrMathVector2D(radius, 0.0));
    }
    // A 2D point of the view, picked where it lies.
    void Point(const KyrMathPoint2D& at) {
        KyrSmartPtr<KyrDMPoint2D> point = KyrAdopt(new KyrDMPoint2D(at));
        point->SetView(drawing.view.get());
        KyrBaseUnknown_var element(point->GetImpl());
        KyrAnnAnnotable::ScriptGeometry(element.get(), KyrAnn2DGeometry(1, {at}), {});
        elements.push_back(element);
        owned.push_back(std::make_unique<KyrAnnSelection>(context.get(), element.get(), &at, 0));
        selections.Append(owned.back().get());
    }
    // A dimension of the type on the selections made, as a command makes it through the view's legacy services
    // (true measuring and representation modes 3), and its constraint.
    void CreateOnSelections(int type, KyrIDrwDimDimension_var& made, KyrBaseUnknown_var& constraint) {
        requested = type;
        KyrIDrwViewLegacyServices_var services(drawing.view.get());
        ASSERT_TRUE(services);
        made = services->CreateDrwDimension(KyrDrwDimType(type), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                            KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
        ASSERT_TRUE(made) << ::testing::PrintToString(Checks());
        KyrBaseUnknown* holder = nullptr;
        ASSERT_EQ(S_OK, made->GetConstraintOrParameter(holder));
        constraint = KyrAdopt(holder);
        ASSERT_TRUE(constraint);
    }
    // Forgets the selections made so far.
    void Reset() {
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
    }

    static KyrILgcDimension_var Linked(KyrBaseUnknown* dimension) {
        KyrILinkableObject_var linked;
        KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension), linked);
        return KyrILgcDimension_var(linked.get());
    }
    // The live dimension elements of the drawing's legacy model.
    int LiveDimensions() const { return ::LiveDimensions(drawing.LegacyModel()); }
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container)->FeatureCount(); }

    // The dimension came out with the value and its dimension line on the two points given, linked to a live
    // legacy element whose dimension line is that line, without the impossible-update state.
    static void ExpectBuilt(KyrIDrwDimDimension* dimension, double value, const KyrMathPoint2D& d1,
                            const KyrMathPoint2D& d2) {
        ASSERT_TRUE(dimension);
        EXPECT_NEAR(value, dimension->GetValue()->GetValue(), kTolerance);
        double p[3][2] = {};
        dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
        EXPECT_NEAR(0.0, KyrMathPoint2D(p[0][0], p[0][1]).DistanceTo(d1), kTolerance);
        EXPECT_NEAR(0.0, KyrMathPoint2D(p[1][0], p[1][1]).DistanceTo(d2), kTolerance);
        KyrILgcDimension_var element = Linked(dimension);
        ASSERT_TRUE(element);
        KyrMathPoint2D l1, l2, centre;
        int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
        element->GetDimensionLine(l1, flagA, lineA, l2, flagB, lineB, arc, centre);
        EXPECT_NEAR(0.0, l1.DistanceTo(d1), kTolerance);
        EXPECT_NEAR(0.0, l2.DistanceTo(d2), kTolerance);
        EXPECT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension, nullptr));
    }

    TestDrawing drawing;
    int requested = -1;  // the type of the creation in progress
    KyrIAnn2DPresentationContext_var context;
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
};
