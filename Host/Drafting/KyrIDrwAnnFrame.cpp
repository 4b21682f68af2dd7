/*
 * Defines the frame's interface ID and the defaults for frames that give no name or type.
 */
#include "KyrIDrwAnnFrame.h"

const KyrIID IID_KyrIDrwAnnFrame = {0x84dbe50d, 0x2d7b, 0x44fd, {0xb8, 0x70, 0x7e, 0x47, 0x10, 0xc0, 0xed, 0xe2}};
KyrImplementInterface(KyrIDrwAnnFrame, IID_KyrIDrwAnnFrame);

HRESULT KyrIDrwAnnFrame::GetName(KyrUnicodeString&) {
    return E_NOTIMPL;
}

int KyrIDrwAnnFrame::GetType() {
    return 0;
}
