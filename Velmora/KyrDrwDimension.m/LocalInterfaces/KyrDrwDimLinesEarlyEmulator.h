// The early emulator of "KyrDrwDimLinesEarly": gives a new early object of that type its initial blocks.
#pragma once
#include "KyrOsmEarlyEmulator.h"

class KyrDrwDimLinesEarlyEmulator : public KyrOsmEarlyEmulator {
public:
    void InitBlocks(KyrBaseUnknown* newEarly) override;
};
