// An element annotations can be placed on (a drafting connector, say); the annotation parent reads its geometry.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnAnnotableElt;

class KyrIAnnAnnotableElt : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnAnnotableElt> KyrIAnnAnnotableElt_var;
