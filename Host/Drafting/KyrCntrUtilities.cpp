#include "KyrCntrUtilities.h"

HRESULT KyrCntrUtilities::GetCntrType(KyrIDrwConnector* connector, int& type) {
    type = 0;
    if (!connector) return E_INVALIDARG;
    int read = 0;
    HRESULT status = connector->GetType(read);
    if (FAILED(status)) return status;
    type = read;
    return S_OK;
}
