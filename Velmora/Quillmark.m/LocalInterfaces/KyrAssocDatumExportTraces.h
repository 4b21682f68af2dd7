// The trace channel the associative orientations' and positions' exports write to, and what they print of a copy.
#pragma once

#include <string>

#include "KyrTrace.h"

class KyrBaseUnknown;

extern KyrTrace g_assocDatumTool;

// The copy's alias, empty when it has none.
std::string KyrAssocDatumAliasOf(KyrBaseUnknown* object);
// An address as the traces print it ("%X" takes an unsigned).
unsigned KyrAssocDatumAddress(const void* object);
