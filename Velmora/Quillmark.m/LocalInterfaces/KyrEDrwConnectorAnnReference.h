// A drafting connector ("DrwConnector") as the reference annotations are attached through: the markupable
// geometry it designates in a view (a bag of the view's draw items over generated geometry, else the element
// its 2D geometry or its first element gives), the 2D curves of that geometry, and the projection of the
// reference's point onto the items of that bag.
#pragma once
#include "KyrIAnnReference.h"

class KyrEDrwConnectorAnnReference : public KyrIAnnReference {
    KyrDeclareClass;

public:
    // S_OK with the list unchanged when the connector designates nothing; E_FAIL for a bag without 2D curves.
    HRESULT Get2DCurves(const KyrIDrwAssociativeReference_var& reference, KyrIAnn2DPresentationContext_var context,
                        KyrListValKyrBaseUnknown_var* curves) override;
    // E_FAIL for a connector of a kind that designates no element, or when nothing is found.
    HRESULT GetMarkupableGeometry(const KyrIDrwAssociativeReference_var& reference,
                                  KyrIAnn2DPresentationContext_var context, KyrIDrwMarkupable_var& geometry) override;
    // The end points of the bag's item the reference's point projects onto (inside-first, at the reference's
    // level), written only when an item is taken; the projection's status. E_FAIL unless the connector
    // designates a bag of items.
    HRESULT ComputeProjection(const KyrIDrwAssociativeReference_var& reference,
                              KyrIAnn2DPresentationContext_var context, KyrMathPoint2D& first,
                              KyrMathPoint2D& second) override;
};
