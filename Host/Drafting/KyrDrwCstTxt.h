// The drafting symbols a text may name: each name stands for one character, which the displayed form of the
// text shows in its place. The list is fixed; every name is two characters or more and holds none of the
// characters, so replacing a name never makes another.
#pragma once
#include "KyrUnicodeString.h"

struct KyrDrwCstTxt {
    const char* name;
    const char* character;  // one character, in UTF-8
};

extern const KyrDrwCstTxt SymbolList[];
extern const int SymbolListSize;
