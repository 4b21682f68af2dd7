// The value side as the dimension model reads it: a stored side is answered as it is; a dimension without one
// gets side 2 stored by its first read.
#include "DimensionModelFixture.h"

namespace {
const int kValueSide = DimensionStyleBlock.ValueSide().SlotIndex;

class DimensionModelValueSideTest : public DimensionModelTest {};

TEST_F(DimensionModelValueSideTest, FirstReadWithoutStoredSideStoresTwo) {
    Style()->Unvaluate(kOctet, kValueSide);
    ASSERT_FALSE(StyleValued(kOctet, kValueSide));

    EXPECT_EQ(model->GetValueSide(), 2);
    EXPECT_TRUE(StyleValued(kOctet, kValueSide));
    EXPECT_EQ(Style()->GetOctet(kValueSide), 2);
    // Later reads see the stored side.
    EXPECT_EQ(model->GetValueSide(), 2);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionModelValueSideTest, StoredSideIsAnsweredAsStored) {
    for (int stored : {0, 1, 2, 3}) {
        Style()->SetOctet(stored, kValueSide);
        EXPECT_EQ(model->GetValueSide(), stored) << stored;
        EXPECT_EQ(Style()->GetOctet(kValueSide), stored) << stored;
    }
}

TEST_F(DimensionModelValueSideTest, SetValueSideWritesTheOctet) {
    model->SetValueSide(1);
    EXPECT_EQ(Style()->GetOctet(kValueSide), 1);
    model->SetValueSide(2);
    EXPECT_EQ(Style()->GetOctet(kValueSide), 2);
    EXPECT_TRUE(Checks().empty());
}

// Without its early object the dimension's attribute model cannot read: a report and the preset side 1, and the
// write only reports.
TEST_F(DimensionModelValueSideTest, DimensionWithoutEarlyObjectReportsAndAnswersOne) {
    KyrISpecObject_var bare = DimensionBuilder::NewBareDimension();
    KyrIDrwDimDimensionMdl_var bareModel(bare.get());
    ASSERT_TRUE(bareModel);
    ClearChecks();

    EXPECT_EQ(bareModel->GetValueSide(), 1);
    EXPECT_EQ(ModelReports(), 1);

    ClearChecks();
    bareModel->SetValueSide(2);
    EXPECT_EQ(ModelReports(), 1);
}
}  // namespace
