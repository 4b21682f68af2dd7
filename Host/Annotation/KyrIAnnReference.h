// A reference annotations are attached through (a drafting connector): the 2D curves it designates, the
// markupable geometry behind it and the projection of an annotation's position onto its items. Every handle
// passed by value is released before the call returns.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwAssociativeReference.h"
#include "KyrIDrwMarkupable.h"
#include "KyrLists.h"
#include "KyrMathPoint2D.h"

extern const KyrIID IID_KyrIAnnReference;

class KyrIAnnReference : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Appends the 2D curves the reference designates for the annotation's part in the context.
    virtual HRESULT Get2DCurves(const KyrIDrwAssociativeReference_var& reference,
                                KyrIAnn2DPresentationContext_var context, KyrListValKyrBaseUnknown_var* curves) = 0;
    // The markupable geometry the reference designates.
    virtual HRESULT GetMarkupableGeometry(const KyrIDrwAssociativeReference_var& reference,
                                          KyrIAnn2DPresentationContext_var context,
                                          KyrIDrwMarkupable_var& geometry) = 0;
    // The two end points of the item the annotation's position projects onto.
    virtual HRESULT ComputeProjection(const KyrIDrwAssociativeReference_var& reference,
                                      KyrIAnn2DPresentationContext_var context, KyrMathPoint2D& first,
                                      KyrMathPoint2D& second) = 0;
};
typedef KyrSmartPtr<KyrIAnnReference> KyrIAnnReference_var;
