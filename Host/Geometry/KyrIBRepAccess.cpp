#include "KyrIBRepAccess.h"

const KyrIID IID_KyrIBRepAccess = {0x41d7e2b0, 0x6c58, 0x49a3, {0x8f, 0x2e, 0x13, 0xb4, 0x90, 0x7d, 0xc6, 0x35}};
KyrImplementInterface(KyrIBRepAccess, IID_KyrIBRepAccess);
KyrImplementClass(KyrBRepAccessStandIn, Implementation, KyrBaseUnknown, KyrNull);

void* KyrBRepAccessStandIn::QueryOwnInterface(const KyrIID& iid) {
    // The cast selects the interface's own subobject before the type is lost in void*.
    if (iid == IID_KyrIBRepAccess) return static_cast<KyrIBRepAccess*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrBRepAccessStandIn::GetSelectingFeature(KyrBaseUnknown_var& feature) {
    feature = _feature;
    return _feature ? S_OK : E_FAIL;
}

HRESULT KyrBRepAccessStandIn::GetCells(KyrListValKyrBaseUnknown_var& cells) {
    // The list is not cleared, so a second call appends the cells again; no cells still answers
    // S_OK.
    for (const KyrBaseUnknown_var& cell : _cells) cells.Append(cell);
    return S_OK;
}

HRESULT KyrBRepAccessStandIn::GetTopoCell(KyrBaseUnknown_var& cell) {
    cell = _cells.empty() ? nullptr : _cells.front();
    return cell ? S_OK : E_FAIL;
}

HRESULT KyrBRepAccessStandIn::GetBody(KyrBaseUnknown_var& body) {
    body = _body;
    return body ? S_OK : E_FAIL;
}

KyrBodyFactory_var KyrBRepAccessStandIn::GetBodyFactory() {
    // Refusal 1 gives no factory; 2 gives one built with false, 0 one built with true.
    if (_refuse == 1) return nullptr;
    return KyrAdopt(new KyrBodyFactory(_refuse != 2));
}
