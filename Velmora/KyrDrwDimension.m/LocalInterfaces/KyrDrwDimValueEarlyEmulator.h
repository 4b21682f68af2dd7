// The early emulator of "KyrDrwDimValueEarly": gives a new early object of that type its initial blocks.
#pragma once
#include "KyrOsmEarlyEmulator.h"

class KyrDrwDimValueEarlyEmulator : public KyrOsmEarlyEmulator {
public:
    void InitBlocks(KyrBaseUnknown* newEarly) override;
};
