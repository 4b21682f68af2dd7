// The equivalent geometry of a sketch curve: the curve of the geometric modeler that stands for it in a geometry
// factory.
#pragma once
#include "KyrSmartPtr.h"

class KyrGeoFactory;
class KyrPCurve;

extern const KyrIID IID_KyrI2DEquivalentGeometry;

class KyrI2DEquivalentGeometry : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new curve of the factory standing for the sketch curve, which the caller removes from the factory: S_OK;
    // E_FAIL, null, when none can be made there.
    virtual HRESULT GetEquivalentGeometry(KyrGeoFactory* factory, KyrPCurve*& curve) = 0;
};
typedef KyrSmartPtr<KyrI2DEquivalentGeometry> KyrI2DEquivalentGeometry_var;
