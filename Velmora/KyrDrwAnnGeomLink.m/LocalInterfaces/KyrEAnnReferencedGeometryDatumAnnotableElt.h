// The referenced geometry datum as an element annotations are placed on: the cells of its result body of the
// dimension it copied, the side its "DimensionSide" property records, and that body. It is reached through no
// object, and tells no feature nor linkable object; its placement and further data are not told (E_NOTIMPL).
#pragma once
#include "KyrIAnnAnnotableElt.h"

class KyrEAnnReferencedGeometryDatumAnnotableElt : public KyrIAnnAnnotableElt {
    KyrDeclareClass;

public:
    HRESULT GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var& geometries) override;
    // Null, S_OK.
    HRESULT GetAnnotatedObject(KyrBaseUnknown_var& object) override;
    HRESULT GetAnnotatedSide(KyrAnnAnnotableSide& side) override;
    // Null and 0, E_NOTIMPL.
    HRESULT GetAnnotatedFeature(KyrISpecObject_var& feature, int& value) override;
    HRESULT GetAnnotatedBody(KyrBody_var& body) override;
    // Null, E_NOTIMPL.
    HRESULT GetAnnotatedLinkableObject(KyrIDftLinkableObject_var& object) override;
};
