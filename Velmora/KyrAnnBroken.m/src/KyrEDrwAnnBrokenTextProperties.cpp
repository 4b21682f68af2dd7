/*
 * Attaches the inherited text properties to breaks, adding no behaviour.
 */
#include "KyrEDrwAnnBrokenTextProperties.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwAnnBrokenTextProperties, CacheExtension, KyrDrwExtITextProperties, "DrwAnnBroken");
