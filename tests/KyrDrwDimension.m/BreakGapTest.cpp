// The break-gap flag of a dimension and the break mode and gap that go with it.
#include <cstdlib>

#include "BreakGapFixture.h"
#include "KyrSpecObject.h"

namespace {
// The severity bit is clear, so SUCCEEDED() holds for this status as it does for S_OK. Only an
// exact comparison tells the two apart.
constexpr HRESULT kNotApplicable = 0x40201;
}  // namespace

class BreakGap : public BreakGapFixture {};

// One refused write: the type and driving state are set first, then the flag is passed to
// SetAddBreakGap.
struct RefusedFlag {
    const char* name;
    int type;
    bool driving;
    int flag;
};

// The type is judged whatever the flag: an angle or a diameter refuses even 0. A driving distance
// refuses 1 but accepts 0, as ADrivingDistanceMayLoseItsGap shows.
TEST_F(BreakGap, RefusedFlagsLeaveTheFeatureAsItWas) {
    const RefusedFlag cases[] = {
        {"two", 0, false, 2},      {"minus one", 0, false, -1},         {"an angle cleared", 4, false, 0},
        {"a radius", 5, false, 1}, {"a diameter cleared", 9, false, 0}, {"a driving distance", 0, true, 1},
    };
    // The rows share one feature and one call record, neither reset between them, so an attribute
    // or call left by one row also fails the rows after it.
    for (const RefusedFlag& c : cases) {
        SCOPED_TRACE(c.name);
        SetDimType(c.type);
        TestDrivingDimension::Drive(dimension.feature.get(), c.driving ? 2 : 1);
        EXPECT_EQ(E_INVALIDARG, model->SetAddBreakGap(c.flag));
        EXPECT_FALSE(GapKey());
        EXPECT_TRUE(BreakCalls().empty());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BreakGap, TheFirstWriteAddsAnIntegerFlagThatLaterWritesReuse) {
    MakeDistance(false);
    ASSERT_EQ(S_OK, model->SetAddBreakGap(1));
    KyrISpecAttrKey_var key = GapKey();
    ASSERT_TRUE(key);
    EXPECT_EQ(KyrSpecKindInteger, access->GetType(key));
    EXPECT_EQ(0, dynamic_cast<KyrSpecObject*>(dimension.feature.get())->AttributeQuality("AddBreakGap"));
    EXPECT_EQ(1, access->GetInteger(key));

    ASSERT_EQ(S_OK, model->SetAddBreakGap(0));
    // Read through the key taken before the second write: seeing 0 here shows that the write
    // reached the same attribute.
    EXPECT_EQ(0, access->GetInteger(key));
    KyrListValKyrISpecAttrKey_var integers;
    access->ListAttrKeys(integers, KyrSpecKindInteger);
    int gaps = 0;
    // Positions in the list run from 1 to Size() inclusive.
    for (int position = 1; position <= integers.Size(); ++position)
        if (integers[position].get() == key.get()) ++gaps;
    EXPECT_EQ(1, gaps);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(BreakGap, ADrivingDistanceMayLoseItsGap) {
    MakeDistance(false);
    ASSERT_EQ(S_OK, model->SetAddBreakGap(1));
    // The distance becomes driving with 1 already stored, a state the setter would refuse to
    // create afterwards.
    TestDrivingDimension::Drive(dimension.feature.get(), 2);
    EXPECT_EQ(E_INVALIDARG, model->SetAddBreakGap(1));
    EXPECT_EQ(S_OK, model->SetAddBreakGap(0));
    EXPECT_EQ(0, access->GetInteger(GapKey()));
}

// An older feature keeps the flag as a double: the write is refused there, and said so.
TEST_F(BreakGap, AFlagOfAnotherKindIsNotOverwrittenAndTheRefusalIsAnswered) {
    MakeDistance(false);
    // Added before any write by the model, so SetAddBreakGap meets an existing attribute of the
    // wrong kind instead of adding its own.
    KyrAdopt(dimension.feature->AddAttribute("AddBreakGap", KyrSpecKindDouble));
    KyrISpecAttrKey_var key = GapKey();
    ASSERT_EQ(S_OK, access->SetDouble(key, 1.0));
    EXPECT_TRUE(FAILED(model->SetAddBreakGap(0)));
    EXPECT_EQ(KyrSpecKindDouble, access->GetType(key));
    EXPECT_EQ(1.0, access->GetDouble(key));
    EXPECT_TRUE(BreakCalls().empty());
}

TEST_F(BreakGap, WithoutTheSwitchAWriteGivesNoBreakModeNorGap) {
    // Only the presence of the variable counts, whatever its value.
    if (std::getenv("DIMLINE_WITH_BREAK")) GTEST_SKIP() << "the process runs with DIMLINE_WITH_BREAK defined";
    MakeDistance(false);
    ASSERT_EQ(S_OK, model->SetAddBreakGap(1));
    ASSERT_EQ(S_OK, model->SetAddBreakGap(0));
    EXPECT_TRUE(BreakCalls().empty());
}

// One stored state with the flag and status GetAddBreakGap must give for it.
struct FlagRead {
    const char* name;
    int type;
    bool driving;
    int stored;  // -1: no attribute
    int flag;
    HRESULT status;
};

// A stored 1 still reads as 1 on a diameter, but as 0 on a driving distance; both answer
// kNotApplicable.
TEST_F(BreakGap, TheFlagReadsForEveryTypeAndOnlyTheStatusSaysWhetherItApplies) {
    const FlagRead cases[] = {
        {"a distance holding 1", 0, false, 1, 1, S_OK},
        {"a distance without the flag", 0, false, -1, 0, S_OK},
        {"a diameter holding 1", 9, false, 1, 1, kNotApplicable},
        {"an angle holding 0", 4, false, 0, 0, kNotApplicable},
        {"a driving distance holding 1", 0, true, 1, 0, kNotApplicable},
    };
    for (const FlagRead& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dimension for each row, since the row with -1 relies on finding no attribute.
        TestDimension read = DimensionBuilder::NewDimension(drawing);
        KyrIDrwDimDimensionMdl_var readModel(read.feature.get());
        DimensionBlock(read, "DimInst")->SetInt(c.type, DimensionInstanceBlock.DimType().SlotIndex);
        TestDrivingDimension::Drive(read.feature.get(), c.driving ? 2 : 1);
        if (c.stored >= 0) {
            // Stored directly, because SetAddBreakGap refuses angles and diameters.
            KyrAdopt(read.feature->AddAttribute("AddBreakGap", KyrSpecKindInteger));
            KyrISpecAttrAccess_var readAccess(read.feature.get());
            readAccess->SetInteger(KyrAdopt(readAccess->GetAttrKey("AddBreakGap")), c.stored);
        }
        // No row expects 7, so a getter that left its argument alone would fail.
        int flag = 7;
        EXPECT_EQ(c.status, readModel->GetAddBreakGap(flag));
        EXPECT_EQ(c.flag, flag);
    }
    EXPECT_TRUE(Checks().empty());
}

// The getters differ: GetBreakMode answers S_OK and leaves its argument alone, while GetBreakGap
// answers S_FALSE and writes -0.5, even after a gap of 3.0 was accepted.
TEST_F(BreakGap, TheBreakModeAndGapStoreNothing) {
    int mode = 7;
    EXPECT_EQ(S_OK, model->GetBreakMode(mode));
    EXPECT_EQ(7, mode);
    EXPECT_EQ(S_OK, model->SetBreakMode(0));
    EXPECT_EQ(S_OK, model->SetBreakMode(1));
    EXPECT_EQ(E_INVALIDARG, model->SetBreakMode(2));
    EXPECT_EQ(E_INVALIDARG, model->SetBreakMode(-1));
    EXPECT_EQ(S_OK, model->SetBreakGap(3.0));
    double gap = 0.0;
    EXPECT_EQ(S_FALSE, model->GetBreakGap(gap));
    EXPECT_EQ(-0.5, gap);
    // Modes 0 and 1 have been accepted by now, yet the 7 still survives the read.
    model->GetBreakMode(mode);
    EXPECT_EQ(7, mode);
}
