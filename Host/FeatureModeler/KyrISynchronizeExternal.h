// What brings an object back in line with the objects of other documents it stands for, when the host
// synchronises the external links of its document.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISynchronizeExternal;

class KyrISynchronizeExternal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT SynchronizeExternal() = 0;
};
typedef KyrSmartPtr<KyrISynchronizeExternal> KyrISynchronizeExternal_var;
