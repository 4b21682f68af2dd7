/*
 * Holds only the class macro that names KyrGkxObject as the base of KyrCurve.
 */
#include "KyrCurve.h"

KyrImplementClass(KyrCurve, Implementation, KyrGkxObject, KyrNull);
