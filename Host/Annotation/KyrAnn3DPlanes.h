// The reference plane of 3D elements for a true-dimension measure, seen from a view plane: a planar curve's
// plane (a conic's, a curve's support plane or the plane of its vertices), a segment's plane of its direction d
// and n × d (n the view normal), two elements' common plane (every defining point within t1 of it); normals
// face the view. Points are taken through the element's transformation when one is given.
#pragma once
#include "KyrAnn3DGeometry.h"
#include "KyrAnnVersionServices.h"
#include "KyrMathPlane.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

class KyrAnn3DPlanes {
public:
    // 0 and the plane of the element's 3D geometry; 1, plane untouched, when it gives none (no 3D geometry, a
    // point, a segment along the view normal, a curve that is not planar).
    static int GetRefPlane(const KyrMathPlane& viewPlane, KyrBaseUnknown* element,
                           const KyrMathTransformation* transformation, const KyrAnnConfiguration& configuration,
                           KyrMathPlane& plane);
    // 0 and the plane common to both elements; 1, plane untouched, when there is none.
    static int GetRefPlane(const KyrMathPlane& viewPlane, KyrBaseUnknown* first,
                           const KyrMathTransformation* firstTransformation, KyrBaseUnknown* second,
                           const KyrMathTransformation* secondTransformation, const KyrAnnConfiguration& configuration,
                           KyrMathPlane& plane);
    // The same from the geometries themselves.
    static int GetRefPlane(const KyrMathPlane& viewPlane, const KyrAnn3DGeometry& geometry, KyrMathPlane& plane);
    static int GetRefPlane(const KyrMathPlane& viewPlane, const KyrAnn3DGeometry& first, const KyrAnn3DGeometry& second,
                           KyrMathPlane& plane);
};
