// Access to a topological vertex of a part (a boundary-representation access that designates a vertex).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIFVertexAccess;

class KyrIFVertexAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIFVertexAccess> KyrIFVertexAccess_var;
