// The fake value of a dimension: a mode and two texts (main and dual) shown in place of the value.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwDimFakeComponent;

class KyrIDrwDimFakeComponent : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetFakeMode() = 0;
    virtual KyrUnicodeString GetFakeMainValue() = 0;
    virtual KyrUnicodeString GetFakeDualValue() = 0;
    virtual void SetFakeMode(int mode) = 0;
    virtual void SetFakeMainValue(KyrUnicodeString text) = 0;
    virtual void SetFakeDualValue(KyrUnicodeString text) = 0;
};
typedef KyrSmartPtr<KyrIDrwDimFakeComponent> KyrIDrwDimFakeComponent_var;
