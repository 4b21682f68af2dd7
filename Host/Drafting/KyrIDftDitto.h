// A ditto of a drawing: an annotation that shows a detail's geometry.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftDitto;

class KyrIDftDitto : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDftDitto> KyrIDftDitto_var;
