// A drafting connector ("DrwConnector") as the drafting model asks it what it designates in a view.
#pragma once
#include "KyrIDrwDrwConnector.h"
#include "KyrMetaClass.h"

class KyrEDrwDrwConnector : public KyrIDrwDrwConnector {
    KyrDeclareClass;

public:
    // The bag's object at the point (local flag 0, offset 0); E_FAIL without a connector or a bag, E_UNEXPECTED
    // for a null result.
    HRESULT GetObjectFromBag(const KyrBaseUnknown_var& bag, const KyrMathPoint2D& point, int level,
                             KyrBaseUnknown** result) override;
    // For connector kinds 2 to 4: with reference state 1 in a view of generated geometry, the bag of the view's
    // draw items tracing the connector (failed set when it cannot be made); otherwise the element of the
    // connector's 2D geometry, or its first element. E_FAIL without an element.
    HRESULT GetOrientableReference(const KyrBaseUnknown_var& view, KyrIDrwAssociativeReference* reference,
                                   KyrIDrwOrientable_var& element, unsigned char& failed) override;
    // The direction of the connector's reference line when its parent is usable (kinds 1, 2, 6); S_FALSE
    // otherwise, E_FAIL without reference geometry.
    HRESULT GetReferenceLineDirection(KyrMathDirection2D** direction) override;
    // The axis or centre line first in the link stack of a kind-4 connector; S_FALSE otherwise, E_FAIL for an
    // empty stack.
    HRESULT GetReferencedAxis(KyrISpecObject_var& axis) override;
    // The bag of the view's draw items tracing the connector; the toolbox's status, E_FAIL without a bag.
    HRESULT GetBagOfItemsInView(KyrIDrwAssociativeReference* reference, KyrIAnnViewSpec* viewSpec,
                                KyrIDrwOrientable_var& bag) override;
    // 1 as soon as one attribute value of the connector is not an external link (a value that is no link
    // counts), else 0.
    int HasInternalLink() override;
    // 1 for reference state 0 (then the count is 1, 2 for an axis or centre line in the link stack, 3 when one
    // of the line's references is a connector of kind 3, 5 or 6; the flag 1 when the connector holds an internal
    // link), else 0 with nothing written.
    int GetNumberOfReferences(int* count, int* flag) override;
};
