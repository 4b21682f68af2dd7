// Synchronisation of a feature with its reference, answered by the library on the feature's late type. The host
// calls PrepareSynchronize, then Synchronize, which brings the feature in line with what GetReference answers.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrISpecSynchronize;

class KyrISpecSynchronize : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT PrepareSynchronize() = 0;
    virtual HRESULT Synchronize() = 0;
};
typedef KyrSmartPtr<KyrISpecSynchronize> KyrISpecSynchronize_var;
