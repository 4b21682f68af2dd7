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
    // The names of the units lengths and angles are shown in ("MM", "INCH" ..., "DEGREE", "RADIAN" ...): "MM"
    // and "DEGREE" unless a CurrentUnits scope set others.
    static KyrString CurrentLengthUnit();
    static KyrString CurrentAngleUnit();
    // Sets the current units for its life, then puts the previous ones back.
    class CurrentUnits {
    public:
        CurrentUnits(const char* length, const char* angle);
        ~CurrentUnits();
        CurrentUnits(const CurrentUnits&) = delete;
        CurrentUnits& operator=(const CurrentUnits&) = delete;

    private:
        KyrString _length, _angle;
    };

    KyrParmDictionary() = delete;
};
