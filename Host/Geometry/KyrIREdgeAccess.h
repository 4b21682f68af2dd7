// Access to a topological edge of a part (a boundary-representation access that designates an edge).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIREdgeAccess;

class KyrIREdgeAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIREdgeAccess> KyrIREdgeAccess_var;
