// The 2D move and explode of datum features ("DftDatumFeature").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEDftDatumFeatureMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;

public:
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
};
