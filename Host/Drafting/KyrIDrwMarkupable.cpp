#include "KyrIDrwMarkupable.h"

const KyrIID IID_KyrIDrwMarkupable = {0x2d7d8132, 0xbbf5, 0x4ecb, {0xbc, 0x11, 0x16, 0x98, 0x93, 0x04, 0x92, 0xfd}};
KyrImplementInterface(KyrIDrwMarkupable, IID_KyrIDrwMarkupable);

HRESULT KyrIDrwMarkupable::GetCharacteristicPoints(int, KyrListValKyrMathPoint2D&) {
    return E_NOTIMPL;
}
