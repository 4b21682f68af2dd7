// An element of a drafting view: the view it belongs to.
#pragma once
#include "KyrIView.h"

extern const KyrIID IID_KyrIDrwEltInView;

class KyrIDrwEltInView : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The view; null when the element is in none.
    virtual KyrIView_var GetView() = 0;
};
typedef KyrSmartPtr<KyrIDrwEltInView> KyrIDrwEltInView_var;
