// The referenced geometry datum as an element annotations are placed on: the cells of its result body of the
// dimension it copied, the side its "DimensionSide" property records, and that body.
#pragma once
#include "KyrIAnnAnnotableElt.h"

class KyrEAnnReferencedGeometryDatumAnnotableElt : public KyrIAnnAnnotableElt {
    KyrDeclareClass;

public:
    HRESULT GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var& geometries) override;
    HRESULT GetAnnotatedSide(KyrAnnAnnotableSide& side) override;
    HRESULT GetAnnotatedBody(KyrBody_var& body) override;
};
