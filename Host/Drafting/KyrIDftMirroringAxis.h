// The geometry a drafting element is mirrored with.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftMirroringAxis;

class KyrIDftMirroringAxis : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Three outputs of two doubles each: the axis's point, its direction, and the element's point (x, y).
    virtual HRESULT GetMirroringAxis(double* first, double* second, double* point) = 0;
};
typedef KyrSmartPtr<KyrIDftMirroringAxis> KyrIDftMirroringAxis_var;
