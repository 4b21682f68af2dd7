// The mediator through which a link of the multi-document link technology keeps an object of a product
// structure: it stands for the descriptor it was made from.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIPrdLinkableObjectMediator;

class KyrIPrdLinkableObjectMediator : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new copy of the descriptor it stands for: S_OK; E_FAIL, null, when it stands for none.
    virtual HRESULT GetDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) = 0;
};
typedef KyrSmartPtr<KyrIPrdLinkableObjectMediator> KyrIPrdLinkableObjectMediator_var;
