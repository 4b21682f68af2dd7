// Allocation of the texts the drafting standard hands out.
#pragma once
#include <cwchar>

#include "KyrUnicodeString.h"

class KyrDibStandardToolbox {
public:
    // A wide copy of the text on the runtime heap (malloc); the caller frees it with free().
    static wchar_t* AllocateWChar(const KyrUnicodeString& text);
    // A narrow copy of the text on the runtime heap; the caller frees it with free().
    static char* AllocateChar(const char* text);
};
