#include "KyrDftFurtiveGeometry.h"

KyrImplementClass(KyrDftFurtiveGeometry, Implementation, KyrBaseUnknown, KyrNull);
