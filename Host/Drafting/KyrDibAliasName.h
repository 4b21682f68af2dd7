// The name the drafting traces show an object with: its alias (KyrIAlias) when it answers one, else its feature
// name, else its late type; "NULL" for null.
#pragma once
#include "KyrUnicodeString.h"

class KyrBaseUnknown;

KyrUnicodeString KyrDibAliasName(KyrBaseUnknown* object);
