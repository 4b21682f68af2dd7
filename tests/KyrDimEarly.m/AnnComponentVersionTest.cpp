// KyrDrwAnnComponentServices::SetVersionNumber on a dimension: the version goes into the style block of the
// dimension's early object, and the version services read it back from there.
#include "DimensionBuilder.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrInternalCheck.h"
#include "contracts/TestDimensionContracts.h"
#include "VelmoraTest.h"

namespace {
const char* const kServices = "Velmora\\KyrDimEarly.m\\src\\KyrDrwAnnComponentServices";

int StoredVersion(KyrIEarlySpec* early) {
    early->SelectBlock("DimStyle");
    return early->GetInt(1);
}
}  // namespace

class AnnComponentVersionTest : public VelmoraTest {
protected:
    void SetUp() override { AttachDimensionContracts(); }
};

TEST_F(AnnComponentVersionTest, ADimensionKeepsItsVersionInItsEarlyObject) {
    TestDimension dimension = DimensionBuilder::NewDimension();
    for (int version : {51304, KyrAnnConfiguration::GetCurrentAnnVersion()}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::SetVersionNumber(dimension.feature, version));
        EXPECT_EQ(version, StoredVersion(dimension.dimensionEarly));
        // Read back through the dimension and through its early object.
        for (KyrBaseUnknown* object : {static_cast<KyrBaseUnknown*>(dimension.feature.get()),
                                       static_cast<KyrBaseUnknown*>(dimension.dimensionEarly)}) {
            int read = 0;
            EXPECT_EQ(S_OK, KyrDrwAnnComponentServices::GetVersionNumber(object, read));
            EXPECT_EQ(version, read);
        }
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AnnComponentVersionTest, AnEarlyObjectWithoutAStoredVersionReadsNone) {
    TestDimension dimension = DimensionBuilder::NewDimension();
    int read = -1;
    // The lines' early object keeps no style block.
    EXPECT_EQ(E_FAIL, KyrDrwAnnComponentServices::GetVersionNumber(dimension.linesEarly, read));
    EXPECT_EQ(0, read);
}

TEST_F(AnnComponentVersionTest, ADimensionWithoutEarlyObjectIsRefused) {
    KyrISpecObject_var bare = DimensionBuilder::NewBareDimension();
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::SetVersionNumber(bare, 51304));
    const std::vector<CheckReport> checks = Checks();
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kServices}), checks.back());
}

TEST_F(AnnComponentVersionTest, AnotherVersionWritesNothingOnADimension) {
    TestDimension dimension = DimensionBuilder::NewDimension();
    ASSERT_EQ(S_OK, KyrDrwAnnComponentServices::SetVersionNumber(dimension.feature, 51304));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwAnnComponentServices::SetVersionNumber(dimension.feature, 52002));
    EXPECT_EQ(51304, StoredVersion(dimension.dimensionEarly));
}

TEST_F(AnnComponentVersionTest, AFailedWriteIsAnswered) {
    // The lines' early object has no style block: nothing can keep the version there.
    TestDimension dimension = DimensionBuilder::NewDimension();
    ASSERT_NE(S_OK, dimension.linesEarly->SelectBlock("DimStyle"));
    EXPECT_TRUE(FAILED(KyrDrwAnnComponentServices::SetVersionNumber(dimension.linesEarly, 51304)));
    EXPECT_TRUE(Checks().empty());
}
