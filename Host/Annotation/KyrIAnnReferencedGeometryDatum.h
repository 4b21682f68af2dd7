// A datum of the annotation modeler that geometry references.
#pragma once
#include "KyrSmartPtr.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

extern const KyrIID IID_KyrIAnnReferencedGeometryDatum;

class KyrIAnnReferencedGeometryDatum : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Copies the geometry the target descriptor designates into the datum, placed as seen from the context
    // descriptor. E_NOTIMPL by default.
    virtual HRESULT ComputeReferencedGeometry(PLMIOmbVirtualObjectDescriptor* context,
                                              PLMIOmbVirtualObjectDescriptor* target) {
        (void)context;
        (void)target;
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIAnnReferencedGeometryDatum> KyrIAnnReferencedGeometryDatum_var;
