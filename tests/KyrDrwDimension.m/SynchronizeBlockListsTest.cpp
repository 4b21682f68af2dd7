// Each synchroniser walks its own blocks in a fixed order, each with the descriptor table of its structure.
#include <string>
#include <vector>

#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimEarlySynchronizeAdapter.h"
#include "SynchronizeFixture.h"

namespace {
// One expected position of a walk. Tables are compared by address, so a different table with equal
// contents would not pass.
struct Row {
    const char* block;
    const KyrDimEarlyAttrTable* table;
};
}  // namespace

TEST_F(SynchronizeTest, EachSynchroniserWalksItsBlocksInOrder) {
    struct Case {
        const char* name;
        KyrIEarlySpec* early;
        std::vector<Row> rows;
    };
    // The order of the rows is part of the expectation. Main and dual blocks share one table, as
    // do the left and right gap lists, so their names alone tell them apart.
    const Case cases[] = {
        {"value",
         target.valueEarly,
         {{"DimTolDual", &DimToleranceBlock},
          {"DimTolMain", &DimToleranceBlock},
          {"DimValCompDual", &DimValueComponentBlock},
          {"DimValCompMain", &DimValueComponentBlock},
          {"DimValInst", &DimValueInstanceBlock},
          {"DimValStyle", &DimValueStyleBlock},
          {"DimValChfFmt", &DimChamfValueBlock}}},
        {"lines",
         target.linesEarly,
         {{"DimLine", &DimensionLineBlock},
          {"DimMath", &DimMathBlock},
          {"ExtensionLine", &ExtensionLineBlock},
          {"FShortLine", &ForshortenedLineBlock},
          {"Funnel", &FunnelBlock},
          {"LeftGapList", &ExtensionLineGapBlock},
          {"RightGapList", &ExtensionLineGapBlock}}},
        {"dimension",
         target.dimensionEarly,
         {{"DimInst", &DimensionInstanceBlock}, {"DimStyle", &DimensionStyleBlock}, {"DimCumul", &DimCumulateBlock}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KyrISpecSynchronize_var synchronize(c.early);
        // GetBlocksToSynchronize is called on the adapter class, so the synchroniser found through
        // the interface is cast to it. A null here means the early object has no synchroniser, or
        // one not built on the adapter.
        auto* adapter = dynamic_cast<KyrDrwDimEarlySynchronizeAdapter*>(synchronize.get());
        ASSERT_NE(nullptr, adapter);
        // The lists are the same on every call, the first included.
        for (int call = 1; call <= 2; ++call) {
            // Fresh lists for each call keep the sizes of the second call independent of the
            // first.
            KyrListValKyrUnicodeString names;
            KyrRawCollPV tables;
            adapter->GetBlocksToSynchronize(names, tables);
            // Both sizes are asserted before the loop, which keeps every index below within range.
            ASSERT_EQ(static_cast<int>(c.rows.size()), names.Size());
            ASSERT_EQ(names.Size(), tables.Size());
            for (int position = 1; position <= names.Size(); ++position) {
                SCOPED_TRACE(position);
                // Collections count from 1 and the vector from 0: position 7 of the lines is
                // rows[6], "RightGapList".
                EXPECT_EQ(KyrUnicodeString(c.rows[position - 1].block), names[position]);
                EXPECT_EQ(c.rows[position - 1].table, static_cast<const KyrDimEarlyAttrTable*>(tables[position]));
            }
        }
    }
}
