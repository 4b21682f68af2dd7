// A vertex of a topological body, with the geometric point it lies on.
#pragma once
#include "KyrCell.h"
#include "KyrMathPoint.h"

extern const KyrIID IID_KyrVertex;

class KyrVertex : public virtual KyrCell {
    KyrDeclareInterface;

public:
    // The coordinates of the vertex's geometric point: S_OK, or S_FALSE with (0, 0, 0) when it has none.
    virtual HRESULT GetPoint(KyrMathPoint& point) = 0;
};
typedef KyrSmartPtr<KyrVertex> KyrVertex_var;
