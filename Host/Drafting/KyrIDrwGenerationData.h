// The generation data of a generated view: its optional detail, section and break definitions, its mode and
// sub-mode, the plane it projects onto, its axis system and the 3D element it is generated from.
#pragma once
#include "KyrISpecObject.h"
#include "KyrMathPlane.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwGenerationData;

class KyrIDrwGenerationData : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The definitions; null when the view has none of that kind.
    virtual KyrISpecObject_var GetDetailDefinition() = 0;
    virtual KyrISpecObject_var GetSectionDefinition() = 0;
    virtual KyrISpecObject_var GetBreakDefinition() = 0;
    virtual int GetMode() = 0;
    // The sub-mode of the generation; the host's status.
    virtual HRESULT GetSubMode(int& subMode) = 0;
    virtual KyrMathPlane GetPlane() = 0;
    // The axis system of the generation; E_FAIL with null when there is none.
    virtual HRESULT GetAxisSystem(KyrBaseUnknown_var& axisSystem) = 0;
    // The 3D element the view is generated from; null when none.
    virtual KyrISpecObject_var GetSource() = 0;
};
typedef KyrSmartPtr<KyrIDrwGenerationData> KyrIDrwGenerationData_var;
