// What a drafting view tells of its geometry: the point of the view without its breaks, and the 3D
// transformations of its generation.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnViewSpec;

class KyrIAnnViewSpec : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Maps a point of the broken view as drawn to the view without its breaks; E_FAIL, output untouched, when
    // the view has no break description.
    virtual HRESULT MapPointToUnbrokenView(const KyrMathPoint2D& point, KyrMathPoint2D& unbroken) = 0;
    // The transformation from the absolute axis system to the 3D axis system of the view's generation, and the
    // positioning of the generated 3D element; E_FAIL, both untouched, without a generation link.
    virtual HRESULT GetViewTransformations(KyrMathTransformation& axis, KyrMathTransformation& positioning) = 0;
};
typedef KyrSmartPtr<KyrIAnnViewSpec> KyrIAnnViewSpec_var;
