// An object of the technological-result kind (a marker): it is never pasted into a view with annotations.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrITTRS;

class KyrITTRS : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrITTRS> KyrITTRS_var;
