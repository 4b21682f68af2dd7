/*
 * Ties one cache extension to the AnnViewText type.
 */
#include "KyrEAnnViewTextDrwElement.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEAnnViewTextDrwElement, CacheExtension, KyrBaseUnknown, "AnnViewText");
