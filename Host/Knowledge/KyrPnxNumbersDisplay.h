// How the knowledge engine shows numbers of a magnitude: decimal counts of read-only and of editable parameters,
// and the decimal count from which numbers are written in exponent form. Settable per session (3, 3 and 7).
#pragma once
#include "KyrIPnxMagnitude.h"

class KyrPnxNumbersDisplay {
public:
    static int GetRODecimalsNbProperty(KyrIPnxMagnitude* magnitude);
    static int GetRWDecimalsNbProperty(KyrIPnxMagnitude* magnitude);
    static int GetLowExposantProperty(KyrIPnxMagnitude* magnitude);
    static void Set(int readOnlyDecimals, int editableDecimals, int lowExponent);

    KyrPnxNumbersDisplay() = delete;
};
