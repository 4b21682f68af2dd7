// A coordinate dimension of the drafting model: whether it is 2D or 3D, and the coordinates of the point it shows.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftCoordDimension;

class KyrIDftCoordDimension : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 0 for a 2D coordinate dimension, 1 for a 3D one.
    virtual HRESULT Get3DFlag(int& flag) = 0;
    // The coordinates X, Y and Z (0 for a 2D one).
    virtual HRESULT GetCoordinates(double& x, double& y, double& z) = 0;
};
typedef KyrSmartPtr<KyrIDftCoordDimension> KyrIDftCoordDimension_var;
