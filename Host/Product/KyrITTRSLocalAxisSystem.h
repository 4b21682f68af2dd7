// A local axis system of a technological reference frame: the 3D point of local coordinates in it.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrITTRSLocalAxisSystem;

class KyrITTRSLocalAxisSystem : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The 3D point of the local coordinates (u, v) at the height w above the axis system's plane.
    virtual HRESULT ComputePoint(double u, double v, double w, double& x, double& y, double& z) = 0;
};
typedef KyrSmartPtr<KyrITTRSLocalAxisSystem> KyrITTRSLocalAxisSystem_var;
