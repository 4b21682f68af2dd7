// The drafting factory of a drawing container: creates drafting objects by the interface they answer (the
// generated-dimension information, KyrIDftGenDimInfo).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwFactory;

class KyrIDrwFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new object answering the interface: S_OK with it, a failure with a null output.
    virtual HRESULT CreateDrwObject(const KyrIID& iid, KyrBaseUnknown_var& object) = 0;
};
typedef KyrSmartPtr<KyrIDrwFactory> KyrIDrwFactory_var;
