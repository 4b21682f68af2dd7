// The 2D move and explode of the coordinate dimension ("DftCoordDimension"): the base's move; its explode first
// makes texts whose scale modes disagree follow the scale.
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEDftCoordDimensionMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;

public:
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
};
