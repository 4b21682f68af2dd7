// Isolation of a drafting element from the geometry it follows: afterwards it keeps its look but no longer
// follows that geometry.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIIsolate;

class KyrIIsolate : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Isolates the element; the integer is the caller's and may be ignored.
    virtual HRESULT Isolate(int mode) = 0;
};
typedef KyrSmartPtr<KyrIIsolate> KyrIIsolate_var;
