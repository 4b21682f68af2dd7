// The dimension style of a dimensional constraint of the constraint modeler.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDimDimensionStyle;

class KyrIDimDimensionStyle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIDimDimensionStyle> KyrIDimDimensionStyle_var;
