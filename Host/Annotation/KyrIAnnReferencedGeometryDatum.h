// A datum of the annotation modeler that geometry references.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnReferencedGeometryDatum;

class KyrIAnnReferencedGeometryDatum : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnReferencedGeometryDatum> KyrIAnnReferencedGeometryDatum_var;
