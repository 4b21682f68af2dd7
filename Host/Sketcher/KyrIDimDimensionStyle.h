// The dimension style of a dimensional constraint of the constraint modeler.
#pragma once
#include "KyrDimMath.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDimDimensionStyle;

class KyrIDimDimensionStyle : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The mathematics of the dimension the style lays out (what the constraint-type objects compute from).
    virtual KyrDimMath GetStyleDimMath() { return KyrDimMath(); }
};
typedef KyrSmartPtr<KyrIDimDimensionStyle> KyrIDimDimensionStyle_var;
