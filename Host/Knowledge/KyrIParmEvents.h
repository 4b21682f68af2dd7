// The events of a knowledge parameter: it sends a notification under its change event each time its stored
// value changes.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIParmEvents;

class KyrIParmEvents : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The event the parameter sends its value changes under.
    virtual const char* GetChangeEventName() { return "KyrParmValueChanged"; }
};
typedef KyrSmartPtr<KyrIParmEvents> KyrIParmEvents_var;
