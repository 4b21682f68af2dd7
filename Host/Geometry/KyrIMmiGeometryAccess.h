// Access from a linkable object of the part modeler to the boundary-representation access it stands for.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIMmiGeometryAccess;

class KyrIMmiGeometryAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The access (an object answering KyrIBRepAccess): S_OK; a failure, null, with none.
    virtual HRESULT GetBRepAccess(KyrBaseUnknown_var& access) = 0;
};
typedef KyrSmartPtr<KyrIMmiGeometryAccess> KyrIMmiGeometryAccess_var;
