#include "KyrModify.h"

KyrImplementClass(KyrModify, Implementation, KyrNotification, KyrNull);
