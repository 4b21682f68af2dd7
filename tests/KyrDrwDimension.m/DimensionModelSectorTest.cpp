// The angle sector of a dimension tied to a constraint that answers the constraint-geometry handler: read from
// the constraint while the dimension stores none, handed on to it when both are in one drawing, and reached
// through the dimension object.
#include "DimensionModelFixture.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDimCst.h"
#include "SketchConstraint.h"

namespace {
class DimensionModelSectorTest : public DrwDimensionModelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DrwDimensionModelTest::SetUp());
        access->UnsetAttributeValue(SectorKey());
    }
    // A 2D angle constraint of the owner's view in the angle sector given, stored as DimInst's Constraint.
    KyrIDimCst_var TieTo(TestDrawing& owner, int sector) {
        constraint = MakeSketchConstraint(owner, 7);
        KyrIDimCst_var angle(constraint.get());
        EXPECT_TRUE(angle);
        if (!angle) return nullptr;
        angle->SetDimCstInteger(sector);
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        EXPECT_TRUE(attributes && SUCCEEDED(attributes->SetConstraint(constraint.get())));
        return angle;
    }
    bool SectorStored() { return access->IsValuated(SectorKey()) != 0; }

    TestDrawing other;
    KyrISpecObject_var constraint;
};

TEST_F(DimensionModelSectorTest, WithoutAStoredSectorTheConstraintsSectorIsRead) {
    ASSERT_TRUE(TieTo(drawing, 5));
    int sector = 99;
    EXPECT_EQ(S_OK, model->GetAngleSector(sector));
    EXPECT_EQ(5, sector);
    EXPECT_FALSE(SectorStored());
    // A stored sector wins over the constraint's.
    ASSERT_EQ(S_OK, access->SetInteger(SectorKey(), 2));
    EXPECT_EQ(S_OK, model->GetAngleSector(sector));
    EXPECT_EQ(2, sector);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionModelSectorTest, TheSectorSetGoesToAConstraintOfTheSameDrawingOnly) {
    KyrIDimCst_var same = TieTo(drawing, 5);
    ASSERT_TRUE(same);
    EXPECT_EQ(S_OK, model->SetAngleSector(3));
    EXPECT_EQ(3, same->GetDimCstAngleSector());
    EXPECT_EQ(3, access->GetInteger(SectorKey()));

    KyrIDimCst_var elsewhere = TieTo(other, 5);
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(S_OK, model->SetAngleSector(3));
    EXPECT_EQ(5, elsewhere->GetDimCstAngleSector());
    EXPECT_EQ(3, access->GetInteger(SectorKey()));
}

TEST_F(DimensionModelSectorTest, TheDimensionObjectHandsTheSectorToItsModel) {
    KyrIDimCst_var tied = TieTo(drawing, 4);
    ASSERT_TRUE(tied);
    int sector = 0;
    object->GetAngleSector(sector);
    EXPECT_EQ(4, sector);
    object->SetAngleSector(6);
    EXPECT_EQ(6, access->GetInteger(SectorKey()));
    EXPECT_EQ(6, tied->GetDimCstAngleSector());
    object->GetAngleSector(sector);
    EXPECT_EQ(6, sector);
    // A sector the model refuses leaves the stored one and the constraint's.
    object->SetAngleSector(8);
    EXPECT_EQ(6, access->GetInteger(SectorKey()));
    EXPECT_EQ(6, tied->GetDimCstAngleSector());
}
}  // namespace
