#include "KyrAnnParent.h"

#include "KyrAnnGeomPrivateToolBox.h"

KyrAnnParent::KyrAnnParent(KyrIAnnAnnotableElt* element, KyrIAnn2DPresentationContext* view,
                           const KyrAnnConfiguration& configuration)
    : _view(view), _configuration(configuration) {
    _element = element;
}

KyrAnnParent::KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, KyrBaseUnknown* element)
    : _view(view), _configuration(KyrAnnConfiguration::GetCurrentAnnVersion(), 0, 1.0, 0) {
    _element = element;
}

KyrAnnParent::KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, const KyrListValKyrBaseUnknown_var& cells,
                           const KyrAnnAssociativity& associativity, const KyrAnnConfiguration& configuration)
    : _view(view), _configuration(configuration) {
    if (cells.Size() > 0) _element = cells[1];
    _associativity = associativity;
}

KyrMathPlane KyrAnnParent::GetViewPlane() const {
    KyrMathPlane plane;
    KyrAnnGeomPrivateToolBox::GetMathPlane(_view, plane);
    return plane;
}
