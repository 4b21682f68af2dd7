// Geometric-modeler services of the annotation modeler on faces.
#pragma once
#include "KyrLists.h"
#include "KyrMathPoint.h"
#include "KyrMathVector.h"

class KyrAnnGkxServices {
public:
    // 1 when the line through the point along the direction meets one of the faces within its bounds (faces
    // with 3D data, KyrAnn3DElement: a plane face inside its boundary polygon, a cylinder or cone face between
    // its end circles, a sphere or torus face anywhere on it; all within t1), else 0 (a null direction, no face).
    static int ProjectPointOnFaces(const KyrMathPoint& point, const KyrListValKyrBaseUnknown_var& faces,
                                   const KyrMathVector& direction);
};
