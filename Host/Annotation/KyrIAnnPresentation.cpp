#include "KyrIAnnPresentation.h"

const KyrIID IID_KyrIAnnPresentation = {0xe3d1ace4, 0x00c0, 0x4587, {0xaf, 0x45, 0xc2, 0x9a, 0xfd, 0x8a, 0x53, 0xf0}};
KyrImplementInterface(KyrIAnnPresentation, IID_KyrIAnnPresentation);

KyrString KyrIAnnPresentation::GetAnnType() {
    return KyrString();
}

KyrUnicodeString KyrIAnnPresentation::GetExternalName() {
    return KyrUnicodeString();
}

HRESULT KyrIAnnPresentation::SetExternalName(const KyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrIAnnPresentation::GetAnnotationSet(KyrBaseUnknown_var& set) {
    set = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrIAnnPresentation::GetStandard(KyrIDrwStandard_var& standard) {
    standard = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrIAnnPresentation::GetDefinition(KyrIAnnAnnotation_var& definition) {
    definition = nullptr;
    return E_NOTIMPL;
}
