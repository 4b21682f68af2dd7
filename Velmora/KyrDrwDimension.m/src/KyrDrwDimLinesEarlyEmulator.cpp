#include "KyrDrwDimLinesEarlyEmulator.h"

#include "KyrDrwDimEarlyBlocks.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimLinesEarlyEmulator");

// Built and registered when the library is loaded, before the host creates any early object.
KyrDrwDimLinesEarlyEmulator emulator;
[[maybe_unused]] const int registered = emulator.Register("KyrDrwDimLinesEarly");
}  // namespace

void KyrDrwDimLinesEarlyEmulator::InitBlocks(KyrBaseUnknown* newEarly) {
    KyrDrwInitDimEarlyBlocks(newEarly, {"DimLine", "ExtensionLine", "DimMath"}, kyrCheckSource, __LINE__);
}
