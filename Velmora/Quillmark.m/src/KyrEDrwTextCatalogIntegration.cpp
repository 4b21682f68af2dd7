/*
 * Registers KyrEDrwTextCatalogIntegration as a cache extension of the type DrwText.
 */
#include "KyrEDrwTextCatalogIntegration.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwTextCatalogIntegration, CacheExtension, KyrBaseUnknown, "DrwText");
