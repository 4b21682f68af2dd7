// Isolation of a drafting dimension: its geometry is frozen and its links to the geometry are broken.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIIsolate;

class KyrIIsolate : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Isolates the dimension; 0 is the plain isolation.
    virtual HRESULT Isolate(int mode) = 0;
};
typedef KyrSmartPtr<KyrIIsolate> KyrIIsolate_var;
