// The 2D move of drafting arrows ("DrwArrow"): start and end point are transformed.
#pragma once
#include "KyrIMove2D.h"

class KyrEDrwArrowMove2D : public KyrIMove2D {
    KyrDeclareClass;

public:
    HRESULT BeforeMove() override;
    void Move(const KyrMathTransformation2D& transformation) override;
    HRESULT AfterMove() override;
    KyrListValKyrBaseUnknown_var GetMovable() override;
};
