// The 2D geometric operators of a sketch: the intersection of two curves nearest to a point.
#pragma once
#include "IDMCurve2D.h"
#include "KyrMathPoint2D.h"

extern const KyrIID IID_KyrI2DGeometricOperators;

class KyrI2DGeometricOperators : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The intersection of the two curves nearest to the reference point, as a parameter on the second curve.
    // status: 0 an exact intersection (lines and circles), 1 an approximate one (other curves), negative none.
    virtual HRESULT Intersect(IDMCurve2D* first, IDMCurve2D* second, const KyrMathPoint2D& reference, int& status,
                              double& parameterOnSecond) = 0;
};
typedef KyrSmartPtr<KyrI2DGeometricOperators> KyrI2DGeometricOperators_var;

// The host's computation behind the operators.
HRESULT Kyr2DIntersect(IDMCurve2D* first, IDMCurve2D* second, const KyrMathPoint2D& reference, int& status,
                       double& parameterOnSecond);
