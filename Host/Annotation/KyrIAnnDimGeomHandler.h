// The base of the geometry handlers of annotation dimensions; the library derives its constraint-geometry
// handler from it.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnDimGeomHandler;

class KyrIAnnDimGeomHandler : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnDimGeomHandler> KyrIAnnDimGeomHandler_var;
