// The early emulator of "KyrDrwDimensionEarly": gives a new early object of that type its initial blocks.
#pragma once
#include "KyrOsmEarlyEmulator.h"

class KyrDrwDimensionEarlyEmulator : public KyrOsmEarlyEmulator {
public:
    void InitBlocks(KyrBaseUnknown* newEarly) override;
};
