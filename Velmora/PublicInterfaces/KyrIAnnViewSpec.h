// What a drafting view tells of its geometry (KyrIAnnViewSpec): its breaks, the transformations of its
// generation and the hidden-line view it was generated with.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnViewSpec;

class KyrIAnnViewSpec : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The point of a broken view as drawn, mapped to the view without its breaks; E_FAIL, output untouched, when
    // the view has no break description.
    virtual HRESULT GetPointWithoutBreaks(const KyrMathPoint2D& drawn, KyrMathPoint2D& unbroken) = 0;
    // From the absolute axis system to the 3D axis system of the view's generation, and the positioning of the
    // generated 3D element in its generation context; E_FAIL, both untouched, without generation link.
    virtual HRESULT GetViewTransformations(KyrMathTransformation& toGeneration, KyrMathTransformation& positioning) = 0;
    // The hidden-line view of the view's generation: S_OK with it, a failure with null when there is none.
    virtual HRESULT GetHiddenLineView(KyrBaseUnknown_var& hiddenLineView) = 0;
};
typedef KyrSmartPtr<KyrIAnnViewSpec> KyrIAnnViewSpec_var;
