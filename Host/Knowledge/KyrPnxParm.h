// A knowledge parameter (late type "BooleanParameter" ...): a named feature holding its value.
#pragma once
#include "KyrSpecObject.h"

class KyrPnxParm : public KyrSpecObject {
    KyrDeclareClass;

public:
    KyrPnxParm(const char* type, const char* name, double value) : KyrSpecObject(type, name), _value(value) {}
    double Value() const { return _value; }
    // The parameter behind a component, or null.
    static KyrPnxParm* FromComponent(KyrBaseUnknown* component);

private:
    double _value;
};
