// A cell of a topological body: a vertex (dimension 0), an edge (1), a face (2) or a volume (3).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrCell;

class KyrCell : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetDimension() = 0;
};
typedef KyrSmartPtr<KyrCell> KyrCell_var;
