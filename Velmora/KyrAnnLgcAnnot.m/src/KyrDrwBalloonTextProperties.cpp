/*
 * Answers the text properties that are the same for each balloon, such as its circular frame, with
 * fixed values instead of reading them from the annotation.
 */
#include "KyrDrwAnnCompTextProperties.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrDrwBalloonTextProperties, CacheExtension, KyrDrwSimpleTextProperties, "DrwBalloon");

HRESULT KyrDrwBalloonTextProperties::GetJustification(int& justification) {
    return Fixed(KyrDrwSimpleTextProperties::GetJustification(justification));
}

HRESULT KyrDrwBalloonTextProperties::GetSupportedFrameTypes(int& count, int** types) {
    // Only a null types is refused here; SupportedAnchorTypes also refuses a pointer already held.
    return FixedList(count, types, {3}, E_INVALIDARG, false);
}

HRESULT KyrDrwBalloonTextProperties::GetFrameType(int& type) {
    type = 3;
    return KYR_TEXTPROPERTY_FIXED;
}

HRESULT KyrDrwBalloonTextProperties::GetFrameName(KyrUnicodeString& name) {
    name = KyrUnicodeString("Variable_Circle");
    return KYR_TEXTPROPERTY_FIXED;
}

HRESULT KyrDrwBalloonTextProperties::GetSupportedAnchorTypes(int& count, int** types) {
    return SupportedAnchorTypes(count, types);
}
