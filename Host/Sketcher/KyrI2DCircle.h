// A 2D circle of a sketch (a 2D wireframe element).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DCircle;

class KyrI2DCircle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // One of the circle's points as a point element (1: its centre); a failure with null when it has none. A
    // circle that gives none answers E_NOTIMPL.
    virtual HRESULT GetPoint(int, KyrBaseUnknown_var& point) {
        point = nullptr;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrI2DCircle> KyrI2DCircle_var;
