// Vector computations of annotations.
#pragma once
#include "KyrMathVector2D.h"

class KyrAnnMathToolbox {
public:
    // 1 when the vectors are parallel, the same way or opposite: the sine of their angle below the drafting
    // tolerance of the kind (tk). A null vector is parallel to none (0).
    static int AreVectorsParallel(const KyrMathVector2D& first, const KyrMathVector2D& second, int kind);
};
