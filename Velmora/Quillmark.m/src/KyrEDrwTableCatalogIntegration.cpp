/*
 * Registers KyrEDrwTableCatalogIntegration as a cache extension of the type DrwTable.
 */
#include "KyrEDrwTableCatalogIntegration.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwTableCatalogIntegration, CacheExtension, KyrBaseUnknown, "DrwTable");
