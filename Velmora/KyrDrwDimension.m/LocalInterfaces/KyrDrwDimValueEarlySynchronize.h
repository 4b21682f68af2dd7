// Synchronisation of the early object "KyrDrwDimValueEarly" with its reference.
#pragma once
#include "KyrDrwDimEarlySynchronizeAdapter.h"

class KyrDrwDimValueEarlySynchronize : public KyrDrwDimEarlySynchronizeAdapter {
    KyrDeclareClass;

public:
    void GetBlocksToSynchronize(KyrListValKyrUnicodeString& blockNames, KyrRawCollPV& tables) override;
};
