/*
 * Registers the local-reference adjustment class for internal links on DrwParmIntLink.
 */
#include "KyrEDrwParmLinkForLocalRef.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwParmIntLinkForLocalRef, CacheExtension, KyrBaseUnknown, "DrwParmIntLink");
