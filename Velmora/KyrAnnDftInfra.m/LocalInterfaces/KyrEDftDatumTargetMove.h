// The 2D move and explode of datum targets ("DftDatumTarget").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEDftDatumTargetMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;

public:
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
};
