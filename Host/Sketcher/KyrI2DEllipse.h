// A 2D ellipse of a sketch (a 2D wireframe element).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DEllipse;

class KyrI2DEllipse : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // One of the ellipse's points as a point element (1: its centre); a failure with null when it has none.
    virtual HRESULT GetPoint(int which, KyrBaseUnknown_var& point) = 0;
};
typedef KyrSmartPtr<KyrI2DEllipse> KyrI2DEllipse_var;
