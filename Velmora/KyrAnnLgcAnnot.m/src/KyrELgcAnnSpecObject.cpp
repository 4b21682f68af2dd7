#include "KyrELgcAnnEditing.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrELgcAnnSpecObject, DataExtension, KyrSpecObjectExt, "DrwSimpleText", "DrwGDT");

HRESULT KyrELgcAnnSpecObject::Build() {
    return S_OK;
}
