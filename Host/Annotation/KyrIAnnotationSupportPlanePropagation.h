// A view or presentation context that takes on the support plane of the annotations made or shown in it.
#pragma once
#include "KyrMathPlane.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnotationSupportPlanePropagation;

class KyrIAnnotationSupportPlanePropagation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Hands the context a support plane (the plane is copied).
    virtual HRESULT PropagateSupportPlane(const KyrMathPlane& plane) = 0;
};
typedef KyrSmartPtr<KyrIAnnotationSupportPlanePropagation> KyrIAnnotationSupportPlanePropagation_var;
