// The representation of a 3D dimension (a dimension of a 3D annotation set) as the legacy dimension factory
// reads it to build a drafting dimension from it.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDimRepresentation;

class KyrIDimRepresentation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDimRepresentation> KyrIDimRepresentation_var;
