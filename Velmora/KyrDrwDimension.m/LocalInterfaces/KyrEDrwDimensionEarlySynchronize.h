// Synchronisation of the early object "KyrDrwDimensionEarly" with its reference.
#pragma once
#include "KyrDrwDimEarlySynchronizeAdapter.h"

class KyrEDrwDimensionEarlySynchronize : public KyrDrwDimEarlySynchronizeAdapter {
    KyrDeclareClass;

public:
    void GetBlocksToSynchronize(KyrListValKyrUnicodeString& blockNames, KyrRawCollPV& tables) override;
};
