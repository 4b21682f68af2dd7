/*
 * Builds an annotation parent from an element or a list of cells and answers its 2D and 3D
 * geometry. The constructors fill the element, cell count and record. Compute2DDataFor3DParent
 * then stores the geometry seen in the view plane together with its projection, and the getters
 * prefer these to the base class's answer. Until it has been called, they fall back on
 * KyrAnnAnnotable.
 */
#include "KyrAnnParent.h"

#include "KyrAnnGeomToolBox.h"

#include "KyrAnn3DElement.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrEdge.h"
#include "KyrIDrwConnector.h"

KyrAnnParent::KyrAnnParent(KyrIAnnAnnotableElt* element, KyrIAnn2DPresentationContext* view,
                           const KyrAnnConfiguration& configuration)
    : _view(view), _configuration(configuration) {
    _element = element;
    _cellCount = element ? 1 : 0;
    // A connector tells how the annotation hangs on its geometry.
    KyrAnnAssociativity record;
    // A connector ends the construction here with a cell count of 1; if its record cannot be read,
    // the default record stays.
    if (KyrIDrwConnector_var connector(element); connector) {
        if (SUCCEEDED(connector->GetAssociativity(record))) _associativity = record;
        return;
    }
    // Any other element without geometry of its own gives its annotated cells: the parent reads its geometry from
    // the first of them (as the topology gives it, KyrAnn3DElement::OfCell), and the element's side goes into the
    // record.
    KyrAnn2DGeometry own2D;
    KyrAnn3DGeometry own3D;
    if (!element || KyrAnn3DElement::Find(element) || ScriptedGeometry(element, own2D, own3D)) return;
    KyrListValKyrBaseUnknown_var cells;
    if (FAILED(element->GetAnnotatedGeometries(cells)) || cells.Size() == 0) return;
    _cellCount = cells.Size();
    KyrAnn3DElement::OfCell(cells[1].get());
    // Only the data element is set to the cell; _element still holds the element given.
    // Compute2DDataFor3DParent looks up the former, GetBoundedFaces the latter.
    SetDataElement(cells[1].get());
    KyrAnnAnnotableSide side;
    if (SUCCEEDED(element->GetAnnotatedSide(side))) _associativity.SetInt(5, side.side);
}

KyrAnnParent::KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, KyrBaseUnknown* element)
    : _view(view), _configuration(KyrAnnConfiguration::GetCurrentAnnVersion(), 0, 1.0, 0) {
    _element = element;
    _cellCount = element ? 1 : 0;
}

KyrAnnParent::KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, const KyrListValKyrBaseUnknown_var& cells,
                           const KyrAnnAssociativity& associativity, const KyrAnnConfiguration& configuration)
    : _view(view), _configuration(configuration) {
    // The first cell stands for the parent, while the count covers the whole list. An empty list
    // leaves no element and a count of 0.
    if (cells.Size() > 0) _element = cells[1];
    _cellCount = cells.Size();
    _associativity = associativity;
}

KyrGeoFactory* KyrAnnParent::GetGeoFactory(int) const {
    KyrGeoFactory* factory = nullptr;
    KyrAnnGeomToolBox::GetGkxOrLgcContFromFeature(_view.get(), factory);
    return factory;
}

KyrMathPlane KyrAnnParent::GetViewPlane() const {
    KyrMathPlane plane;
    KyrAnnGeomPrivateToolBox::GetMathPlane(_view, plane);
    return plane;
}

HRESULT KyrAnnParent::Compute2DDataFor3DParent() {
    KyrAnnType type{};
    // An element whose type cannot be read is also answered with S_OK, so success does not prove
    // that anything was computed.
    if (FAILED(GetType(type, 1)) || type != 1) return S_OK;
    const KyrMathPlane plane = GetViewPlane();
    // Without a 3D element the base class is called by name, because this class's own override
    // could answer the geometry stored by an earlier call.
    KyrAnn3DGeometry seen;
    const KyrAnn3DElement* element = KyrAnn3DElement::Find(DataElement());
    int equator = _associativity.GetInt(4);
    // A torus face whose record names an equator (word 4, 1 to 3) is seen by it.
    if (element && element->type3D == 11 && element->surfaceType == 5 && equator >= 1 && equator <= 3)
        seen = element->Equator(plane, nullptr, equator);
    else if (element)
        seen = element->Seen(plane, nullptr);
    else if (FAILED(KyrAnnAnnotable::Get3DWFGeometry(seen)))
        return E_FAIL;
    KyrAnn2DGeometry projected;
    if (FAILED(seen.ProjectOnPlane(plane, projected))) return E_FAIL;
    // Both results are stored only after the projection succeeded, so they always belong together
    // and a failed call keeps the earlier pair.
    _computed3D = seen;
    _computed2D = projected;
    return S_OK;
}

HRESULT KyrAnnParent::Get2DGeometry(KyrAnn2DGeometry& geometry, int flag) const {
    // S_FALSE means that the true-dimension plane does not apply; any other result, a failure
    // included, is final.
    const HRESULT projected = InTrueDimPlane(geometry, flag);
    if (projected != S_FALSE) return projected;
    if (_computed2D) {
        geometry = *_computed2D;
        return S_OK;
    }
    return KyrAnnAnnotable::Get2DGeometry(geometry, flag);
}

HRESULT KyrAnnParent::Get3DWFGeometry(KyrAnn3DGeometry& geometry) const {
    if (Canonized(geometry)) return S_OK;
    if (!_computed3D) return KyrAnnAnnotable::Get3DWFGeometry(geometry);
    geometry = *_computed3D;
    return S_OK;
}

HRESULT KyrAnnParent::GetBoundedFaces(KyrListValKyrBaseUnknown_var& faces) const {
    faces = KyrListValKyrBaseUnknown_var();
    // Given faces win even when the list is empty: that answers E_FAIL without asking the edge.
    if (_boundedFaces) {
        faces = *_boundedFaces;
        return faces.Size() > 0 ? S_OK : E_FAIL;
    }
    KyrEdge_var edge(_element.get());
    if (!edge || !_body) return E_FAIL;
    return edge->GetBoundedCells(_body.get(), faces);
}
