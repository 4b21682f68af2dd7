// Synchronisation of the early object "KyrDrwDimLinesEarly" with its reference.
#pragma once
#include "KyrDrwDimEarlySynchronizeAdapter.h"

class KyrEDrwDimLinesEarlySynchronize : public KyrDrwDimEarlySynchronizeAdapter {
    KyrDeclareClass;

public:
    void GetBlocksToSynchronize(KyrListValKyrUnicodeString& blockNames, KyrRawCollPV& tables) override;
};
