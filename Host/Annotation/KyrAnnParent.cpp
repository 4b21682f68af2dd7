#include "KyrAnnParent.h"

#include "KyrDrwConnector.h"
#include "KyrDrwView.h"

namespace {
// The host connector behind the element, which keeps the geometry it was given.
KyrDrwConnector* ConnectorOf(KyrIAnnAnnotableElt* element) {
    return element ? dynamic_cast<KyrDrwConnector*>(element->GetImpl()) : nullptr;
}
}  // namespace

KyrAnnParent::KyrAnnParent(KyrIAnnAnnotableElt* element, KyrIAnn2DPresentationContext* view,
                           const KyrAnnConfiguration& configuration)
    : _element(element), _view(view), _configuration(configuration) {}

KyrMathPlane KyrAnnParent::GetViewPlane() const {
    auto* view = _view ? dynamic_cast<KyrDrwView*>(_view->GetImpl()) : nullptr;
    return view ? view->GetViewPlane() : KyrMathPlane();
}

HRESULT KyrAnnParent::Get2DGeometry(KyrAnn2DGeometry& geometry, int) const {
    KyrDrwConnector* connector = ConnectorOf(_element.get());
    if (!connector || connector->Get2DGeometry().GetGeometryType() == 0) return E_FAIL;
    geometry = connector->Get2DGeometry();
    return S_OK;
}

HRESULT KyrAnnParent::Get3DGeometry(KyrAnn3DGeometry& geometry) const {
    KyrDrwConnector* connector = ConnectorOf(_element.get());
    if (!connector || connector->Get3DGeometry().GetGeometryType() == 0) return E_FAIL;
    geometry = connector->Get3DGeometry();
    return S_OK;
}
