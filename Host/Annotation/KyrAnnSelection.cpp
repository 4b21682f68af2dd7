/*
 * Holds what was selected in a view or on a plane, with its optional pick, and hands out the parts
 * on request. The other constructors delegate to the first and then add their descriptors or
 * plane. Optional parts such as the body or the connector are copied out, with E_FAIL when they
 * are null.
 */
#include "KyrAnnSelection.h"

#include <cstring>

#include "KyrAnn3DElement.h"
#include "KyrAnnApplicativeConnectorStandIn.h"
#include "KyrAnnGeomPrivateToolBox.h"

KyrAnnSelection::KyrAnnSelection(KyrIAnn2DPresentationContext* view, KyrBaseUnknown* element,
                                 const KyrMathPoint2D* pick, int info)
    : _view(view), _picked(pick != nullptr), _info(info) {
    if (pick) _pick = *pick;
    _element = element;
}

KyrAnnSelection::KyrAnnSelection(PLMIOmbVirtualObjectDescriptor* context, PLMIOmbVirtualObjectDescriptor* target,
                                 const KyrMathPoint2D* pick, int info, const KyrAnnConfiguration&)
    : KyrAnnSelection(nullptr, nullptr, pick, info) {
    _context = context;
    _target = target;
    // The view comes from the leaf of the context descriptor. It stays null when there is no
    // context or its leaf does not answer the view interface.
    void* raw = nullptr;
    if (context && SUCCEEDED(context->GetLeafObject(IID_KyrIAnn2DPresentationContext, &raw)) && raw)
        _view = KyrAdopt(static_cast<KyrIAnn2DPresentationContext*>(raw));
}

KyrAnnSelection::KyrAnnSelection(const KyrMathPlane& plane, KyrBaseUnknown* element, const KyrMathPoint2D* pick,
                                 int info)
    : KyrAnnSelection(nullptr, element, pick, info) {
    _plane = plane;
    // Makes GetSeeingPlane answer the given plane; this constructor has no view to take one from.
    _onPlane = true;
}

HRESULT KyrAnnSelection::FormatForSection(unsigned char forSection, KyrAnnAssociativity& record,
                                          KyrBaseUnknown_var& section, int& index) const {
    // S_OK is also the answer when there is nothing to give, with the outputs untouched, so the
    // caller must set them beforehand and look at section afterwards.
    if (!forSection || !_section) return S_OK;
    section = _section;
    index = _sectionIndex;
    record = _sectionRecord;
    return S_OK;
}

void KyrAnnSelection::SetSection(KyrBaseUnknown* section, int index, const KyrAnnAssociativity& record) {
    _section = section;
    _sectionIndex = index;
    _sectionRecord = record;
}

HRESULT KyrAnnSelection::GetTarget(PLMIOmbVirtualObjectDescriptor_var& target) const {
    target = _target;
    return target ? S_OK : E_FAIL;
}

HRESULT KyrAnnSelection::GetDrwConnector(KyrIDrwConnector_var& connector) const {
    connector = _connector;
    return connector ? S_OK : E_FAIL;
}

HRESULT KyrAnnSelection::GetBody(KyrBaseUnknown_var& body) const {
    body = _body;
    return body ? S_OK : E_FAIL;
}

HRESULT KyrAnnSelection::GetLinkTo3D(KyrBaseUnknown_var& link) const {
    link = _linkTo3D;
    return link ? S_OK : E_FAIL;
}

HRESULT KyrAnnSelection::GetListDittoLgc(KyrListValKyrBaseUnknown_var& dittos) const {
    dittos = _dittos;
    return S_OK;
}

HRESULT KyrAnnSelection::GetCellIndex(int& index) const {
    const KyrAnn3DElement* element = KyrAnn3DElement::Find(DataElement());
    // An index set explicitly comes first, then that of the 3D element, then 1.
    index = _cellIndexSet ? _cellIndex : element ? element->cellIndex : 1;
    return S_OK;
}

HRESULT KyrAnnSelection::GetDrawItem(KyrBaseUnknown_var& item) const {
    KyrAnnType type{};
    // An item set explicitly wins. Otherwise the element itself serves, but only when its type
    // reads as 0.
    if (_drawItem)
        item = _drawItem;
    else if (_element && SUCCEEDED(GetType(type, 1)) && type == 0)
        item = _element;
    else
        item = nullptr;
    return item ? S_OK : E_FAIL;
}

KyrMathPlane KyrAnnSelection::GetSeeingPlane() const {
    if (_onPlane) return _plane;
    KyrMathPlane plane;
    KyrAnnGeomPrivateToolBox::GetMathPlane(_view, plane);
    return plane;
}

int KyrAnnSelection::IsAKindOf(const char* className) const {
    // A null name skips strcmp, which must not receive one, and goes on to the base class.
    return (className && std::strcmp(className, ClassName()) == 0) || KyrAnnAnnotable::IsAKindOf(className);
}

HRESULT KyrAnnSelection::GetAnnApplicativeConnectorBase(KyrBaseUnknown_var& connector) const {
    // Made at the first request and kept, so later calls answer the same object. Without
    // _makesApplicative nothing is created, and a missing connector gives E_FAIL.
    if (!_applicative && _makesApplicative)
        _applicative = KyrAdopt(static_cast<KyrIAnnApplicativeConnector*>(
            new KyrAnnApplicativeConnectorStandIn(_element.get())));
    connector = _applicative;
    return connector ? S_OK : E_FAIL;
}
