// What a drafting connector designates in a view, as the drafting model asks it: the orientable element or bag
// of draw items to follow, the direction of the line it refers to, the axis or centre line it names, whether
// it holds links inside its document, and how many references it has. The order of the operations is fixed.
#pragma once
#include "KyrIDrwAssociativeReference.h"
#include "KyrIDrwOrientable.h"
#include "KyrISpecObject.h"
#include "KyrMathDirection2D.h"
#include "KyrMathPoint2D.h"

// What the library answers of a view (kind, breaks, generation).
class KyrIAnnViewSpec;

extern const KyrIID IID_KyrIDrwDrwConnector;

class KyrIDrwDrwConnector : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The object of the bag at the point (a new reference into result).
    virtual HRESULT GetObjectFromBag(const KyrBaseUnknown_var& bag, const KyrMathPoint2D& point, int level,
                                     KyrBaseUnknown** result) = 0;
    // The element to follow in the view; the failed flag tells that the bag of draw items could not be made.
    virtual HRESULT GetOrientableReference(const KyrBaseUnknown_var& view, KyrIDrwAssociativeReference* reference,
                                           KyrIDrwOrientable_var& element, unsigned char& failed) = 0;
    // A new direction (the caller deletes it) of the line the connector refers to; null when it is no line.
    virtual HRESULT GetReferenceLineDirection(KyrMathDirection2D** direction) = 0;
    virtual HRESULT GetReferencedAxis(KyrISpecObject_var& axis) = 0;
    virtual HRESULT GetBagOfItemsInView(KyrIDrwAssociativeReference* reference, KyrIAnnViewSpec* viewSpec,
                                        KyrIDrwOrientable_var& bag) = 0;
    virtual int HasInternalLink() = 0;
    // Either pointer may be null.
    virtual int GetNumberOfReferences(int* count, int* flag) = 0;
};
typedef KyrSmartPtr<KyrIDrwDrwConnector> KyrIDrwDrwConnector_var;
