// An element of a drawing seen in a drafting view: that view.
#pragma once
#include "KyrIDftView.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDftElementInView;

class KyrIDftElementInView : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The drafting view of the element into the output, which must be given and hold null; the caller releases it.
    virtual HRESULT GetView(KyrIDftView** view) = 0;
};
typedef KyrSmartPtr<KyrIDftElementInView> KyrIDftElementInView_var;
