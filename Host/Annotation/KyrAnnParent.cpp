#include "KyrAnnParent.h"

KyrAnnParent::KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, KyrBaseUnknown* element) : _view(view) {
    _element = element;
}

KyrAnnParent::KyrAnnParent(const KyrIAnn2DPresentationContext_var& view, const KyrListValKyrBaseUnknown_var& cells,
                           const KyrAnnAssociativity&, const KyrAnnConfiguration&)
    : _view(view) {
    if (cells.Size() > 0) _element = cells[1];
}
