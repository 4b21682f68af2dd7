// The explode of a ditto into real elements: each copied element is moved by the ditto's 2D matrix through
// BeforeEquivMove, EquivMove and AfterEquivMove.
#pragma once
#include "KyrMathTransformation2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftEquivMatrixForExplode;

class KyrIDftEquivMatrixForExplode : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT BeforeEquivMove() = 0;
    virtual HRESULT EquivMove(const KyrMathTransformation2D& matrix) = 0;
    virtual HRESULT AfterEquivMove() = 0;
};
typedef KyrSmartPtr<KyrIDftEquivMatrixForExplode> KyrIDftEquivMatrixForExplode_var;
