/*
 * Registers KyrEDrwTextDrwElement as a cache extension of the type DrwText.
 */
#include "KyrEDrwTextDrwElement.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwTextDrwElement, CacheExtension, KyrBaseUnknown, "DrwText");
