#include "KyrEDrwDimensionEarlySynchronize.h"

#include "KyrDimEarlyAttrTable.h"

KyrImplementClass(KyrEDrwDimensionEarlySynchronize, CacheExtension, KyrDrwDimEarlySynchronizeAdapter,
                  KyrDrwDimensionEarly);

namespace {
KyrListValKyrUnicodeString blockNamesOfDimension;
KyrRawCollPV tablesOfDimension;
}  // namespace

void KyrEDrwDimensionEarlySynchronize::GetBlocksToSynchronize(KyrListValKyrUnicodeString& blockNames,
                                                              KyrRawCollPV& tables) {
    static const BlockToSynchronize rows[] = {
        {"DimInst", &DimensionInstanceBlock},
        {"DimStyle", &DimensionStyleBlock},
        {"DimCumul", &DimCumulateBlock},
    };
    CopyBlockLists(rows, blockNamesOfDimension, tablesOfDimension, blockNames, tables);
}
