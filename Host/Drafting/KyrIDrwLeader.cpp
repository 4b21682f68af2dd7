#include "KyrIDrwLeader.h"

const KyrIID IID_KyrIDrwLeader = {0x69d08fe5, 0x1294, 0x4fc6, {0x8c, 0xe8, 0x22, 0xe5, 0x60, 0xd1, 0xa3, 0x17}};
KyrImplementInterface(KyrIDrwLeader, IID_KyrIDrwLeader);

HRESULT KyrIDrwLeader::GetLeaderOrientation(KyrIDrwAssociativeOrientation_var& orientation) {
    orientation = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrIDrwLeader::GetLeaderPosition(KyrIDrwAssociativePosition_var& position) {
    position = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrIDrwLeader::SetOwnerElement(KyrBaseUnknown*) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwLeader::GetOwnerElement(KyrBaseUnknown_var& owner) {
    owner = nullptr;
    return E_NOTIMPL;
}
