#include "KyrITlvExportContext.h"

const KyrIID IID_KyrITlvExportContext = {0x7c41e2a1, 0x3b19, 0x4d62, {0x8e, 0x05, 0x2a, 0x6f, 0x91, 0xd4, 0x0b, 0x74}};
KyrImplementInterface(KyrITlvExportContext, IID_KyrITlvExportContext);

HRESULT KyrTlvExportContext::GetExportStatus(KyrBaseUnknown* object, int& status) {
    KyrBaseUnknown* key = object ? object->GetImpl() : nullptr;
    ++_calls;
    ++_callsPer[key];
    if (_failAll || _failing.count(key)) return E_FAIL;
    auto found = _statuses.find(key);
    if (found != _statuses.end()) status = found->second;
    return S_OK;
}

void* KyrTlvExportContext::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrITlvExportContext) return static_cast<KyrITlvExportContext*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}
