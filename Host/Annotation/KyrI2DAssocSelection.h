// A 2D associative selection: the element picked for an annotation in a view, with the view's 2D presentation
// context.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrI2DAssocSelection;

class KyrI2DAssocSelection : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // S_OK; E_FAIL when the selection keeps none.
    virtual HRESULT GetElement(KyrBaseUnknown_var& element) = 0;
    virtual HRESULT GetContext(KyrBaseUnknown_var& context) = 0;
};
typedef KyrSmartPtr<KyrI2DAssocSelection> KyrI2DAssocSelection_var;
