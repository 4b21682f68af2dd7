// The 2D move and explode of texts ("DrwText").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEDrwTextMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;

public:
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
};
