// A dimensional constraint of the constraint modeler.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDimCst;

class KyrIDimCst : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDimCst> KyrIDimCst_var;
