// A radius made by the view's factory on a circle, switched to positioning mode 4: its positioning shift becomes
// the arc length, from the circle's start, of the foot of its position on the circle.
#include "CreationScene.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwViewLegacyServices.h"
#include "contracts/TestViewLegacyServices.h"

namespace {
class PositioningAlongCurve : public CreationScene {
protected:
    // The view's own legacy services, unless a test needs what only the services double gives.
    virtual bool OnTheViewsOwnServices() const { return true; }
    void SetUp() override {
        if (!OnTheViewsOwnServices()) TestViewLegacyServices::Attach();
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

// Kept on the services double: a real radius's constraint always gives a circle (its own or one from the dimension).
class PositioningAlongCurveOnTheDouble : public PositioningAlongCurve {
protected:
    bool OnTheViewsOwnServices() const override { return false; }
};

// Without reference geometries the mode is written alone.
TEST_F(PositioningAlongCurveOnTheDouble, WithoutReferenceGeometriesOnlyTheModeIsWritten) {
    KyrBaseUnknown* holder = nullptr;
    dimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var constraint = KyrAdopt(holder);
    TestRepresentationJournal::Of(constraint.get()).parentsStatus = E_FAIL;
    const double before = Shift();
    ASSERT_EQ(S_OK, component->SetPosition(10.0, 40.0));
    ASSERT_EQ(S_OK, model->SetPositioningMode(4));
    EXPECT_EQ(4, model->GetPositioningMode());
    EXPECT_NEAR(before, Shift(), 1.0e-12);
}
}  // namespace
