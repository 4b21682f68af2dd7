// Services of the annotation modeler on product object descriptors.
#pragma once
#include "KyrIDftLinkableObject.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrAnnObjectDescriptorToolbox {
public:
    // The linkable object of the drawing that leads to the object the descriptor designates (its linked object
    // is the descriptor). S_OK; E_INVALIDARG, null, for a null descriptor.
    static HRESULT ConvertVirtualObjectDescriptor2DftLinkableObject(PLMIOmbVirtualObjectDescriptor* descriptor,
                                                                    KyrIDftLinkableObject_var& linkable);
};
