#include "KyrIAnnAnnotableElt.h"

const KyrIID IID_KyrIAnnAnnotableElt = {0x7e001a31, 0xa5a9, 0x4175, {0xb7, 0x9b, 0x8f, 0x7e, 0x8e, 0xb3, 0x24, 0x2a}};
KyrImplementInterface(KyrIAnnAnnotableElt, IID_KyrIAnnAnnotableElt);

HRESULT KyrIAnnAnnotableElt::GetAnnotatedGeometries(KyrListValKyrBaseUnknown_var&) { return E_NOTIMPL; }
HRESULT KyrIAnnAnnotableElt::GetAnnotatedObject(KyrBaseUnknown_var& object) {
    object = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrIAnnAnnotableElt::GetAnnotatedSide(KyrAnnAnnotableSide&) { return E_NOTIMPL; }
HRESULT KyrIAnnAnnotableElt::GetTransformation(KyrMathTransformation&) { return E_NOTIMPL; }
HRESULT KyrIAnnAnnotableElt::GetAnnotatedFeature(KyrISpecObject_var& feature, int&) {
    feature = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrIAnnAnnotableElt::GetAnnotatedBody(KyrBody_var& body) {
    body = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrIAnnAnnotableElt::GetAnnotatedLinkableObject(KyrIDftLinkableObject_var& object) {
    object = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrIAnnAnnotableElt::GetAnnotatedData(KyrBaseUnknown_var& data) {
    data = nullptr;
    return E_NOTIMPL;
}
