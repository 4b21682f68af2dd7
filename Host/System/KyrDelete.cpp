/*
 * Defines the class data of both deletion notifications, each with its base.
 */
#include "KyrDelete.h"

KyrImplementClass(KyrDelete, Implementation, KyrModelEntityNotification, KyrNull);
KyrImplementClass(KyrDeleteNotification, Implementation, KyrNotification, KyrNull);
