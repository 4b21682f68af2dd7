/*
 * Implements the axis line interface and its two default operations, which only refuse.
 */
#include "KyrIDrwAxisLine.h"

const KyrIID IID_KyrIDrwAxisLine = {0x3b81c5e2, 0x94d7, 0x4f0a, {0xa6, 0x1c, 0x52, 0xe8, 0x0d, 0x7b, 0x39, 0xc4}};
KyrImplementInterface(KyrIDrwAxisLine, IID_KyrIDrwAxisLine);

// Does not empty the list, so earlier entries survive a refusal.
HRESULT KyrIDrwAxisLine::GetReferences(KyrListValKyrBaseUnknown_var&) {
    return E_NOTIMPL;
}

HRESULT KyrIDrwAxisLine::Get2DLines(KyrRawCollPV&, KyrRawColldouble&, KyrRawColldouble&) {
    return E_NOTIMPL;
}
