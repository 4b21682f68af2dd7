// What cuts the links of an object to other documents.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIBreakExternal;

class KyrIBreakExternal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT BreakExternal() = 0;
};
typedef KyrSmartPtr<KyrIBreakExternal> KyrIBreakExternal_var;
