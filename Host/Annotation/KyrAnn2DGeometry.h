// The 2D geometry of an annotated element in a view, as far as the stand-in gives it: its kind.
#pragma once
#include "KyrAnnGeometryTypes.h"

class KyrAnn2DGeometry {
public:
    KyrAnn2DType GetGeometryType() const { return _kind; }
    void SetGeometryType(KyrAnn2DType kind) { _kind = kind; }

private:
    KyrAnn2DType _kind = KyrAnn2DType(0);
};
