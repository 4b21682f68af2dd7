/*
 * Answers the text-property queries of DrwGDT annotations: one frame type, no frame name, and
 * anchor answers from helpers shared with the other text properties.
 */
#include "KyrDrwAnnCompTextProperties.h"
#include "KyrExtensionClass.h"
#include "KyrLgcAnnAnnotation.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwGDTTextProperties");

KyrImplementExtension(KyrDrwGDTTextProperties, CacheExtension, KyrDrwAnnCompTextProperties, "DrwGDT");

HRESULT KyrDrwGDTTextProperties::GetSupportedFrameTypes(int& count, int** types) {
    return FixedList(count, types, {1}, E_INVALIDARG, false);
}

HRESULT KyrDrwGDTTextProperties::GetFrameType(int& type) {
    // This is the sole entry of the list in GetSupportedFrameTypes, so the two must change
    // together.
    type = 1;
    return KYR_TEXTPROPERTY_FIXED;
}

HRESULT KyrDrwGDTTextProperties::GetFrameName(KyrUnicodeString&) {
    return E_NOTIMPL;
}

HRESULT KyrDrwGDTTextProperties::GetAnchorPoint(int& anchor) {
    return AnchorPoint(anchor, true);
}

HRESULT KyrDrwGDTTextProperties::SetAnchorPoint(int) {
    // The refusal is reported and E_FAIL still returned, so the caller learns that no anchor was
    // set.
    KyrLgcRefuse("SetAnchorPoint on DrwGDT is not supported anymore");
    return E_FAIL;
}

HRESULT KyrDrwGDTTextProperties::GetSupportedAnchorTypes(int& count, int** types) {
    return SupportedAnchorTypes(count, types);
}
