// An edge of the geometric modeler's topology.
#pragma once
#include "KyrLists.h"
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
    // The cells of the body that the edge bounds (its adjacent faces, as the body (KyrBody) lists them), emptied
    // first: S_OK with at least one; E_FAIL with none (no body, an edge of another body or bounding nothing).
    virtual HRESULT GetBoundedCells(KyrBaseUnknown* body, KyrListValKyrBaseUnknown_var& cells);
};
typedef KyrSmartPtr<KyrEdge> KyrEdge_var;
