// The fourteen descriptor tables: their counts per value type and every descriptor at its place.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ExpectedAttributes.h"
#include "KyrDimEarlyAttrTable.h"

namespace {
// Compares the descriptor tables of the early dimension objects with expected values held apart
// from them. The rows of kTables give the totals per table, and ExpectedAttributes gives one row
// per attribute with its position, value type and slots. The tests check the totals first, then
// each attribute row against the descriptor at its position, then the named accessors and the copy
// of a descriptor. Positions and slots count from 1, and slots are numbered separately for each
// value type.
struct ExpectedTable {
    const KyrDimEarlyAttrTable* table;
    const char* structure;
    int descriptors, integers, doubles, strings, links, components, octets;
};

// The first number counts descriptors, the other six count slots, so they need not add up to it.
// "DimValueComponent" has 12 descriptors but 1 + 5 + 9 + 4 = 19 slots, because Texts alone takes
// eight string slots.
const ExpectedTable kTables[] = {
    {&DimensionInstanceBlock, "DimensionInstance", 9, 2, 2, 0, 1, 2, 2},
    {&DimensionStyleBlock, "DimensionStyle", 11, 5, 0, 0, 0, 0, 6},
    {&DimCumulateBlock, "DimCumulate", 2, 1, 0, 0, 0, 0, 1},
    {&DimensionLineBlock, "DimensionLine", 25, 10, 9, 0, 0, 0, 6},
    {&ForshortenedLineBlock, "ForshortenedLine", 8, 2, 5, 0, 0, 0, 1},
    {&ExtensionLineBlock, "ExtensionLine", 17, 4, 10, 0, 0, 0, 4},
    {&ExtensionLineGapBlock, "ExtensionLineGap", 2, 1, 1, 0, 0, 0, 0},
    {&FunnelBlock, "Funnel", 5, 2, 3, 0, 0, 0, 0},
    {&DimMathBlock, "DimMath", 23, 0, 19, 0, 0, 0, 4},
    {&DimValueInstanceBlock, "DimValueInstance", 8, 0, 3, 2, 0, 0, 3},
    {&DimValueStyleBlock, "DimValueStyle", 10, 1, 2, 0, 0, 0, 12},
    {&DimValueComponentBlock, "DimValueComponent", 12, 1, 5, 9, 0, 0, 4},
    {&DimToleranceBlock, "DimTolerance", 8, 1, 2, 2, 0, 0, 3},
    {&DimChamfValueBlock, "DimChamfValue", 10, 0, 2, 0, 0, 0, 8},
};
}  // namespace

TEST(AttributeTablesTest, EachTableCountsItsSlotsPerValueType) {
    for (const ExpectedTable& expected : kTables) {
        SCOPED_TRACE(expected.structure);
        const KyrDimEarlyAttrTable& table = *expected.table;
        EXPECT_EQ(expected.descriptors, table.GetNbDescriptors());
        EXPECT_EQ(expected.integers, table.GetNbIntegers());
        EXPECT_EQ(expected.doubles, table.GetNbDoubles());
        EXPECT_EQ(expected.strings, table.GetNbStrings());
        EXPECT_EQ(expected.links, table.GetNbLinks());
        EXPECT_EQ(expected.components, table.GetNbComponents());
        EXPECT_EQ(expected.octets, table.GetNbOctets());
    }
}

TEST(AttributeTablesTest, EveryDescriptorSitsAtItsPlaceWithItsSlots) {
    std::map<std::string, const KyrDimEarlyAttrTable*> byStructure;
    for (const ExpectedTable& expected : kTables) byStructure[expected.structure] = expected.table;
    int total = 0;
    for (const ExpectedAttribute& row : ExpectedAttributes()) {
        SCOPED_TRACE(std::string(row.structure) + "." + row.attribute);
        // This must come before the lookup: operator[] on a map inserts a null table for an
        // unknown name, and the next line would dereference it.
        ASSERT_EQ(1u, byStructure.count(row.structure));
        const KyrDimEarlyAttrTable& table = *byStructure[row.structure];
        // The last valid position equals the number of descriptors, hence "less or equal"; a
        // position beyond it stops the test before the table is asked.
        ASSERT_LE(row.position, table.GetNbDescriptors());
        const KyrDimEarlyAttrDescriptor& descriptor = table.GetDescriptor(row.position);
        EXPECT_STREQ(row.structure, descriptor.StructureName.CastToCharPtr());
        EXPECT_STREQ(row.attribute, descriptor.AttributeName.CastToCharPtr());
        EXPECT_EQ(row.kind, descriptor.ValueType);
        EXPECT_EQ(row.slot, descriptor.SlotIndex);
        EXPECT_EQ(row.count, descriptor.SlotCount);
        ++total;
    }
    EXPECT_EQ(150, total);
    int described = 0;
    for (const ExpectedTable& expected : kTables) described += expected.table->GetNbDescriptors();
    // The rows and the descriptors must reach the same total. A descriptor added to a table
    // without an expected row would pass the loop above and show up only here.
    EXPECT_EQ(150, described);
}

TEST(AttributeTablesTest, NamedDescriptorsGiveTheSlotsReadersUse) {
    EXPECT_EQ(2, DimValueComponentBlock.Texts().SlotIndex);
    // Eight texts from slot 2 end at slot 2 + 7 = 9, the last of the nine string slots; PoliceName
    // holds slot 1.
    EXPECT_EQ(9, DimValueComponentBlock.Texts().SlotIndex + 7);
    EXPECT_EQ(1, DimValueComponentBlock.PoliceName().SlotIndex);
    EXPECT_EQ(1, DimValueStyleBlock.ScoringDescription().SlotIndex);
    EXPECT_EQ(6, DimValueStyleBlock.FrameDescription().SlotIndex);
    EXPECT_EQ(4, DimValueStyleBlock.Orientation().SlotIndex);
    EXPECT_EQ(5, DimValueStyleBlock.Reference().SlotIndex);
    EXPECT_EQ(1, DimensionInstanceBlock.DimensionLines().SlotIndex);
    EXPECT_EQ(2, DimensionInstanceBlock.DimensionValue().SlotIndex);
    // Constraint and DimensionLines both have slot 1 without clashing, since one is a link and the
    // other a component.
    EXPECT_EQ(1, DimensionInstanceBlock.Constraint().SlotIndex);
    // GeometricAngleMode closes the "DimensionStyle" table although the model takes it before ExtLine3DFlag.
    EXPECT_STREQ("GeometricAngleMode", DimensionStyleBlock.GetDescriptor(11).AttributeName.CastToCharPtr());
    EXPECT_STREQ("ExtLine3DFlag", DimensionStyleBlock.GetDescriptor(10).AttributeName.CastToCharPtr());
}

// The copy must carry both names and all three numbers, as a reader finds the stored value through
// them.
TEST(AttributeTablesTest, DescriptorCopyKeepsNamesAndSlots) {
    KyrDimEarlyAttrDescriptor copy(DimValueComponentBlock.Texts());
    EXPECT_STREQ("DimValueComponent", copy.StructureName.CastToCharPtr());
    EXPECT_STREQ("Texts", copy.AttributeName.CastToCharPtr());
    EXPECT_EQ(3, copy.ValueType);
    EXPECT_EQ(2, copy.SlotIndex);
    EXPECT_EQ(8, copy.SlotCount);
}
