/*
 * Decides which geometry type has graphic properties; the type is only read, although passed by
 * reference.
 */
#include "KyrAnnBrokenExtIVisProperties.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrAnnBrokenExtIVisProperties, DataExtension, KyrExtIVisProperties, "DrwAnnBroken");

HRESULT KyrAnnBrokenExtIVisProperties::IsGeomTypeDefined(int& type) {
    return type == 0 ? S_OK : E_FAIL;
}
