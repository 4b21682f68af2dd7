/*
 * Creates the named data blocks of an early object, singly or from a list, with one shared rule
 * for the block count so that both ways give the same block.
 */
#include "KyrDrwDimEarlyBlocks.h"

#include "KyrIEarlySpec.h"
#include "KyrInternalCheck.h"

int KyrDrwDimEarlyBlockCount(const KyrUnicodeString& blockName) {
    return blockName == "DimMath" ? 2 : 1;
}

HRESULT KyrDrwCreateDimEarlyBlock(KyrIEarlySpec* early, const KyrUnicodeString& blockName) {
    return early->CreateBlock("BasicEasy", blockName.ConvertToChar(), 1024, KyrDrwDimEarlyBlockCount(blockName), 0);
}

void KyrDrwInitDimEarlyBlocks(KyrBaseUnknown* newEarly, std::initializer_list<const char*> blockNames,
                              const char* checkSource, int line) {
    KyrIEarlySpec_var early(newEarly);
    if (!early) {
        // Reported at the caller's source and line; no block is created.
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, checkSource, line);
        return;
    }
    for (const char* blockName : blockNames) KyrDrwCreateDimEarlyBlock(early, blockName);
}
