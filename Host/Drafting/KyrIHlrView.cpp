#include "KyrIHlrView.h"

const KyrIID IID_KyrIHlrView = {0xc02a77e9, 0x3f62, 0x4e1a, {0x21, 0x2f, 0xdd, 0x1b, 0x57, 0x19, 0xee, 0xea}};
KyrImplementInterface(KyrIHlrView, IID_KyrIHlrView);

HRESULT KyrIHlrView::GetGeneratedItems(const KyrListValKyrBaseUnknown_var&, KyrBaseUnknown*,
                                       KyrListValKyrIDrawItem_var&) {
    return E_NOTIMPL;
}
