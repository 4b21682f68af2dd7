// Sees the 3D geometry of an annotation parent in a view plane and projects it into the view.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnParent.h"
#include "KyrMathPlane.h"

class KyrAnnOperator3D2D {
public:
    KyrAnnOperator3D2D(const KyrMathPlane& plane, const KyrAnnParent& parent) : _plane(plane), _parent(parent) {}

    // The parent's 3D geometry as seen in the plane, with its associativity (annotation version of the parent's
    // configuration) and its cell (the parent's element). E_FAIL when the parent has no 3D geometry.
    HRESULT View(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity, KyrBaseUnknown_var& cell);
    // The 3D geometry projected into the plane's coordinates, kind kept. E_FAIL for a geometry of no kind.
    HRESULT Project(const KyrAnn3DGeometry& geometry, KyrAnn2DGeometry& projected) const;

private:
    KyrMathPlane _plane;
    const KyrAnnParent& _parent;
};
