/*
 * Gives roughness symbols the text properties of a simple text, with the result code passed
 * through Fixed. Frame lists, frame names and text box display are answered here without the base.
 */
#include "KyrDrwAnnCompTextProperties.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrDrwRoughTextProperties, CacheExtension, KyrDrwSimpleTextProperties, "DrwRough");

HRESULT KyrDrwRoughTextProperties::GetUnderline(KyrBoolean& underline) {
    // The base call writes the flag and Fixed receives only its result code, so the value stays
    // the one the base computed.
    return Fixed(KyrDrwSimpleTextProperties::GetUnderline(underline));
}

HRESULT KyrDrwRoughTextProperties::GetStrikeThru(KyrBoolean& strikeThru) {
    return Fixed(KyrDrwSimpleTextProperties::GetStrikeThru(strikeThru));
}

HRESULT KyrDrwRoughTextProperties::GetOverline(KyrBoolean& overline) {
    return Fixed(KyrDrwSimpleTextProperties::GetOverline(overline));
}

HRESULT KyrDrwRoughTextProperties::GetJustification(int& justification) {
    return Fixed(KyrDrwSimpleTextProperties::GetJustification(justification));
}

// No frame type to choose: count 0 and no array.
HRESULT KyrDrwRoughTextProperties::GetSupportedFrameTypes(int& count, int** types) {
    // Tested before the first write: on a null array pointer, count keeps the caller's value.
    if (!types) return E_INVALIDARG;
    *types = nullptr;
    count = 0;
    return KYR_TEXTPROPERTY_FIXED;
}

HRESULT KyrDrwRoughTextProperties::GetFrameType(int& type) {
    return Fixed(KyrDrwSimpleTextProperties::GetFrameType(type));
}

HRESULT KyrDrwRoughTextProperties::GetFrameName(KyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrDrwRoughTextProperties::GetTextBoxDisplay(KyrDftTextBoxDisplay&) {
    // The display argument is left unwritten, so callers must test the result before using it.
    return E_FAIL;
}

HRESULT KyrDrwRoughTextProperties::GetSupportedAnchorTypes(int& count, int** types) {
    return SupportedAnchorTypes(count, types);
}
