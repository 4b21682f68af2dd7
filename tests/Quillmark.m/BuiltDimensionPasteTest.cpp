// A distance made through the view's factory from two picked points, then pasted into a second view of the
// sheet.
#include <string>

#include "../KyrDrwDimension.m/CreationScene.h"
#include "KyrError.h"
#include "KyrIAnnFactory.h"
#include "KyrIDrwElement.h"
#include "KyrSpecOwnerStandIn.h"

namespace {
// Features of the host have owners: the dimension's tells whether it came from a layout view.
class BuiltDimensionPaste : public CreationScene {
protected:
    BuiltDimensionPaste() { KyrSpecOwnerStandIn::Attach("DrwDimension"); }
};

// The distance stands on a 2D constraint the view made, so the paste hands it to the view's legacy services to be
// regenerated there; they regenerate nothing yet (the double answers E_NOTIMPL), so the paste raises. The
// dimension keeps its value and points, and stays out of the second view.
TEST_F(BuiltDimensionPaste, ADistanceOnAConstraintOfItsViewWaitsForTheViewsRegeneration) {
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
