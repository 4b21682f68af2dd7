// The 2D presentation context of an annotation: the view (or sheet) it is presented in.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnn2DPresentationContext;

class KyrIAnn2DPresentationContext : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnn2DPresentationContext> KyrIAnn2DPresentationContext_var;
