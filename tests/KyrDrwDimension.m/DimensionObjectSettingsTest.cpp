// The dimension object's stored settings (type, view mode, symmetry mode) and its cached parts.
#include <gtest/gtest.h>

#include "DimensionObjectTest.h"
#include "KyrIDrwDimExtensionLine.h"

namespace {
// The test's own list of types with a symmetry mode. Radius 5, diameter 9 and the default type 20
// are not in it.
bool IsSymmetryType(int type) {
    for (int listed : {0, 1, 4, 7, 10, 11, 12, 25, 26})
        if (type == listed) return true;
    return false;
}
}  // namespace

TEST_F(DimensionObjectTest, AnUnstoredTypeReadsTwentyAndHasNoSymmetryMode) {
    // Stored before any type is. Type 20 hides the stored 1, and storing type 0 below brings it
    // out without writing the mode again.
    SetSymmetry(1);
    EXPECT_EQ(20, object->GetDimType());
    EXPECT_EQ(0, object->GetSymmetryMode());
    SetDimType(0);
    EXPECT_EQ(0, object->GetDimType());
    EXPECT_EQ(1, object->GetSymmetryMode());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectTest, TheSymmetryModeIsReadOnlyForTheTypesThatHaveOne) {
    SetSymmetry(3);
    // Runs one step past both ends of the list, 0 and 26, so that types outside it are tried as
    // well as the gaps within it.
    for (int type = -1; type <= 27; ++type) {
        SetDimType(type);
        EXPECT_EQ(IsSymmetryType(type) ? 3 : 0, object->GetSymmetryMode()) << "type " << type;
    }
    // A radius answers 0 whatever is stored.
    SetDimType(5);
    SetSymmetry(1);
    EXPECT_EQ(0, object->GetSymmetryMode());
    // Nothing stored reads 0.
    SetDimType(1);
    // Type 1 does have a symmetry mode, so the 0 read next comes from the empty slot and not from
    // the type.
    Dimension("DimStyle")->Unvaluate(KyrSpecKindEarlyOctet, DimensionStyleBlock.SymmetryMode().SlotIndex);
    EXPECT_EQ(0, object->GetSymmetryMode());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectTest, TheViewModeReadsOneForAnyNonZeroOctet) {
    EXPECT_EQ(0, object->GetViewMode());
    for (auto [stored, read] : {std::pair{0, 0}, {1, 1}, {2, 1}, {255, 1}}) {
        SetStyleOctet(DimensionStyleBlock.ViewMode(), stored);
        EXPECT_EQ(read, object->GetViewMode()) << "stored " << stored;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectTest, TheSettersStoreTheOctetAsGiven) {
    // The setter keeps the 7 unchanged and it is the getter that reduces it to 1. The symmetry
    // mode is likewise stored while no type is set, and becomes readable once type 0 is.
    object->SetViewMode(7);
    object->SetSymmetryMode(2);
    EXPECT_EQ(7, StyleOctet(DimensionStyleBlock.ViewMode()));
    EXPECT_EQ(2, StyleOctet(DimensionStyleBlock.SymmetryMode()));
    SetDimType(0);
    EXPECT_EQ(2, object->GetSymmetryMode());
    EXPECT_EQ(1, object->GetViewMode());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectTest, WithoutAnAttributeModelEveryReadIsReportedAndNeutral) {
    Hide(IID_KyrIAnnDimensionModel);
    KyrIDrwDimDimension_var bare = NewObject();
    ASSERT_TRUE(bare);
    EXPECT_EQ(20, bare->GetDimType());
    EXPECT_EQ(0, bare->GetViewMode());
    EXPECT_EQ(0, bare->GetSymmetryMode());  // its type read is reported; type 20 has no symmetry mode
    bare->SetViewMode(1);
    bare->SetSymmetryMode(1);
    EXPECT_TRUE(bare->GetDimensionLine() == nullptr);
    EXPECT_TRUE(bare->GetExtensionLine() == nullptr);
    EXPECT_TRUE(bare->GetValue() == nullptr);
    // One report for each of the eight calls above, setters included. GetSymmetryMode adds just
    // one, because its type read falls back to 20 and it stops there.
    EXPECT_TRUE(OnlyReports(KYR_CHECK_ON_POINTER, 8));
    // A slot index counts within the selected block, so "DimStyle" has to be selected before
    // asking whether SetViewMode wrote anything.
    other.dimensionEarly->SelectBlock("DimStyle");
    EXPECT_FALSE(other.dimensionEarly->IsValuated(KyrSpecKindEarlyOctet, DimensionStyleBlock.ViewMode().SlotIndex));
}

TEST_F(DimensionObjectTest, EachPartIsReadOnceWhileItsEarlyObjectLives) {
    // These first reads fill the caches. The dimension line and the extension line are two
    // interfaces of the same lines early object, as the comparisons below show.
    KyrIDrwDimDimensionLine_var line = object->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = object->GetExtensionLine();
    KyrIDrwDimValue_var value = object->GetValue();
    ASSERT_TRUE(line && extension && value);
    EXPECT_TRUE(KyrOmxAreCOMEqual(line, dimension.linesEarly));
    EXPECT_TRUE(KyrOmxAreCOMEqual(extension, dimension.linesEarly));
    EXPECT_TRUE(KyrOmxAreCOMEqual(value, dimension.valueEarly));

    // Other early objects in the slots: the caches still answer the first ones while they live.
    KyrIEarlySpec_var lines = DimensionBuilder::NewEarly("KyrDrwDimLinesEarly");
    KyrIEarlySpec_var values = DimensionBuilder::NewEarly("KyrDrwDimValueEarly");
    Dimension("DimInst")->SetComponent(lines.get(), DimensionInstanceBlock.DimensionLines().SlotIndex, 0, 0);
    Dimension("DimInst")->SetComponent(values.get(), DimensionInstanceBlock.DimensionValue().SlotIndex, 0, 0);
    // The attribute model is read to prove that the slot really holds the new lines, so the old
    // answers below can only come from the caches. KyrAdopt takes over the reference handed out in
    // stored.
    KyrBaseUnknown* stored = nullptr;
    ASSERT_EQ(S_OK, KyrIAnnDimensionModel_var(dimension.feature.get())->GetDimensionLines(stored));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrBaseUnknown_var(KyrAdopt(stored)), lines));
    EXPECT_TRUE(KyrOmxAreCOMEqual(object->GetDimensionLine(), dimension.linesEarly));
    EXPECT_TRUE(KyrOmxAreCOMEqual(object->GetExtensionLine(), dimension.linesEarly));
    EXPECT_TRUE(KyrOmxAreCOMEqual(object->GetValue(), dimension.valueEarly));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimensionObjectTest, AnEmptyPartSlotIsReportedAndAnswersNull) {
    // Emptied before any part has been read; a part read earlier would still be answered from its
    // cache.
    RemoveLines();
    EXPECT_TRUE(object->GetDimensionLine() == nullptr);
    EXPECT_TRUE(object->GetExtensionLine() == nullptr);
    EXPECT_TRUE(OnlyReports(KYR_CHECK_BOOL_IS_FALSE, 2));
}
