// An edge of the geometric modeler's topology.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrEdge;

class KyrEdge : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The curve the edge lies on: S_OK; E_FAIL, null, for an edge without one.
    virtual HRESULT GetCurve(KyrBaseUnknown_var& curve) {
        curve = nullptr;
        return E_FAIL;
    }
};
typedef KyrSmartPtr<KyrEdge> KyrEdge_var;
