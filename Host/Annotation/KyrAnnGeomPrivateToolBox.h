// Geometry services on views.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrMathPlane.h"
#include "KyrMathTransformation2D.h"

class KyrAnnGeomPrivateToolBox {
public:
    // The plane of the view: a drafting view's plane, the XY plane for another context. E_FAIL, plane
    // untouched, for no view.
    static HRESULT GetMathPlane(const KyrIAnn2DPresentationContext_var& view, KyrMathPlane& plane);
    // Whether the transformation mirrors the plane (its linear part has a negative determinant).
    static bool IsSymmetry(const KyrMathTransformation2D& transformation);
};
