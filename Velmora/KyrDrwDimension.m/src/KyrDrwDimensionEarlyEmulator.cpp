#include "KyrDrwDimensionEarlyEmulator.h"

#include "KyrDrwDimEarlyBlocks.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimensionEarlyEmulator");

// Built and registered when the library is loaded, before the host creates any early object.
KyrDrwDimensionEarlyEmulator emulator;
[[maybe_unused]] const int registered = emulator.Register("KyrDrwDimensionEarly");
}  // namespace

void KyrDrwDimensionEarlyEmulator::InitBlocks(KyrBaseUnknown* newEarly) {
    KyrDrwInitDimEarlyBlocks(newEarly, {"DimInst", "DimStyle"}, kyrCheckSource, __LINE__);
}
