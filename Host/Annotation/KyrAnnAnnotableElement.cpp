/*
 * Answers the annotable-element interface from geometries, a placement and a side given
 * beforehand; the flags _placed and _sided decide whether the last two are answered, so a side set
 * to 0 still counts as given.
 */
#include "KyrAnnAnnotableElement.h"

KyrImplementClass(KyrAnnAnnotableElement, Implementation, KyrBaseUnknown, KyrNull);

void* KyrAnnAnnotableElement::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIAnnAnnotableElt) return static_cast<KyrIAnnAnnotableElt*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrAnnAnnotableElement::GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var& geometries) {
    // Appends without emptying the list, so entries the caller already had stay in front.
    for (auto& geometry : _geometries) geometries.Append(geometry);
    return S_OK;
}

HRESULT KyrAnnAnnotableElement::GetTransformation(KyrMathTransformation& transformation) {
    if (!_placed) return E_FAIL;
    transformation = _transformation;
    return S_OK;
}

HRESULT KyrAnnAnnotableElement::GetAnnotatedSide(KyrAnnAnnotableSide& side) {
    if (!_sided) return E_FAIL;
    side.side = _side;
    return S_OK;
}
