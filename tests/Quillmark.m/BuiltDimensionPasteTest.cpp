// Dimensions made through the view's factory, then pasted: a distance into a second view of the sheet, a radius
// onto circles of another view and of its own.
#include <string>

#include "../KyrDrwDimension.m/CreationScene.h"
#include "KyrError.h"
#include "KyrIAnnFactory.h"
#include "KyrIDrwElement.h"
#include "CircleFeature.h"
#include "KyrSpecOwnerStandIn.h"
#include "KyrDMGeometry2D.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwView.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrSpecObject.h"

namespace {
// Features of the host have owners: the dimension's tells whether it came from a layout view.
class BuiltDimensionPaste : public CreationScene {
protected:
    BuiltDimensionPaste() { KyrSpecOwnerStandIn::Attach("DrwDimension"); }
};

// The distance stands on the 2D constraint its view's legacy services made, on points of that view: the second view
// holds none of them, so the paste raises. The dimension keeps its value and points, and stays out of the second
// view.
TEST_F(BuiltDimensionPaste, ADistanceOnAConstraintOfItsViewIsNotPastedIntoAnotherView) {
    Reset();
    Point({0.0, 0.0});
    Point({50.0, 0.0});
    requested = 0;
    KyrIAnnFactory_var factory(drawing.view.get());
    ASSERT_TRUE(factory);
    KyrIDrwDimDimension_var dimension =
        factory->CreateDimensionFromSelections(KyrDrwDimType(0), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                               KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
    ASSERT_TRUE(dimension) << ::testing::PrintToString(Checks());
    ExpectBuilt(dimension.get(), 50.0, {0.0, 5.0}, {50.0, 5.0});

    KyrIView_var second = KyrAdopt(drawing.sheet->CreateView("second"));
    KyrISpecObject_var target(second.get());
    KyrIDrwElement_var element(dimension.get());
    ASSERT_TRUE(element);
    std::string raised;
    try {
        element->AdjustForPaste(target);
    } catch (KyrError* error) {
        raised = error->GetMessage();
        error->Release();
    }
    EXPECT_EQ("Unpastable Dimension", raised);
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
    EXPECT_EQ(0, second->IsComponent(dimension.get()));
    EXPECT_NEAR(50.0, dimension->GetValue()->GetValue(), kTolerance);
    double p[3][2] = {};
    dimension->GetDimensionLine()->GetPoints(p[0], p[1], p[2]);
    EXPECT_NEAR(0.0, KyrMathPoint2D(p[0][0], p[0][1]).DistanceTo({0.0, 5.0}), kTolerance);
    EXPECT_NEAR(0.0, KyrMathPoint2D(p[1][0], p[1][1]).DistanceTo({50.0, 5.0}), kTolerance);
}
}  // namespace

namespace {
// Pastes the dimension onto the target: the message raised, empty when nothing.
std::string PasteOnto(KyrIDrwDimDimension* dimension, KyrISpecObject_var target) {
    KyrIDrwElement_var element(dimension);
    if (!element) return "no paste adapter";
    try {
        element->AdjustForPaste(target);
    } catch (KyrError* error) {
        std::string raised = error->GetMessage();
        error->Release();
        return raised;
    }
    return "";
}
}  // namespace

// A radius made through the view's factory on a circle of the view (a sub-sketch, which keeps what its dimensions
// point at), pasted onto a circle: one of another view is refused and leaves the dimension as it was; one of the
// dimension's view takes it over, the dimension re-associated with it, measuring it, not cut from it, on display.
TEST_F(BuiltDimensionPaste, ARadiusPastedOntoACircleOfItsViewIsReassociatedWithIt) {
    dynamic_cast<KyrDrwView*>(drawing.view->GetImpl())->SetSubSketch(true);
    Reset();
    Circle({10.0, 10.0}, 20.0);
    KyrIDrwDimDimension_var dimension;
    KyrBaseUnknown_var old;
    ASSERT_NO_FATAL_FAILURE(CreateOnSelections(5, dimension, old));
    ASSERT_NEAR(20.0, dimension->GetValue()->GetValue(), kTolerance);
    ASSERT_NE(0, KyrIDrwDimDimensionMdl_var(dimension.get())->GetCreationType());

    KyrIView_var other = KyrAdopt(drawing.sheet->CreateView("other"));
    auto elsewhere = KyrAdopt(new CircleFeature({60.0, 10.0}, 7.0));
    elsewhere->SetView(other.get());
    EXPECT_EQ("Unpastable Dimension", PasteOnto(dimension.get(), KyrISpecObject_var(elsewhere->Self())));
    EXPECT_NEAR(20.0, dimension->GetValue()->GetValue(), kTolerance);
    KyrBaseUnknown* holder = nullptr;
    ASSERT_EQ(S_OK, dimension->GetConstraintOrParameter(holder));
    EXPECT_EQ(old->GetImpl(), KyrAdopt(holder)->GetImpl());

    // The selection the re-association is made from is the paste's own; the view computes the constraint it asks
    // for from the circle selected here.
    Reset();
    auto* onto = new CircleFeature({60.0, 10.0}, 7.0);
    onto->SetView(drawing.view.get());
    Select(onto, {67.0, 10.0});
    KyrDibVisuEventsToolbox::ClearRecords();
    EXPECT_EQ("", PasteOnto(dimension.get(), KyrISpecObject_var(onto->Self()))) << ::testing::PrintToString(Checks());
    EXPECT_TRUE(Checks().empty()) << ::testing::PrintToString(Checks());
    EXPECT_NEAR(7.0, dimension->GetValue()->GetValue(), kTolerance);
    holder = nullptr;
    ASSERT_EQ(S_OK, dimension->GetConstraintOrParameter(holder));
    KyrBaseUnknown_var now = KyrAdopt(holder);
    ASSERT_TRUE(now);
    EXPECT_NE(old->GetImpl(), now->GetImpl());
    KyrIAnnDimConstraintGeomHandler_var handler(now.get());
    ASSERT_TRUE(handler);
    KyrBaseUnknown_var parent = KyrAdopt(handler->GetConstrainedElement(1));
    ASSERT_TRUE(parent);
    EXPECT_EQ(onto->Self()->GetImpl(), parent->GetImpl());
    EXPECT_FALSE(KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension.get(), nullptr));
    bool shown = false;
    for (const auto& [shownUnder, object] : KyrDibVisuEventsToolbox::Connected())
        shown = shown || (object == dimension->GetImpl() && shownUnder->GetImpl() == drawing.view->GetImpl());
    EXPECT_TRUE(shown);
}
