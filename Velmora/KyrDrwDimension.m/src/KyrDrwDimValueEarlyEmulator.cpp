#include "KyrDrwDimValueEarlyEmulator.h"

#include "KyrDrwDimEarlyBlocks.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimValueEarlyEmulator");

// Built and registered when the library is loaded, before the host creates any early object.
KyrDrwDimValueEarlyEmulator emulator;
[[maybe_unused]] const int registered = emulator.Register("KyrDrwDimValueEarly");
}  // namespace

void KyrDrwDimValueEarlyEmulator::InitBlocks(KyrBaseUnknown* newEarly) {
    KyrDrwInitDimEarlyBlocks(newEarly, {"DimValInst", "DimValStyle", "DimValCompMain", "DimTolMain"}, kyrCheckSource,
                             __LINE__);
}
