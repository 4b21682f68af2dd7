// Synchronisation of a dimension's early objects with their reference: block by block, every integer, double,
// string and octet slot of the reference is copied into the object (links never are), a block the object lacks
// is created first, and the early sub-objects held in component slots are synchronised before the slots are
// copied. Subclasses only name the blocks to walk and the descriptor table of each.
#pragma once
#include "KyrISpecSynchronize.h"
#include "KyrLists.h"

class KyrDimEarlyAttrTable;

class KyrDrwDimEarlySynchronizeAdapter : public KyrISpecSynchronize {
    KyrDeclareClass;

public:
    HRESULT PrepareSynchronize() override;
    HRESULT Synchronize() override;
    // Block names and, position for position, the descriptor table (KyrDimEarlyAttrTable*) of each.
    virtual void GetBlocksToSynchronize(KyrListValKyrUnicodeString& blockNames, KyrRawCollPV& tables) = 0;

protected:
    struct BlockToSynchronize {
        const char* name;
        const KyrDimEarlyAttrTable* table;
    };
    // Fills a subclass's two lists on first use, then copies them to the caller's.
    template <size_t N>
    static void CopyBlockLists(const BlockToSynchronize (&rows)[N], KyrListValKyrUnicodeString& names,
                               KyrRawCollPV& tables, KyrListValKyrUnicodeString& blockNames,
                               KyrRawCollPV& blockTables) {
        if (names.Size() == 0) {
            for (const BlockToSynchronize& row : rows) {
                names.Append(row.name);
                tables.Append(const_cast<KyrDimEarlyAttrTable*>(row.table));
            }
        }
        blockNames = names;
        blockTables = tables;
    }
};
