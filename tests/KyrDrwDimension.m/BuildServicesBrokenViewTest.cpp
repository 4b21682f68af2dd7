// The build of a dimension in a broken view: from data where the broken-view adjustment comes before the output
// positions, a line that moved only in the unbroken layout does not count as moved.
#include "BrokenViewFixture.h"
#include "KyrDrwDimBuildServices.h"
#include "KyrIProperty.h"
#include "KyrDMGeometry2D.h"
#include "KyrI2DWFGeometry.h"
#include "contracts/TestRepresentationJournal.h"

namespace {
constexpr int kAdjustedFirst = 62130;

class BuildServicesBrokenView : public BrokenViewFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BrokenViewFixture::SetUp());
        // The library's representation measures two points of the view; its move data are scripted.
        TestRepresentationJournal::Attach(view, "ConstraintDRW");
        TestRepresentationJournal::Of(constraint.get()).movedTo = TestMoveData{1, 0, 0.0};
        ASSERT_TRUE(SUCCEEDED(model->SetMeasuringRepresentationModes(3, 3)));
        // The line as drawn: its far end across the break [0, 10], moved back by 8.
        double d1[2] = {-5.0, 10.0}, d2[2] = {12.0, 10.0}, d3[2] = {3.5, 10.0};
        object->GetDimensionLine()->SetPoints(d1, d2, d3);
        BreakView(0.0, 10.0, 8.0);
        SetParents({Point(-5.0), Point(20.0)});
    }
    void TearDown() override {
        KyrAnnConfiguration::Unforce(kAdjustedFirst);
        BrokenViewFixture::TearDown();
    }
    static KyrBaseUnknown_var Point(double x) {
        auto point = KyrAdopt(new KyrDMPoint2D(KyrMathPoint2D(x, 0.0)));
        return KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(point.get()));
    }
};

TEST_F(BuildServicesBrokenView, TheOutputPositionFollowsWhenTheAdjustmentRuns) {
    struct Case {
        int adjustedFirst;
        bool positionWritten;
    };
    for (const Case& c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.adjustedFirst);
        KyrAnnConfiguration::ForceEffective(kAdjustedFirst, c.adjustedFirst);
        KyrIProperty_var properties(dimension.feature.get());
        ASSERT_TRUE(properties);
        properties->RemoveProperty("OutputDimPos");
        KyrAnnDescription description(0);
        const double position[2] = {3.0, 10.0};
        ASSERT_EQ(S_OK, KyrDrwDimBuildServices::BuildPoints(model.get(), 10, static_cast<KyrDrwDimType>(0), position,
                                                            view, constraint.get(), description));
        // Either way the description ends in the broken layout.
        EXPECT_NEAR(12.0, description.GetPoint(2).GetX(), 1e-9);
        EXPECT_NEAR(10.0, description.GetPoint(2).GetY(), 1e-9);
        EXPECT_EQ(c.positionWritten, properties->ExistsProperty("OutputDimPos") == 1);
    }
}
}  // namespace
