// What an element does when the host copies it as a local reference.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwForLocalRef;

class KyrIDrwForLocalRef : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT AdjustForLocalRef() = 0;
};
typedef KyrSmartPtr<KyrIDrwForLocalRef> KyrIDrwForLocalRef_var;
