// Vector computations of annotations.
#pragma once
#include "KyrMathVector2D.h"

class KyrAnnMathToolbox {
public:
    // 1 when the vectors are parallel: the sine of their angle below the drafting angle tolerance (type 4); with
    // eitherWay 1 opposite vectors are parallel too, with 0 they must point the same way. A null vector is parallel
    // to none (0).
    static int AreVectorsParallel(const KyrMathVector2D& first, const KyrMathVector2D& second, int eitherWay);
};
