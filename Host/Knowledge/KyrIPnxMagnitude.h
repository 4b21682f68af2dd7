// A magnitude of the knowledge engine (length, angle ...): its name and the symbol of its display unit.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrString.h"

extern const KyrIID IID_KyrIPnxMagnitude;

class KyrIPnxMagnitude : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual KyrString GetName() = 0;
    virtual KyrString GetUnitSymbol() = 0;
};
typedef KyrSmartPtr<KyrIPnxMagnitude> KyrIPnxMagnitude_var;
