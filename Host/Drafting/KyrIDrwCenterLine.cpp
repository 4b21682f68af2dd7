/*
 * Implements the centre line interface, with a default that refuses and leaves the caller's list
 * untouched.
 */
#include "KyrIDrwCenterLine.h"

const KyrIID IID_KyrIDrwCenterLine = {0x7e05a9d3, 0x2c6b, 0x4813, {0xb9, 0x47, 0xf1, 0x3a, 0x86, 0x5d, 0x20, 0xe7}};
KyrImplementInterface(KyrIDrwCenterLine, IID_KyrIDrwCenterLine);

HRESULT KyrIDrwCenterLine::GetReferences(KyrListValKyrBaseUnknown_var&) {
    return E_NOTIMPL;
}
