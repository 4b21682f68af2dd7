// A keyword describing a published object in a catalogue: its name, its type and its value.
#pragma once
#include "KyrLists.h"
#include "KyrUnicodeString.h"

struct KyrDftCLGKeyword {
    KyrUnicodeString name, type, value;
};
typedef KyrListVal<KyrDftCLGKeyword> KyrListValKyrDftCLGKeyword;
