// Cumulation: a dimension is cumulated exactly when its "DimCumul" block holds a NegativeValue; setting it
// creates the block with ZeroDisplay 1 and NegativeValue 1; it cannot be removed through the model.
#include "DimensionModelFixture.h"

TEST_F(DimensionModelTest, FreshDimensionIsNotCumulatedEvenRightAfterAnotherGet) {
    ASSERT_EQ(S_OK, model->SetDimType(5));
    ASSERT_EQ(S_OK, model->SetVersion(7));
    int type = 0;
    ASSERT_EQ(S_OK, model->GetDimType(type));
    unsigned char cumulated = 9;
    EXPECT_EQ(S_OK, model->GetCumulate(cumulated));
    EXPECT_EQ(0, cumulated);
    int version = 0;
    ASSERT_EQ(S_OK, model->GetVersion(version));
    int negative = -7;
    EXPECT_EQ(S_FALSE, model->GetNegativeValue(negative));
    EXPECT_EQ(-7, negative);
    EXPECT_FALSE(dimension.dimensionEarly->HasBlock("DimCumul"));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionModelTest, SetCumulateCreatesTheBlockOnce) {
    EXPECT_EQ(S_OK, model->SetCumulate(1));
    ASSERT_TRUE(dimension.dimensionEarly->HasBlock("DimCumul"));
    EXPECT_EQ(1, dimension.dimensionEarly->GetBlockCount("DimCumul"));
    unsigned char zeroDisplay = 0;
    EXPECT_EQ(S_OK, model->GetZeroDisplay(zeroDisplay));
    EXPECT_EQ(1, zeroDisplay);
    int negative = 0;
    EXPECT_EQ(S_OK, model->GetNegativeValue(negative));
    EXPECT_EQ(1, negative);
    unsigned char cumulated = 0;
    EXPECT_EQ(S_OK, model->GetCumulate(cumulated));
    EXPECT_EQ(1, cumulated);

    // A second request changes nothing.
    ASSERT_EQ(S_OK, model->SetNegativeValue(3));
    EXPECT_EQ(S_FALSE, model->SetCumulate(1));
    EXPECT_EQ(S_OK, model->GetNegativeValue(negative));
    EXPECT_EQ(3, negative);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionModelTest, CumulationCannotBeRemoved) {
    for (bool cumulatedBefore : {false, true}) {
        SCOPED_TRACE(cumulatedBefore ? "cumulated" : "not cumulated");
        if (cumulatedBefore) {
            ASSERT_EQ(S_OK, model->SetCumulate(1));
        }
        ClearChecks();
        EXPECT_EQ(E_INVALIDARG, model->SetCumulate(0));
        const std::vector<CheckReport> checks = Checks();
        ASSERT_EQ(1u, checks.size());
        EXPECT_EQ(KYR_CHECK_BOOL_IS_FALSE, checks[0].kind);
        EXPECT_EQ(kModelSource, checks[0].source);
        unsigned char cumulated = 9;
        EXPECT_EQ(S_OK, model->GetCumulate(cumulated));
        EXPECT_EQ(cumulatedBefore ? 1 : 0, cumulated);
        EXPECT_EQ(cumulatedBefore, dimension.dimensionEarly->HasBlock("DimCumul"));
    }
}

// A "DimCumul" block that holds no NegativeValue (as a copy may leave it) does not make the dimension cumulated;
// SetCumulate then fills the existing block.
TEST_F(DimensionModelTest, CumulBlockWithoutNegativeValueIsNotCumulated) {
    ASSERT_TRUE(SUCCEEDED(dimension.dimensionEarly->CreateBlock("BasicEasy", "DimCumul", 1024, 1, 0)));
    unsigned char cumulated = 9;
    EXPECT_EQ(S_OK, model->GetCumulate(cumulated));
    EXPECT_EQ(0, cumulated);
    EXPECT_EQ(S_OK, model->SetCumulate(1));
    int negative = 0;
    EXPECT_EQ(S_OK, model->GetNegativeValue(negative));
    EXPECT_EQ(1, negative);
}
