/*
 * Defines the class data of KyrCreate, with KyrNotification as its base.
 */
#include "KyrCreate.h"

KyrImplementClass(KyrCreate, Implementation, KyrNotification, KyrNull);
