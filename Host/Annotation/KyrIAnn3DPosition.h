// A 3D annotation placed in space: the plane it lies in.
#pragma once
#include "KyrMathPlane.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnn3DPosition;

class KyrIAnn3DPosition : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The plane the annotation lies in.
    virtual HRESULT GetPlane(KyrMathPlane& plane) = 0;
    // Places the annotation in the plane (the plane is copied).
    virtual HRESULT SetPlane(const KyrMathPlane& plane) = 0;
};
typedef KyrSmartPtr<KyrIAnn3DPosition> KyrIAnn3DPosition_var;
