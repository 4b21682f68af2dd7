// The foreshortened line of a built dimension edited through the dimension: refused modes and behaviours change
// and rebuild nothing, accepted ones reach the line and rebuild the dimension, the getters answer the line's
// values, and the flag, its reference position and isolation update the feature.
#include <gtest/gtest.h>

#include "BuiltDistanceFixture.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIAnnDimensionLineForeshortenedEditor.h"
#include "KyrIDftDimensionLineForeshortened.h"
#include "KyrLgcState.h"
#include "KyrSpecObject.h"

namespace {
class ForeshortenedEditorTest : public BuiltDistanceFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuiltDistanceFixture::SetUp());
        editor = KyrIAnnDimensionLineForeshortenedEditor_var(dimension.feature.get());
        ASSERT_TRUE(editor);
        line = KyrIAnnDimensionLineForeshortened_var(object->GetDimensionLine().get());
        ASSERT_TRUE(line);
        ASSERT_EQ(S_OK, line->SetForeshorten(1));
    }
    // What a build does to the legacy element: the routine calls journalled since the last look.
    static size_t Builds() {
        const size_t calls = KyrLgcState::Get().journal.size();
        KyrLgcState::Get().ClearJournal();
        return calls;
    }
    int Updates() const { return dynamic_cast<KyrSpecObject*>(dimension.feature->GetImpl())->UpdateCount(); }
    KyrIAnnDimensionLineForeshortenedEditor_var editor;
    KyrIAnnDimensionLineForeshortened_var line;
};

TEST_F(ForeshortenedEditorTest, RefusedModesAndBehavioursChangeAndRebuildNothing) {
    KyrAnnDimMoveBehavior behavior{};
    line->GetMoveBehavior(behavior);
    Builds();
    ClearChecks();
    EXPECT_EQ(E_INVALIDARG, editor->SetValueLocationMode(2));
    EXPECT_EQ(E_INVALIDARG, editor->SetSegmentOrientationMode(-1));
    EXPECT_EQ(E_INVALIDARG, editor->SetMoveBehavior(0));
    EXPECT_EQ(0u, Builds());
    KyrAnnDimMoveBehavior after{};
    line->GetMoveBehavior(after);
    EXPECT_EQ(behavior, after);
    ASSERT_EQ(3u, Checks().size());
    EXPECT_EQ("Bad input for SetMoveBehavior", Checks().back().detail);
}

TEST_F(ForeshortenedEditorTest, AcceptedValuesReachTheLineAndRebuildTheDimension) {
    for (int behavior : {2, 1}) {
        Builds();
        ASSERT_EQ(S_OK, editor->SetMoveBehavior(behavior));
        EXPECT_GT(Builds(), 0u);
        int read = 0;
        ASSERT_EQ(S_OK, editor->GetMoveBehavior(read));
        EXPECT_EQ(behavior, read);
    }
    ASSERT_EQ(S_OK, editor->SetForeShortenAngle(-30.0));
    double angle = 1.0, lineAngle = 2.0;
    ASSERT_EQ(S_OK, editor->GetForeShortenAngle(angle));
    line->GetForeShortenAngle(lineAngle);
    EXPECT_EQ(-30.0, lineAngle);
    EXPECT_EQ(lineAngle, angle);
    ASSERT_EQ(S_OK, editor->SetValueLocationMode(1));
    int mode = -1;
    ASSERT_EQ(S_OK, editor->GetValueLocationMode(mode));
    EXPECT_EQ(1, mode);
}

TEST_F(ForeshortenedEditorTest, TheFlagAndIsolationUpdateTheFeature) {
    unsigned char on = 0;
    ASSERT_EQ(S_OK, editor->IsForeshorten(on));
    EXPECT_EQ(1, on);
    const int updates = Updates();
    ASSERT_EQ(S_OK, editor->SetForeshorten(0));
    EXPECT_GT(Updates(), updates);
    ASSERT_EQ(S_OK, editor->IsForeshorten(on));
    EXPECT_EQ(0, on);
    const int before = Updates();
    editor->Isolate();
    EXPECT_GT(Updates(), before);
}
}  // namespace

namespace {
// The older interface on the same dimension goes through the editor.
TEST_F(ForeshortenedEditorTest, TheOlderInterfaceForwardsToTheEditor) {
    KyrIDftDimensionLineForeshortened_var older(dimension.feature.get());
    ASSERT_TRUE(older);
    Builds();
    EXPECT_EQ(E_INVALIDARG, older->SetMoveBehavior(3));
    EXPECT_EQ(0u, Builds());
    ASSERT_EQ(S_OK, older->SetMoveBehavior(2));
    EXPECT_GT(Builds(), 0u);
    int behavior = 0;
    ASSERT_EQ(S_OK, older->GetMoveBehavior(behavior));
    EXPECT_EQ(2, behavior);
    // The begin point the editor answers with S_FALSE or S_OK comes back with S_OK.
    KyrMathPoint2D point(9.0, 9.0);
    EXPECT_EQ(S_OK, older->GetBeginingPoint(point));
    unsigned char on = 0;
    ASSERT_EQ(S_OK, older->IsForeshorten(on));
    EXPECT_EQ(1, on);
}
}  // namespace
