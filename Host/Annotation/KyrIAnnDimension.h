// A dimension of the 3D annotation modeler.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnDimension;

class KyrIAnnDimension : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnDimension> KyrIAnnDimension_var;
