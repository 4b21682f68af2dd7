// The welding symbols across a change of standard: whether the ISO "System-A" display is gained or lost, the
// exchange of a symbol's two sides, and the renaming of its elementary symbols on an upgrade or a change
// between the ISO and the ANSI or JIS conventions.
#pragma once
#include "KyrIDftWelding.h"
#include "KyrUnicodeString.h"

// True when exactly one of the two standards is ISO with the display "System-A".
bool WeldingSystemChanged(KyrUnicodeString previousName, KyrUnicodeString previousDisplay, KyrUnicodeString newName,
                          KyrUnicodeString newDisplay);
// "Edge" becomes "EdgeCommon" on an upgrade; mode 1 turns "VFlareISO" into "EFlange", mode 2 the reverse. The
// status of the last write, E_FAIL when nothing was written; the symbol is updated after a success.
HRESULT UpdateWeldingSymbols(KyrIDftWelding* welding, bool upgrade, int mode);
// Exchanges side 1 and side 2 of the symbol: S_FALSE for a symbol whose state is set, E_FAIL when a read or a
// write fails; the symbol is updated after a success.
HRESULT SwapWeldingSides(KyrIDftWelding* welding);
