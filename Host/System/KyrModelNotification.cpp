/*
 * Ties both notification classes to their base classes through the meta classes receivers test.
 */
#include "KyrModelNotification.h"

KyrImplementClass(KyrModelNotification, Implementation, KyrNotification, KyrNull);
KyrImplementClass(KyrModelEntityNotification, Implementation, KyrModelNotification, KyrNull);
