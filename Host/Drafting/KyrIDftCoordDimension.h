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
    // Fills, in this order, the type (0 or 1, as Get3DFlag) and the coordinates X, Y and Z. By default E_NOTIMPL,
    // nothing written.
    virtual HRESULT GetTypeAndCoordinates(int& type, double& x, double& y, double& z);
};
typedef KyrSmartPtr<KyrIDftCoordDimension> KyrIDftCoordDimension_var;
