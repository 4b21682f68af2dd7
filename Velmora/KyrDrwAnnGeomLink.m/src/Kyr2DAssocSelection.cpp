#include "Kyr2DAssocSelection.h"

KyrImplementClass(Kyr2DAssocSelection, Implementation, KyrBaseUnknown, KyrNull);

void* Kyr2DAssocSelection::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrI2DAssocSelection) return static_cast<KyrI2DAssocSelection*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT Kyr2DAssocSelection::GetElement(KyrBaseUnknown_var& element) {
    element = _element;
    return _element ? S_OK : E_FAIL;
}

HRESULT Kyr2DAssocSelection::GetContext(KyrBaseUnknown_var& context) {
    context = _context;
    return _context ? S_OK : E_FAIL;
}
