/*
 * Answers the type name "DrwAnnBroken" for a break; a specific value request succeeds but leaves
 * its output untouched.
 */
#include "KyrEDrwAnnBrokenInstance.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwAnnBrokenInstance, DataExtension, KyrBaseUnknown, "DrwAnnBroken");

HRESULT KyrEDrwAnnBrokenInstance::GetSpecificTypeName(KyrString& typeName) {
    typeName = "DrwAnnBroken";
    return S_OK;
}

HRESULT KyrEDrwAnnBrokenInstance::DoGetSpecificValue(const KyrString&, KyrBaseUnknown_var&) {
    return S_OK;
}
