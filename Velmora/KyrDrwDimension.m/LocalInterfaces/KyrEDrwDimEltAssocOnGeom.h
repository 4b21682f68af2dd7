// A dimension's association on geometry: the elements it hangs on (the parents of its constraint, then its
// limiting elements), and following new geometry while keeping its look: after an update that changed the look,
// another angle sector or other parent choices are tried, else the old look is put back and the dimension is
// isolated; the box is kept in place last. Also an extension of 3D annotation dimensions ("AnnDimension").
#pragma once
#include "KyrIDrwEltAssocOnGeom.h"

class KyrEDrwDimEltAssocOnGeom : public KyrIDrwEltAssocOnGeom {
    KyrDeclareClass;

public:
    // The parents 1 to 3 of the constraint (nulls included) when it has a geometry handler, then the model's
    // limiting elements. E_UNEXPECTED with a failed check without dimension or model.
    HRESULT ListAssociatedElements(KyrListValKyrBaseUnknown_var& elements) override;
    // S_OK, or E_UNEXPECTED with a failed check when the reference or the dimension lacks one of its parts; a
    // failure after the legacy element was duplicated leaves what was done in place.
    HRESULT ReassociateOnGeometry(KyrBaseUnknown* reference) override;

private:
    // The choice of solution (the point code of the associativity record) of parent 1 or 2: 4 for a parent
    // without connector. E_UNEXPECTED with a failed check for another index or without dimension.
    HRESULT GetParentChoice(int index, int& choice);
    // Writes the choice into the parent's connector and into the constraint's two records; S_OK also without
    // connector. E_UNEXPECTED with a failed check for another index or without dimension.
    HRESULT SetParentChoice(int index, int choice);
};
