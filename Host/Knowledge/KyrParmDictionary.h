// The knowledge engine's dictionary: its magnitudes and the factory of volatile parameters (parameters of no
// document, such as "tmpPNX").
#pragma once
#include "KyrIPnxMagnitude.h"
#include "KyrIPnxParmFactory.h"

class KyrParmDictionary {
public:
    // The factory of volatile parameters; null while a test has taken it away for its session.
    static KyrIPnxParmFactory_var GetVolatileFactory();
    static void SetVolatileFactoryAvailable(bool available);
    // The length magnitude (symbol "mm") and the angle magnitude (symbol "deg").
    static KyrIPnxMagnitude_var LengthType();
    static KyrIPnxMagnitude_var AngleType();

    KyrParmDictionary() = delete;
};
