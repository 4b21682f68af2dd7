// The status of an annotation as a colour.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnStatusProperties;

class KyrIAnnStatusProperties : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The colours of the statuses changed: the annotation refreshes its status display.
    virtual HRESULT NotifyStatusColorChanged() = 0;
    // The colour of the annotation's status (set to 0 first); a non-zero status when no colour applies.
    virtual HRESULT GetStatusColor(int& red, int& green, int& blue) = 0;
};
typedef KyrSmartPtr<KyrIAnnStatusProperties> KyrIAnnStatusProperties_var;
