// A face of the geometric modeler's topology.
#pragma once
#include "KyrCell.h"

extern const KyrIID IID_KyrFace;

class KyrFace : public virtual KyrCell {
    KyrDeclareInterface;

public:
    // The surface the face lies on: S_OK; E_FAIL, null, for a face without one.
    virtual HRESULT GetSurface(KyrBaseUnknown_var& surface) {
        surface = nullptr;
        return E_FAIL;
    }
    // The kind of the object the face was made by in its component base (the flag selects nothing here):
    // "KyrElement" for a face of a legacy body; empty by default.
    virtual const char* GetUnderlyingKind(int flag) {
        (void)flag;
        return "";
    }
};
typedef KyrSmartPtr<KyrFace> KyrFace_var;
