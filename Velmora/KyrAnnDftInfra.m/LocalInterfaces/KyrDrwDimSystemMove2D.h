// The 2D move and explode of a dimension system ("DrwDimSystem"): every call is handed on to its member
// dimensions, which move themselves.
#pragma once
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIMove2D.h"

class KyrDrwDimSystemMove2D : public KyrIMove2D, public KyrIDftEquivMatrixForExplode {
    KyrDeclareClass;

public:
    HRESULT BeforeMove() override;
    void Move(const KyrMathTransformation2D& transformation) override;
    HRESULT AfterMove() override;
    KyrListValKyrBaseUnknown_var GetMovable() override;
    HRESULT BeforeEquivMove() override;
    HRESULT EquivMove(const KyrMathTransformation2D& matrix) override;
    HRESULT AfterEquivMove() override;

private:
    HRESULT ForwardToMembers(bool before);
    void MoveMembers(const KyrMathTransformation2D& transformation, bool explode);
};
