// The clipping of a leader dimension line by the curve builder: on a built dimension the middle of the drawn
// line decides with the clip point where the line is cut.
#include <gtest/gtest.h>

#include "BuiltDistanceFixture.h"
#include "CurveBuilderScene.h"
#include "KyrIDrwDimDimensionLine.h"

namespace {
class CurveBuilderLeaderTest : public BuiltDistanceFixture, protected CurveBuilderScene {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuiltDistanceFixture::SetUp());
        OpenScene();
    }
    void TearDown() override {
        CloseScene();
        BuiltDistanceFixture::TearDown();
    }
};

TEST_F(CurveBuilderLeaderTest, ALeaderIsCutAtItsMiddlePointWhenTheMiddleLiesBeyondTheClipPoint) {
    // The frame would cut elsewhere: a leader takes the middle of the drawn line instead of the frame's edges.
    const float frame[8] = {60, -2, 70, -2, 70, 2, 60, 2};
    struct Case {
        const char* what;
        int side;
        double clipX, middleX;
        double low, high;
    } cases[] = {
        {"side 1, middle beyond the clip point: up to the middle", 1, 20, 40, 0, 40},
        {"side 1, middle before the clip point: at the clip point", 1, 80, 40, 0, 80},
        {"side 2, middle before the clip point: from the middle", 2, 80, 40, 40, 100},
        {"side 2, middle after the clip point: at the clip point", 2, 30, 40, 30, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The drawn line's middle, as the legacy element gives it.
        KyrLgcElement* element = Element();
        element->hasMid = true;
        element->mid[0] = {c.middleX, 0.0};
        element->mid[1] = {c.middleX, 0.0};
        KyrIDrwDimDimensionLine_var line = object->GetDimensionLine();
        line->SetRepresentation(2);
        double clip[2] = {c.clipX, 0.0};
        ASSERT_EQ(S_OK, object->SetClipping(clip, 1));
        double middle[2] = {-1.0, -1.0};
        ASSERT_EQ(S_OK, line->GetMiddlePoint(middle));
        ASSERT_EQ(c.middleX, middle[0]);

        ASSERT_TRUE(Build({{1, {0, 0, 100, 0}}}));
        builder->ApplyDimClip(object, c.side, frame);
        EXPECT_NEAR(c.low, Limits(1).first, 1e-9);
        EXPECT_NEAR(c.high, Limits(1).second, 1e-9);
    }
}
}  // namespace
