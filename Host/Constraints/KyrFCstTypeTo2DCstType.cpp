/*
 * Passes the code through unchecked: 13 in gives 13 out.
 */
#include "KyrFCstTypeTo2DCstType.h"

int KyrFCstTypeTo2DCstType(int constraintType) {
    return constraintType;
}
