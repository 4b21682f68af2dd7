// A coordinate dimension shown as a text: the simple-text operations, then the coordinates of its point.
#pragma once
#include "KyrIDrwSimpleText.h"

extern const KyrIID IID_KyrIDrwCoordDimension;

class KyrIDrwCoordDimension : public virtual KyrIDrwSimpleText {
    KyrDeclareInterface;

public:
    // z is 0 for a coordinate dimension of two coordinates.
    virtual void GetCoordinates3D(double& x, double& y, double& z) = 0;
    virtual void GetCoordinates2D(double& x, double& y) = 0;
    virtual HRESULT IsType3D(bool& is3D) = 0;
};
typedef KyrSmartPtr<KyrIDrwCoordDimension> KyrIDrwCoordDimension_var;
