// A contextual link of the product structure: it points at an object (its pointed descriptor) seen from a context
// (its context descriptor). A feature keeps one as the value of a link attribute.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"

extern const KyrIID IID_PLMIContextualLink;

class PLMIContextualLink : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The descriptor of the place the pointed object is seen from; null when none.
    virtual HRESULT GetContextDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) = 0;
    // The descriptor of the object the link points at; null when none.
    virtual HRESULT GetPointedDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) = 0;
    // The object the link points at (the leaf of its pointed descriptor), asked for an interface; S_OK with null
    // when it points at nothing.
    virtual HRESULT GetPointedObject(const KyrIID& iid, void** object) = 0;
};
typedef KyrSmartPtr<PLMIContextualLink> PLMIContextualLink_var;
