// The 63 line thicknesses of a standard: read once per standard object, served to the thickness reads, and
// searched for the nearest entry.
#include <cmath>
#include <limits>
#include <vector>

#include "KyrDftStandardValueStorage.h"
#include "KyrDftStandardValues.h"
#include "KyrGetMMThickness.h"
#include "StandardFixture.h"

namespace {
// Makes the 63 values of a full table. Standard indexes count from 1, so index n holds first +
// step * (n - 1): Table(0.1, 0.1) gives 0.4 at index 4 and 6.3 at index 63.
std::vector<double> Table(double first, double step) {
    std::vector<double> values;
    for (int i = 0; i < 63; ++i) values.push_back(first + step * i);
    return values;
}
}  // namespace

class LineThickness : public StandardTest {};

TEST_F(LineThickness, NearestIndexFollowsTheRule) {
    std::vector<double> values = Table(10.0, 1.0);
    // Offsets here are one below the answered index: values[1] is index 2. Indexes 3 and 6 both
    // hold 0.75, to test a tie between equal entries.
    values[1] = 0.25;
    values[2] = 0.75;
    values[5] = 0.75;
    values[9] = std::numeric_limits<double>::quiet_NaN();
    TestStandard iso("ISO");
    iso.Thicknesses(values);
    KyrIDrwStandard_var standard = Use(iso);
    struct Case {
        double thickness;
        int index;
    };
    // Equal distances keep the lower index; a NaN entry never wins.
    const Case cases[] = {{0.5, 2}, {0.0, 2}, {0.7, 3}, {0.3, 2}, {1000.0, 63}, {10.0, 1}, {19.2, 11}};
    for (const Case& c : cases) {
        int index = -1;
        EXPECT_EQ(S_OK, standard->NearestThicknessIndex(c.thickness, index));
        EXPECT_EQ(c.index, index) << c.thickness;
    }
}

TEST_F(LineThickness, ANegativeThicknessIsRefusedAndTheIndexKept) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    int index = 42;
    EXPECT_EQ(E_INVALIDARG, standard->NearestThicknessIndex(-0.1, index));
    EXPECT_EQ(42, index);
    // Zero is the lowest thickness accepted.
    EXPECT_EQ(S_OK, standard->NearestThicknessIndex(0.0, index));
    EXPECT_EQ(1, index);
}

TEST_F(LineThickness, WithoutStoredValuesEveryEntryIsTheDisplayThickness) {
    TestStandard iso("ISO");
    // The 9.0 is a decoy: if index 1 were read as an ordinary parameter, it would come back in
    // place of the display thickness.
    iso.StandardValues(false).Version(1).Reals("LineThickness.mm", {9.0});
    KyrIDrwStandard_var standard = Use(iso);
    for (int i = 1; i <= 63; ++i) {
        double value = 0.0;
        EXPECT_EQ(S_OK, standard->GetRealParameter("LineThickness.mm", i, value));
        EXPECT_EQ(static_cast<double>(KyrGetMMThickness(i, 0)), value) << i;
    }
}

TEST_F(LineThickness, AStandardWithoutThicknessesUsesTheDisplayThicknesses) {
    TestStandard iso("ISO");
    KyrIDrwStandard_var standard = Use(iso);
    double value = 0.0;
    EXPECT_EQ(S_OK, standard->GetRealParameter("LineThickness.mm", 7, value));
    EXPECT_EQ(static_cast<double>(KyrGetMMThickness(7, 0)), value);
}

TEST_F(LineThickness, ThicknessesAreReadOncePerStandardObject) {
    TestStandard iso("ISO");
    iso.Thicknesses(Table(0.1, 0.1));
    KyrIDrwStandard_var standard = Use(iso);
    // The count is cleared after Use, so searches made while the standard was put in use are left
    // out.
    KyrDftStandardValueStorage::ResetSearchCount();
    int index = 0;
    double value = 0.0;
    for (int i = 1; i <= 63; ++i) EXPECT_EQ(S_OK, standard->GetRealParameter("LineThickness.mm", i, value));
    EXPECT_NEAR(6.3, value, 1e-9);
    standard->NearestThicknessIndex(0.42, index);
    // The value 0.42 is 0.02 from index 4 and 0.08 from index 5.
    EXPECT_EQ(4, index);
    // One read per entry serves all 63 parameter reads and the nearest search, and none of them
    // searches the parameter storage.
    EXPECT_EQ(63, KyrDftStandardValues::ReadCount());
    EXPECT_EQ(0, KyrDftStandardValueStorage::SearchCount());
    // ResetCache reads them again.
    standard->ResetCache();
    // The count doubles with no thickness asked for in between, so ResetCache itself reloads the
    // table and does not wait for the next read.
    EXPECT_EQ(126, KyrDftStandardValues::ReadCount());
}

TEST_F(LineThickness, AnIndexOutsideTheTableGoesThroughTheOrdinaryRead) {
    TestStandard iso("ISO");
    std::vector<double> values = Table(0.1, 0.1);
    // This 64th value lies just past the table of 63, so it can be reached only by a parameter
    // search.
    values.push_back(9.5);
    iso.Version(1).Thicknesses(values);
    KyrIDrwStandard_var standard = Use(iso);
    KyrDftStandardValueStorage::ResetSearchCount();
    double value = 0.0;
    EXPECT_EQ(S_OK, standard->GetRealParameter("LineThickness.mm", 64, value));
    EXPECT_DOUBLE_EQ(9.5, value);
    EXPECT_EQ(1, KyrDftStandardValueStorage::SearchCount());
}

TEST_F(LineThickness, AnEntryNotLoadedIsReadThroughTheStandard) {
    // A table of one value: the read of index 1 succeeds, the other entries stay not loaded.
    TestStandard iso("ISO");
    iso.Version(1).Thicknesses({0.35});
    KyrIDrwStandard_var standard = Use(iso);
    double value = 0.0;
    EXPECT_EQ(S_OK, standard->GetRealParameter("LineThickness.mm", 1, value));
    EXPECT_DOUBLE_EQ(0.35, value);
    KyrDftStandardValueStorage::ResetSearchCount();
    // The ordinary read finds no second value either, so the call fails after one search. The
    // display thickness does not stand in for a single absent entry.
    EXPECT_EQ(E_FAIL, standard->GetRealParameter("LineThickness.mm", 2, value));
    EXPECT_EQ(1, KyrDftStandardValueStorage::SearchCount());
    int index = 0;
    // Entries that were not loaded take no part in the search, so index 1 wins however far 0.35 is
    // from 500.
    EXPECT_EQ(S_OK, standard->NearestThicknessIndex(500.0, index));
    EXPECT_EQ(1, index);
}
