/*
 * Offers the synchronizer of early dimension lines seven block names with their attribute tables,
 * handed to CopyBlockLists along with two file-level lists and the caller's own.
 */
#include "KyrEDrwDimLinesEarlySynchronize.h"

#include "KyrDimEarlyAttrTable.h"

KyrImplementClass(KyrEDrwDimLinesEarlySynchronize, CacheExtension, KyrDrwDimEarlySynchronizeAdapter,
                  KyrDrwDimLinesEarly);

namespace {
KyrListValKyrUnicodeString blockNamesOfLines;
KyrRawCollPV tablesOfLines;
}  // namespace

void KyrEDrwDimLinesEarlySynchronize::GetBlocksToSynchronize(KyrListValKyrUnicodeString& blockNames,
                                                             KyrRawCollPV& tables) {
    // LeftGapList and RightGapList point at the same table, ExtensionLineGapBlock, so a change to
    // that table reaches both names.
    static const BlockToSynchronize rows[] = {
        {"DimLine", &DimensionLineBlock},         {"DimMath", &DimMathBlock}, {"ExtensionLine", &ExtensionLineBlock},
        {"FShortLine", &ForshortenedLineBlock},   {"Funnel", &FunnelBlock},   {"LeftGapList", &ExtensionLineGapBlock},
        {"RightGapList", &ExtensionLineGapBlock},
    };
    CopyBlockLists(rows, blockNamesOfLines, tablesOfLines, blockNames, tables);
}
