// Takes a parent to 3D and projects it onto a view's plane.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnParent.h"
#include "KyrMathPlane.h"

class KyrAnnOperator3D2D {
public:
    KyrAnnOperator3D2D(const KyrMathPlane& plane, KyrAnnParent& parent) : _plane(plane), _parent(parent) {}
    // The 3D geometry of the parent; E_FAIL without an element.
    HRESULT View(KyrAnn3DGeometry& geometry);
    // Its projection on the plane, with the element's scripted 2D kind; E_FAIL when it has none.
    HRESULT Project(const KyrAnn3DGeometry& geometry, KyrAnn2DGeometry& projected);

private:
    KyrMathPlane _plane;
    KyrAnnParent& _parent;
};
