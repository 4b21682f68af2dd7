// An edge of the geometric modeler's topology.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrEdge;

class KyrEdge : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrEdge> KyrEdge_var;
