// Undo and redo of a dimension: refreshed as a component, its legacy element destroyed rather than left behind,
// its multiple-tolerance state forgotten, rebuilt in a full update.
#include <vector>

#include "KyrAnnModelToolbox.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrIDrwUndoRedo.h"
#include "KyrvaModel.h"
#include "RecordedBuildModel.h"
#include "contracts/TestDimensionFixture.h"

class DimensionUndoRedoTest : public TestDimensionFixture {
protected:
    // The legacy elements of the model still alive.
    static int Live(KyrvaModel* legacy) {
        int count = 0;
        for (int number : legacy->Numbers())
            if (legacy->GetElement(number)->alive) ++count;
        return count;
    }
    int Recorded(const char* kind) {
        int count = 0;
        for (const KyrAnnDispatchRecord& record : KyrAnnModelToolbox::Dispatched())
            if (record.kind == kind && record.object == dimension.feature->GetImpl()) ++count;
        return count;
    }
};

TEST_F(DimensionUndoRedoTest, AnUndoLeavesNoLegacyElementBehind) {
    KyrvaModel* legacy = drawing.LegacyModel();
    ASSERT_NE(nullptr, legacy);
    KyrIDrwAnnotationComponent_var component(dimension.feature.get());
    const int number = legacy->CreateElement(KyrLgcDimensionType).number;
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetLgcObject(
                        component, KyrILinkableObject_var(legacy->GetEntity(number)->GetPlug())));
    const int live = Live(legacy);
    model->SetMultiTolStatus(3);

    KyrIDrwUndoRedo_var undo(dimension.feature.get());
    ASSERT_TRUE(undo != nullptr);
    undo->UndoRedo();

    EXPECT_FALSE(legacy->GetElement(number)->alive);
    EXPECT_EQ(live - 1, Live(legacy));
    KyrILinkableObject_var linked;
    EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::GetLgcObject(component, linked));
    EXPECT_EQ(1, Recorded("Deactivate"));
    EXPECT_EQ(1, Recorded("Activate"));
    EXPECT_NE(3, model->GetMultiTolStatus());
}

// An undo on the lines or the value early object reaches its dimension once.
TEST_F(DimensionUndoRedoTest, AnUndoOnAnEarlyObjectReachesItsDimensionOnce) {
    for (KyrIEarlySpec* early : {dimension.linesEarly.get(), dimension.valueEarly.get()}) {
        const int before = Recorded("Activate");
        KyrIDrwUndoRedo_var undo(early);
        ASSERT_TRUE(undo != nullptr);
        undo->UndoRedo();
        EXPECT_EQ(before + 1, Recorded("Activate"));
        EXPECT_EQ(before + 1, Recorded("Deactivate"));
    }
    EXPECT_TRUE(Checks().empty());
}

namespace {
struct UndoBuildRow {
    HRESULT fullUpdate;  // what the build in mode 10 answers
    std::vector<int> modes;
};
}  // namespace

class DimensionUndoRebuildTest : public DimensionUndoRedoTest, public ::testing::WithParamInterface<UndoBuildRow> {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, AttachRecordedBuildModel(GetParam().fullUpdate));
        ASSERT_NO_FATAL_FAILURE(DimensionUndoRedoTest::SetUp());
    }
};

// An undo on the value early object ends in one deactivation and activation and one build of its dimension in a
// full update, and a rebuild only when that build does not answer S_OK.
TEST_P(DimensionUndoRebuildTest, TheDimensionIsBuiltOnceAndRebuiltOnlyWhenTheFullUpdateFails) {
    KyrIDrwUndoRedo_var undo(dimension.valueEarly.get());
    ASSERT_TRUE(undo != nullptr);
    undo->UndoRedo();
    EXPECT_EQ(GetParam().modes, RecordedBuildModel::Modes());
    EXPECT_EQ(1, Recorded("Deactivate"));
    EXPECT_EQ(1, Recorded("Activate"));
}

INSTANTIATE_TEST_SUITE_P(Answers, DimensionUndoRebuildTest,
                         ::testing::Values(UndoBuildRow{S_OK, {10}}, UndoBuildRow{S_FALSE, {10, 20}},
                                           UndoBuildRow{E_FAIL, {10, 20}}));
