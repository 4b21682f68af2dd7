#include "KyrIDrwTextProperties.h"

const KyrIID IID_KyrIDrwTextProperties = {0xc8af5469, 0xd137, 0x48c1, {0x81, 0xdf, 0xcc, 0x4b, 0xc5, 0xd1, 0x68, 0x7a}};
KyrImplementInterface(KyrIDrwTextProperties, IID_KyrIDrwTextProperties);

HRESULT KyrIDrwTextProperties::GetUnitDisplayMode(int& mode) {
    mode = 0;
    return E_NOTIMPL;
}
