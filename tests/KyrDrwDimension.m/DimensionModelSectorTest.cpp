// The angle sector of a dimension tied to a constraint that answers the constraint-geometry handler: read from
// the constraint while the dimension stores none, handed on to it when both are in one drawing, and reached
// through the dimension object.
#include <vector>

#include "DimensionModelFixture.h"
#include "KyrIAnnDimensionModel.h"

namespace {
class DimensionModelSectorTest : public DrwDimensionModelTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DrwDimensionModelTest::SetUp());
        access->UnsetAttributeValue(SectorKey());
    }
    // A "TestGeometryConnection" of the drawing with the angle sector, stored as DimInst's Constraint.
    // The double stays: the tests count the sectors given, which a real constraint does not record.
    TestConnectionData& TieTo(TestDrawing& owner, int sector) {
        constraint = owner.MakeFeature("TestGeometryConnection", nullptr, false);
        KyrIAnnDimensionModel_var attributes(dimension.feature.get());
        EXPECT_TRUE(attributes && SUCCEEDED(attributes->SetConstraint(constraint.get())));
        TestConnectionData& data = TestGeometryConnection::Of(constraint.get());
        data.angleSector = sector;
        return data;
    }
    bool SectorStored() { return access->IsValuated(SectorKey()) != 0; }

    TestDrawing other;
    KyrISpecObject_var constraint;
};

TEST_F(DimensionModelSectorTest, WithoutAStoredSectorTheConstraintsSectorIsRead) {
    TieTo(drawing, 5);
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
    TestConnectionData& same = TieTo(drawing, 5);
    EXPECT_EQ(S_OK, model->SetAngleSector(3));
    EXPECT_EQ(std::vector<int>{3}, same.sectorsGiven);
    EXPECT_EQ(3, access->GetInteger(SectorKey()));

    TestConnectionData& elsewhere = TieTo(other, 5);
    EXPECT_EQ(S_OK, model->SetAngleSector(3));
    EXPECT_TRUE(elsewhere.sectorsGiven.empty());
    EXPECT_EQ(5, elsewhere.angleSector);
    EXPECT_EQ(3, access->GetInteger(SectorKey()));
}

TEST_F(DimensionModelSectorTest, TheDimensionObjectHandsTheSectorToItsModel) {
    TestConnectionData& tied = TieTo(drawing, 4);
    int sector = 0;
    object->GetAngleSector(sector);
    EXPECT_EQ(4, sector);
    object->SetAngleSector(6);
    EXPECT_EQ(6, access->GetInteger(SectorKey()));
    EXPECT_EQ(std::vector<int>{6}, tied.sectorsGiven);
    object->GetAngleSector(sector);
    EXPECT_EQ(6, sector);
    // A sector the model refuses leaves the stored one.
    object->SetAngleSector(8);
    EXPECT_EQ(6, access->GetInteger(SectorKey()));
    EXPECT_EQ(std::vector<int>{6}, tied.sectorsGiven);
}
}  // namespace
