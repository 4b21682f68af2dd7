// The axis system a view is generated in: its object and its 3D axis system.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftAxisSysteme;

class KyrIDftAxisSysteme : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetObject(KyrBaseUnknown_var& object) = 0;
    // The 3D axis system (answers KyrIMf3DAxisSystem); E_FAIL with null when none.
    virtual HRESULT Get3DAxisSystem(KyrBaseUnknown_var& axisSystem) = 0;
};
typedef KyrSmartPtr<KyrIDftAxisSysteme> KyrIDftAxisSysteme_var;
