// The upgrade of a drafting element's data when the host upgrades a drawing.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDibUpgrade;

class KyrIDibUpgrade : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT Upgrade() = 0;
};
typedef KyrSmartPtr<KyrIDibUpgrade> KyrIDibUpgrade_var;
