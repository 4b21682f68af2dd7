// A drafting element associated with geometry: the elements (connectors) that tie it to that geometry, and
// following new geometry without changing its look.
#pragma once
#include "KyrLists.h"

extern const KyrIID IID_KyrIDrwEltAssocOnGeom;

class KyrIDrwEltAssocOnGeom : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Empties the list, then appends the associated elements in order.
    virtual HRESULT ListAssociatedElements(KyrListValKyrBaseUnknown_var& elements) = 0;
    // Follows the geometry the element now rests on, keeping the look of the reference element (the element
    // itself when null).
    virtual HRESULT ReassociateOnGeometry(KyrBaseUnknown* reference) = 0;
};
typedef KyrSmartPtr<KyrIDrwEltAssocOnGeom> KyrIDrwEltAssocOnGeom_var;
