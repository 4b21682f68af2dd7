#include "KyrTolerance.h"

#include <cfloat>

double KyrTolerance::GetStoredValue(int position) const {
    return position == 12 ? DBL_EPSILON : 0.0;
}

const KyrTolerance& KyrGetDefaultTolerance() {
    static const KyrTolerance tolerance;
    return tolerance;
}
