// The 2D move of a drafting element: the host calls BeforeMove, then Move with the transformation (any number of
// times), then AfterMove.
#pragma once
#include "KyrLists.h"
#include "KyrMathTransformation2D.h"
#include "KyrSmartPtr.h"

// The operations of the 2D move, in slot order. V is the prefix of every declaration (virtual) and P its end
// (= 0 in the interface, override in implementations).
#define KYR_MOVE2D_OPERATIONS(V, P)                               \
    V HRESULT BeforeMove() P;                                     \
    V void Move(const KyrMathTransformation2D& transformation) P; \
    V HRESULT AfterMove() P;                                      \
    /* Further objects to be moved with the element. */           \
    V KyrListValKyrBaseUnknown_var GetMovable() P;

extern const KyrIID IID_KyrIMove2D;

class KyrIMove2D : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    KYR_MOVE2D_OPERATIONS(virtual, = 0)
};
typedef KyrSmartPtr<KyrIMove2D> KyrIMove2D_var;
