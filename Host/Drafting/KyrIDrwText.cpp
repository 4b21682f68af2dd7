/*
 * Gives KyrIDrwText its identifier, its startup name and fallback bodies for the operations an
 * implementation may leave out.
 */
#include "KyrIDrwText.h"

const KyrIID IID_KyrIDrwText = {0x955740d7, 0xd482, 0x46a0, {0x81, 0xcd, 0xc5, 0x42, 0x08, 0xd0, 0x03, 0xdd}};
KyrImplementInterface(KyrIDrwText, IID_KyrIDrwText);
// The extern declaration in the header gives this const pointer external linkage; without it the
// name would be local to this file.
const char* const DfDrwText = "DfDrwText";

HRESULT KyrIDrwText::Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) {
    // Cleared before failing, so a reused handle does not keep an earlier context.
    context = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrIDrwText::SetStringAt(const KyrUnicodeString&, int, int) {
    return E_NOTIMPL;
}
HRESULT KyrIDrwText::Build() {
    // Succeeds, unlike the other status-returning defaults, so callers cannot tell an omitted
    // build from a done one.
    return S_OK;
}
KyrUnicodeString KyrIDrwText::GetString(int, int) {
    return KyrUnicodeString();
}
