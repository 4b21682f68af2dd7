// The referenced geometry datum ("AnnReferencedGeometryDatum"): its geometry copied from the target a product
// descriptor designates, placed as seen from the context descriptor, kept as the datum's result body with the
// dimension of the cells copied.
#pragma once
#include "KyrIAnnReferencedGeometryDatum.h"

class KyrEAnnReferencedGeometryDatum : public KyrIAnnReferencedGeometryDatum {
    KyrDeclareClass;

public:
    HRESULT ComputeReferencedGeometry(PLMIOmbVirtualObjectDescriptor* context,
                                      PLMIOmbVirtualObjectDescriptor* target) override;
};
