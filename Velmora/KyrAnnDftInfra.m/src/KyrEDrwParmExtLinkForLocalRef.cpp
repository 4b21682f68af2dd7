/*
 * Registers one adjustment class on both DrwParmExtLink and DrwParmSelfLink.
 */
#include "KyrEDrwParmLinkForLocalRef.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwParmExtLinkForLocalRef, CacheExtension, KyrBaseUnknown, "DrwParmExtLink",
                      "DrwParmSelfLink");
