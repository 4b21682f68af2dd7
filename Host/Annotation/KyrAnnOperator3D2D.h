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

    // The parent's 3D geometry as seen in the plane (a cylinder face: the silhouette nearest the parent's pick,
    // or the end circle when the axis runs along the plane's normal), with its associativity (word 6 the cell
    // index of the parent's element, real 1 the annotation version of the parent's configuration) and its cell
    // (the parent's element). E_FAIL when the parent has no 3D geometry; an element made to raise host errors
    // raises one.
    HRESULT View(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity, KyrBaseUnknown_var& cell);
    // The 3D geometry projected into the plane's coordinates (KyrAnn3DGeometry::ProjectOnPlane). E_FAIL for a
    // geometry of no kind.
    HRESULT Project(const KyrAnn3DGeometry& geometry, KyrAnn2DGeometry& projected) const;

private:
    KyrMathPlane _plane;
    const KyrAnnParent& _parent;
};
