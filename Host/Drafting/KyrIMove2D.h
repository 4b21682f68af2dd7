// The 2D move of a drafting element: the host calls BeforeMove, then Move with the transformation (any number of
// times), then AfterMove.
#pragma once
#include "KyrLists.h"
#include "KyrMathTransformation2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIMove2D;

class KyrIMove2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT BeforeMove() = 0;
    virtual void Move(const KyrMathTransformation2D& transformation) = 0;
    virtual HRESULT AfterMove() = 0;
    // Further objects to be moved with the element.
    virtual KyrListValKyrBaseUnknown_var GetMovable() = 0;
};
typedef KyrSmartPtr<KyrIMove2D> KyrIMove2D_var;
