/*
 * Implements the class declaration of KyrModifyShowAttribut, with KyrNotification as its base.
 */
#include "KyrModifyShowAttribut.h"

KyrImplementClass(KyrModifyShowAttribut, Implementation, KyrNotification, KyrNull);
