// The 2D move and explode of roughness symbols, which keep their associative position over a move ("DftRough").
#pragma once
#include "KyrDrwAnnotationMove.h"

class KyrEDftRoughMove : public KyrDrwAnnotationMove {
    KyrDeclareClass;

public:
    HRESULT BeforeMove() override;
    HRESULT AfterMove() override;
};
