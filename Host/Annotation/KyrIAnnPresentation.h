// The presentation of an annotation: the 2D presentation context (view or sheet) it is presented in.
#pragma once
#include "KyrIAnn2DPresentationContext.h"

extern const KyrIID IID_KyrIAnnPresentation;

class KyrIAnnPresentation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The context, or a failure with a null handle.
    virtual HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) = 0;
};
typedef KyrSmartPtr<KyrIAnnPresentation> KyrIAnnPresentation_var;
