/*
 * Answers annotation queries on a datum from its result body and its short properties. The cells
 * offered are those of the "Dimension" that ComputeReferencedGeometry records with each new body,
 * so the two must agree on that property's name and encoding. No annotated object, feature or
 * linkable object is supplied.
 */
#include "KyrEAnnReferencedGeometryDatumAnnotableElt.h"

#include "KyrIMmiUseGeometricalElement.h"
#include "KyrIProperty.h"

KyrImplementClass(KyrEAnnReferencedGeometryDatumAnnotableElt, DataExtension, KyrBaseUnknown, AnnReferencedGeometryDatum);

namespace {
// The short property of the datum; absent when the datum has none (or no properties).
bool ReadShort(KyrBaseUnknown* datum, const char* name, unsigned short& value) {
    KyrIProperty_var properties(datum);
    value = 0;
    return properties && properties->ExistsProperty(name) && SUCCEEDED(properties->GetShortProperty(name, value));
}
}  // namespace

HRESULT KyrEAnnReferencedGeometryDatumAnnotableElt::GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var& geometries) {
    geometries = KyrListValKyrBaseUnknown_var();
    KyrIMmiUseGeometricalElement_var element(GetImpl());
    KyrBody_var body;
    // The list was emptied above, so a datum without a body answers E_FAIL with no stale cells.
    if (!element || element->GetBodyResult(body) != S_OK || !body) return E_FAIL;
    // Without a recorded dimension, every cell of the body (65535: all dimensions); −1 is kept as the property
    // holds it, as an unsigned short.
    unsigned short dimension = 0;
    if (!ReadShort(GetImpl(), "Dimension", dimension)) dimension = 65535;
    KyrListValKyrBaseUnknown_var cells;
    body->GetAllCells(cells, dimension);
    geometries.Append(cells);
    return S_OK;
}

// Having no object counts as success here, whereas the feature and linkable-object queries answer
// E_NOTIMPL.
HRESULT KyrEAnnReferencedGeometryDatumAnnotableElt::GetAnnotatedObject(KyrBaseUnknown_var& object) {
    object = nullptr;
    return S_OK;
}

HRESULT KyrEAnnReferencedGeometryDatumAnnotableElt::GetAnnotatedFeature(KyrISpecObject_var& feature, int& value) {
    feature = nullptr;
    value = 0;
    return E_NOTIMPL;
}

HRESULT KyrEAnnReferencedGeometryDatumAnnotableElt::GetAnnotatedLinkableObject(KyrIDftLinkableObject_var& object) {
    object = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrEAnnReferencedGeometryDatumAnnotableElt::GetAnnotatedSide(KyrAnnAnnotableSide& side) {
    unsigned short stored = 0;
    ReadShort(GetImpl(), "DimensionSide", stored);
    // The property counts from 1 and the side from 0: a stored 2 gives side 1. A missing or
    // out-of-range value leaves the caller's side unchanged, still with S_OK.
    if (stored >= 1 && stored <= 3) side.side = stored - 1;
    return S_OK;
}

HRESULT KyrEAnnReferencedGeometryDatumAnnotableElt::GetAnnotatedBody(KyrBody_var& body) {
    body = nullptr;
    KyrIMmiUseGeometricalElement_var element(GetImpl());
    if (!element) return E_FAIL;
    return element->GetBodyResult(body);
}
