// The legacy symbol code of a character: the one-byte code the legacy symbol fonts draw it with.
#pragma once
#include "KyrUnicodeString.h"

// Characters up to U+00FF keep their code; any other is drawn as the legacy font's unknown symbol, '?'.
unsigned char UnicarToSymbol(KyrUnicodeChar character);
