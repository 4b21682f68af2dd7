// A drafting annotation of a view (a marker: what copy and paste hands back as an annotation).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftAnnotation;

class KyrIDftAnnotation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDftAnnotation> KyrIDftAnnotation_var;
