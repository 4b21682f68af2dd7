// One stored value of a feature attribute or an early-object slot. Links are weak; components are held.
#pragma once
#include "KyrBaseUnknown_WR.h"
#include "KyrUnicodeString.h"

struct KyrSpecValue {
    bool valued = false;
    int i = 0;
    double d = 0.0;
    KyrUnicodeString s;
    KyrBaseUnknown_WR link;
    KyrBaseUnknown_var component;
};
