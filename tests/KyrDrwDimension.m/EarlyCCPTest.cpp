// The update of a pasted dimension early object: what becomes of the object its constraint link names.
#include "KyrICutAndPastable.h"
#include "KyrInternalCheck.h"
#include "KyrSpecClipSource.h"
#include "contracts/TestDimensionFixture.h"

namespace {
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimEarlyCCP";
}  // namespace

class EarlyCCPTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TestDimensionFixture::SetUp());
        pastable = KyrICutAndPastable_var(dimension.dimensionEarly.get());
        ASSERT_TRUE(pastable != nullptr);
    }
    void TearDown() override {
        pastable = nullptr;
        TestDimensionFixture::TearDown();
    }
    int Update(const KyrFormat* format = KyrFormat::Get("KyrPrtCont")) {
        KyrBaseUnknown_Associations associations;
        KyrListValKyrBaseUnknown_var objects;
        return pastable->Update(associations, format, &objects);
    }
    KyrBaseUnknown_var Linked() {
        Dimension("DimInst");
        return KyrAdopt(dimension.dimensionEarly->GetLink(DimensionInstanceBlock.Constraint().SlotIndex));
    }

    KyrICutAndPastable_var pastable;
    TestDrawing other{"Drawing2"};
};

TEST_F(EarlyCCPTest, AConstraintLeftInAnotherContainerIsUnlinked) {
    KyrISpecObject_var elsewhere = other.MakeFeature("TestGeometryConnection", nullptr, false);
    SetHolder(elsewhere.get());
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(Linked() == nullptr);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(EarlyCCPTest, AConstraintBesideThePasteStaysLinked) {
    KyrISpecObject_var beside = drawing.MakeFeature("TestGeometryConnection", nullptr, false);
    SetHolder(beside.get());
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), beside));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(EarlyCCPTest, InTheCopyBufferOnlyTheHostDefaultRuns) {
    KyrISpecObject_var elsewhere = other.MakeFeature("TestGeometryConnection", nullptr, false);
    SetHolder(elsewhere.get());
    KyrSpecSetClipSource(drawing.container.get(), true, false);
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), elsewhere));
    KyrSpecSetClipSource(drawing.container.get(), false, false);
}

// A geometry connection (no constraint handler) is not unlinked; without a container that pastes it, it stays.
TEST_F(EarlyCCPTest, AGeometryConnectionThatCannotBeCopiedStaysBound) {
    KyrISpecObject_var connection = other.MakeFeature("TestGeometryConnection", nullptr, false);
    TestGeometryConnection::Of(connection.get()).handler = false;
    SetHolder(connection.get());
    EXPECT_EQ(1, Update());
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), connection));
    const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

TEST_F(EarlyCCPTest, WithoutFormatNothingRuns) {
    KyrISpecObject_var elsewhere = other.MakeFeature("TestGeometryConnection", nullptr, false);
    SetHolder(elsewhere.get());
    EXPECT_EQ(0, Update(nullptr));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Linked(), elsewhere));
    const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, "", kSource}};
    EXPECT_EQ(expected, Checks());
}
