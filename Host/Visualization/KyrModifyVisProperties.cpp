/*
 * Implements the class declaration of KyrModifyVisProperties, with KyrNotification as its base.
 */
#include "KyrModifyVisProperties.h"

KyrImplementClass(KyrModifyVisProperties, Implementation, KyrNotification, KyrNull);
