// The linkable objects of a shape-side element, indexed from 1, and the kind of the link it ends (1: a link to
// geometry of a product's part).
#pragma once
#include "KyrIPrdLinkableObjectMediator.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHvrAssemblyBase;

class KyrIHvrAssemblyBase : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetLinkableObjectCount(int& count) = 0;
    // The mediator at the index: S_OK; E_INVALIDARG, null, out of range.
    virtual HRESULT GetLinkableObject(int index, KyrIPrdLinkableObjectMediator_var& mediator) = 0;
    // Sets the mediator at the index (one past the last appends; null is refused): S_OK or E_INVALIDARG.
    virtual HRESULT SetLinkableObject(int index, KyrIPrdLinkableObjectMediator* mediator) = 0;
    // Removes the mediator at the index: S_OK or E_INVALIDARG.
    virtual HRESULT RemoveLinkableObject(int index) = 0;
    // The kind of the link the element ends: S_OK; E_NOTIMPL (kind 0) when the element keeps none.
    virtual HRESULT GetKind(int& kind) {
        kind = 0;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIHvrAssemblyBase> KyrIHvrAssemblyBase_var;
