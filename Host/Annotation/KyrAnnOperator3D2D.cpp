/*
 * Chooses the 3D geometry that a view plane shows of an annotable, records how it was chosen, and
 * projects geometry into that plane. View and Project are separate steps: the caller passes the
 * geometry on from one to the other. A geometry given to UpdateGeom3D replaces the annotable's own
 * in later calls of View.
 */
#include "KyrAnnOperator3D2D.h"

#include "KyrAnn3DElement.h"
#include "KyrAnnSelection.h"

HRESULT KyrAnnOperator3D2D::View(KyrAnn3DGeometry& geometry, KyrAnnAssociativity& associativity,
                                 KyrBaseUnknown_var& cell) {
    KyrAnn3DGeometry seen;
    // A replacement geometry also bypasses the face handling below, so it is answered as it was
    // given.
    if (_updated)
        seen = *_updated;
    else if (FAILED(_annotable.Get3DWFGeometry(seen)))
        return E_FAIL;
    seen.RaiseIfMade();
    int cellIndex = 1;
    const KyrAnn3DElement* element = KyrAnn3DElement::Find(_annotable.GetElement());
    if (element) cellIndex = element->cellIndex;
    // A face is seen by its part the plane shows; any other element is its 3D wireframe geometry (made canonical).
    if (element && !_updated && element->type3D == 11) {
        KyrMathPoint2D pick;
        const auto* selection = dynamic_cast<const KyrAnnSelection*>(&_annotable);
        const bool picked = selection && SUCCEEDED(selection->GetPoint(pick));
        int second = 0;
        if (selection) selection->GetSecondInfo(second);
        KyrAnnAssociativity record;
        _annotable.GetAssociativity(record);
        // A torus face asked for its equator (second information 1, or a parent's record naming one in word 4).
        const bool parentEquator = !selection && record.GetInt(4) >= 1 && record.GetInt(4) <= 3;
        if (element->surfaceType == 5 && element->type3D == 11 && (second == 1 || parentEquator)) {
            // A selection starts from 0, a parent from the number in its record; the value held
            // after the call is what goes into word 4.
            int word = selection ? 0 : record.GetInt(4);
            seen = element->Equator(_plane, picked ? &pick : nullptr, word);
            associativity.SetInt(4, word);
        } else {
            seen = element->Seen(_plane, picked ? &pick : nullptr);
        }
    }
    geometry = seen;
    associativity.SetInt(6, cellIndex);
    associativity.SetReal(1, _configuration.GetVersion());
    cell = _annotable.GetElement();
    return S_OK;
}

HRESULT KyrAnnOperator3D2D::Project(const KyrAnn3DGeometry& geometry, KyrAnn2DGeometry& projected) const {
    return geometry.ProjectOnPlane(_plane, projected);
}

HRESULT KyrAnnOperator3D2D::UpdateGeom3D(const KyrAnn3DGeometry& geometry) {
    // Tested before the assignment, so a refused geometry leaves an earlier replacement in force.
    if (geometry.GetGeometryType() == 0) return E_FAIL;
    _updated = geometry;
    return S_OK;
}
