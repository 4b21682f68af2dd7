// An assembly-side element of a multi-document link object: an ordered list of shape-side elements (from 1); the
// link object's root element also counts the other assembly-side elements as its children.
#pragma once
#include "KyrIHvrBase.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHvqBase;

class KyrIHvqBase : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The link object it belongs to: S_OK; E_FAIL, null, once that is gone.
    virtual HRESULT GetLinkObject(KyrBaseUnknown_var& linkObject) = 0;
    // True once the element was deleted by its manager.
    virtual bool IsNull() = 0;
    virtual HRESULT GetElementCount(int& count) = 0;
    // The shape-side element at the position: S_OK; E_INVALIDARG, null, out of range.
    virtual HRESULT GetElement(int position, KyrBaseUnknown_var& element) = 0;
    // Appends a shape-side element: S_OK; E_INVALIDARG for null or one already there.
    virtual HRESULT AppendElement(KyrIHvrBase* element) = 0;
    // Removes a shape-side element: S_OK; E_FAIL when it is not there.
    virtual HRESULT RemoveElement(const KyrIHvrBase* element) = 0;
    virtual HRESULT AddChild(KyrIHvqBase* child) = 0;
    // E_FAIL when it is no child.
    virtual HRESULT RemoveChild(KyrIHvqBase* child) = 0;
    virtual HRESULT GetChildCount(int& count) = 0;
};
typedef KyrSmartPtr<KyrIHvqBase> KyrIHvqBase_var;
