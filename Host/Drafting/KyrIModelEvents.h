// The model events of a drafting element: the object whose events it follows (its father, as a rule).
#pragma once
#include "KyrSmartPtr.h"

class KyrNotificationDispatcher;

extern const KyrIID IID_KyrIModelEvents;

class KyrIModelEvents : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Makes the element's events reach the object; E_INVALIDARG for null.
    virtual HRESULT ConnectTo(KyrBaseUnknown* object) = 0;
    // Stops the element's events from reaching the object; S_FALSE when they did not.
    virtual HRESULT DisconnectFrom(KyrBaseUnknown* object) = 0;
    // The publisher of the element's model events, kept by the element (no reference for the caller); null when
    // the element publishes none.
    virtual KyrNotificationDispatcher* GetDispatcher() { return nullptr; }
};
typedef KyrSmartPtr<KyrIModelEvents> KyrIModelEvents_var;
