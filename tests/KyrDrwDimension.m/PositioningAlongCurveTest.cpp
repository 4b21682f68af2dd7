// A radius made by the view's factory on a circle, switched to positioning mode 4: its positioning shift becomes
// the arc length, from the circle's start, of the foot of its position on the circle.
#include "CreationScene.h"
#include "KyrAnnModelToolbox.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwViewLegacyServices.h"

namespace {
class PositioningAlongCurve : public CreationScene {
protected:
    void SetUp() override {
        Circle({10.0, 10.0}, 20.0);
        requested = 5;
        KyrIDrwViewLegacyServices_var services(drawing.view.get());
        ASSERT_TRUE(services);
        dimension = services->CreateDrwDimension(KyrDrwDimType(5), selections, nullptr, KyrDrwDimMeasuringMode(3),
                                                 KyrDrwDimRepresentationMode(3), nullptr, 1, 0, false);
        ASSERT_TRUE(dimension) << ::testing::PrintToString(Checks());
        ASSERT_EQ(5, dimension->GetDimType());
        component = KyrIDrwAnnotationComponent_var(dimension.get());
        ASSERT_TRUE(component);
        model = KyrIDrwDimDimensionMdl_var(dimension.get());
        ASSERT_TRUE(model);
    }
    double Shift() {
        double shift = -1.0;
        KyrDimPositioningDomain domain{};
        dimension->GetDimensionLine()->GetPositioningInformations(shift, domain);
        return shift;
    }

    KyrIDrwDimDimension_var dimension;
    KyrIDrwAnnotationComponent_var component;
    KyrIDrwDimDimensionMdl_var model;
};

TEST_F(PositioningAlongCurve, ModeFourTakesTheArcLengthOfThePositionsFoot) {
    ASSERT_NE(4, model->GetPositioningMode());
    // A quarter turn from the start (30, 10): the foot of (10, 40) is (10, 30), 20 * pi / 2 along the circle.
    ASSERT_EQ(S_OK, component->SetPosition(10.0, 40.0));
    ASSERT_EQ(S_OK, model->SetPositioningMode(4));
    EXPECT_EQ(4, model->GetPositioningMode());
    EXPECT_NEAR(10.0 * KyrPI, Shift(), 1.0e-9);

    // Already in mode 4: the shift stays as it is.
    ASSERT_EQ(S_OK, component->SetPosition(-10.0, 10.0));
    ASSERT_EQ(S_OK, model->SetPositioningMode(4));
    EXPECT_NEAR(10.0 * KyrPI, Shift(), 1.0e-9);

    // Another mode and back: half a turn for (-10, 10), whose foot is (-10, 10).
    ASSERT_EQ(S_OK, model->SetPositioningMode(1));
    ASSERT_EQ(S_OK, model->SetPositioningMode(4));
    EXPECT_NEAR(20.0 * KyrPI, Shift(), 1.0e-9);
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

// Without reference geometries the mode is written alone: the radius's constraint deleted, the dimension has none.
TEST_F(PositioningAlongCurve, WithoutReferenceGeometriesOnlyTheModeIsWritten) {
    // A quarter turn first, with the circle; then another mode.
    ASSERT_EQ(S_OK, component->SetPosition(10.0, 40.0));
    ASSERT_EQ(S_OK, model->SetPositioningMode(4));
    ASSERT_NEAR(10.0 * KyrPI, Shift(), 1.0e-9);
    ASSERT_EQ(S_OK, model->SetPositioningMode(1));

    KyrBaseUnknown* holder = nullptr;
    dimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var constraint = KyrAdopt(holder);
    ASSERT_TRUE(constraint);
    ASSERT_EQ(S_OK, KyrAnnModelToolbox::DeleteSpec(constraint.get()));
    holder = nullptr;
    dimension->GetConstraintOrParameter(holder);
    ASSERT_EQ(nullptr, holder);
    // Half a turn away now, yet the shift stays the quarter turn's.
    ASSERT_EQ(S_OK, component->SetPosition(-10.0, 10.0));
    ASSERT_EQ(S_OK, model->SetPositioningMode(4));
    EXPECT_EQ(4, model->GetPositioningMode());
    EXPECT_NEAR(10.0 * KyrPI, Shift(), 1.0e-12);
}
}  // namespace
