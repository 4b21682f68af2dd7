// The 3D geometry of an annotated element: the element it stands for, its 3D kind, the line element of a line
// (a line without direction is degenerate to a point) and the support plane of a planar kind.
#pragma once
#include "KyrAnnGeometryTypes.h"
#include "KyrMathLine.h"
#include "KyrMathPlane.h"
#include "KyrSmartPtr.h"

class KyrAnn3DGeometry {
public:
    KyrAnn3DType GetGeometryType() const { return kind; }
    // The line element of a line; null for another kind.
    const KyrMathLine* GetLine() const { return kind == 2 ? &line : nullptr; }
    int IsDegenerateToPoint() const { return kind == 2 && line.GetDirection().SquareNorm() == 0.0 ? 1 : 0; }
    HRESULT GetSupportPlane(KyrMathPlane& plane) const {
        if (!hasPlane) return E_FAIL;
        plane = supportPlane;
        return S_OK;
    }

    KyrBaseUnknown_var element;
    KyrAnn3DType kind = KyrAnn3DType(0);
    KyrMathLine line;
    bool hasPlane = false;
    KyrMathPlane supportPlane;
};
