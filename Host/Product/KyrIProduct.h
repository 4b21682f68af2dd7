// A product of the product structure.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIProduct;

class KyrIProduct : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIProduct> KyrIProduct_var;
