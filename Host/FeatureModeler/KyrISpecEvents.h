// The events of a feature: another feature's events may be connected to them, so that it follows this one.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISpecEvents;

class KyrISpecEvents : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT ConnectEvents(KyrISpecEvents* other) = 0;
};
typedef KyrSmartPtr<KyrISpecEvents> KyrISpecEvents_var;
