// The product side of a link object: the products it belongs to and its linked products (mediators of component
// descriptors, positions from 1).
#pragma once
#include "KyrIPrdLinkableObjectMediator.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHvzAssemblyBase;

class KyrIHvzAssemblyBase : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetProducts(KyrBaseUnknown_var& products) = 0;
    virtual HRESULT GetLinkedProductCount(int& count) = 0;
    // S_OK; E_INVALIDARG, null, out of range.
    virtual HRESULT GetLinkedProduct(int position, KyrIPrdLinkableObjectMediator_var& mediator) = 0;
    // Sets the linked product at the position (one past the last appends; null refused): S_OK or E_INVALIDARG.
    virtual HRESULT SetLinkedProduct(int position, KyrIPrdLinkableObjectMediator* mediator) = 0;
};
typedef KyrSmartPtr<KyrIHvzAssemblyBase> KyrIHvzAssemblyBase_var;
