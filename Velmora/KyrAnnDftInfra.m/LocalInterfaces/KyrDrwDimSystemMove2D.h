// The 2D move and explode of a dimension system ("DrwDimSystem"): every call is handed on to its member
// dimensions, which move themselves.
#pragma once
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIMove2D.h"

class KyrDrwDimSystemMove2D : public KyrIMove2D, public KyrIDftEquivMatrixForExplode {
    KyrDeclareClass;

public:
    KYR_MOVE2D_OPERATIONS(, override)
    HRESULT BeforeEquivMove() override;
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
    HRESULT AfterEquivMove() override;

private:
    HRESULT ForwardToMembers(bool before);
    void MoveMembers(const KyrMathTransformation2D& transformation, bool explode);
};
