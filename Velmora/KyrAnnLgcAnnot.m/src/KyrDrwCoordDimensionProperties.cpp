/*
 * Adapts the simple text properties to coordinate dimensions: justification and frame values come
 * from the base class with their status passed through Fixed, while unit display and scale mode
 * depend on what the object stores.
 */
#include "KyrDrwAnnCompTextProperties.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimFormat.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwCoordDimensionProperties");

KyrImplementExtension(KyrDrwCoordDimensionProperties, CacheExtension, KyrDrwSimpleTextProperties,
                      "DrwCoordDimension");

HRESULT KyrDrwCoordDimensionProperties::GetJustification(int& justification) {
    return Fixed(KyrDrwSimpleTextProperties::GetJustification(justification));
}

HRESULT KyrDrwCoordDimensionProperties::GetFrameType(int& type) {
    return Fixed(KyrDrwSimpleTextProperties::GetFrameType(type));
}

HRESULT KyrDrwCoordDimensionProperties::GetFrameName(KyrUnicodeString& name) {
    return Fixed(KyrDrwSimpleTextProperties::GetFrameName(name));
}

// A stored format decides the unit display, which is not read here: E_NOTIMPL with 1. Without one, the stored
// "Suffix" flag, 1 when there is none.
HRESULT KyrDrwCoordDimensionProperties::GetUnitDisplayMode(int& mode) {
    // This preset also stands on the error returns; only a stored "Suffix" replaces it.
    mode = 1;
    KyrIDrwDimFormat_var format(GetImpl());
    if (!KyrCheckPointer(format.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrUnicodeString name;
    // Only S_OK counts as a stored format; any other status goes on to the flag.
    if (format->GetFormatName(name) == S_OK) return E_NOTIMPL;
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey_var suffix = KyrAdopt(access->GetAttrKey("Suffix"));
    if (suffix) mode = access->GetOctet(suffix) & 0xFF;
    return S_OK;
}

HRESULT KyrDrwCoordDimensionProperties::GetScaleMode(int& mode) {
    // Without a stored mode this gives S_FALSE and 0, which a SUCCEEDED test accepts.
    return StoredScaleMode(mode);
}
