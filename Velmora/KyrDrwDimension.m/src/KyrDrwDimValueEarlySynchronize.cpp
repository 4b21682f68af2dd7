/*
 * Lists the blocks of a dimension value that take part in synchronization, each with the table
 * describing its attributes.
 */
#include "KyrDrwDimValueEarlySynchronize.h"

#include "KyrDimEarlyAttrTable.h"

KyrImplementClass(KyrDrwDimValueEarlySynchronize, CacheExtension, KyrDrwDimEarlySynchronizeAdapter,
                  KyrDrwDimValueEarly);

namespace {
KyrListValKyrUnicodeString blockNamesOfValue;
KyrRawCollPV tablesOfValue;
}  // namespace

void KyrDrwDimValueEarlySynchronize::GetBlocksToSynchronize(KyrListValKyrUnicodeString& blockNames,
                                                            KyrRawCollPV& tables) {
    // Main and dual blocks point to the same table, since their layouts are equal. A name and its
    // table must stay in one row, or slots would be read by the wrong layout.
    static const BlockToSynchronize rows[] = {
        {"DimTolDual", &DimToleranceBlock},          {"DimTolMain", &DimToleranceBlock},
        {"DimValCompDual", &DimValueComponentBlock}, {"DimValCompMain", &DimValueComponentBlock},
        {"DimValInst", &DimValueInstanceBlock},      {"DimValStyle", &DimValueStyleBlock},
        {"DimValChfFmt", &DimChamfValueBlock},
    };
    CopyBlockLists(rows, blockNamesOfValue, tablesOfValue, blockNames, tables);
}
