// A 3D weld that annotations may be related to.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnWeldAnnotable;

class KyrIAnnWeldAnnotable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnWeldAnnotable> KyrIAnnWeldAnnotable_var;
