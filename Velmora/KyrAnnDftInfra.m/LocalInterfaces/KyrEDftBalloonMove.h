// The 2D move and explode of balloons ("DftBalloon").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEDftBalloonMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;

public:
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
};
