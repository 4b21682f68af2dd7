// The 2D move and explode of view texts, which are not exploded ("AnnViewText").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEAnnViewTextMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;

public:
    HRESULT BeforeEquivMove() override;
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
    HRESULT AfterEquivMove() override;
};
