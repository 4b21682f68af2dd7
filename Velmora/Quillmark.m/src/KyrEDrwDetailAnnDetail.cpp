/*
 * Registers the KyrEDrwDetailAnnDetail extension on the DrwDetail component type.
 */
#include "KyrEDrwDetailAnnDitto.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwDetailAnnDetail, CacheExtension, KyrBaseUnknown, "DrwDetail");
