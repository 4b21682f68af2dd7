// What an element does when the host copies it as a local reference.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwForLocalRef;

class KyrIDrwForLocalRef : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT AdjustForLocalRef() = 0;
    // The same slot as the host calls it on a copy that needs its context object and source element (a
    // dimension); an element that needs neither adjusts itself.
    virtual HRESULT CompleteLocalCopy(KyrBaseUnknown* context, KyrBaseUnknown* source) {
        (void)context;
        (void)source;
        return AdjustForLocalRef();
    }
};
typedef KyrSmartPtr<KyrIDrwForLocalRef> KyrIDrwForLocalRef_var;
