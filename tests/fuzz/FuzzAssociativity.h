// Associativity records of the fuzz targets: a record whose every value is a marker no read gives, so that a target
// sees which values a read wrote; reals compared bit for bit.
#pragma once
#include <cstring>

#include "KyrAnnAssociativity.h"

namespace FuzzAssociativity {
const int kUntouched = -777;
const double kUntouchedReal = -777.5;

inline KyrAnnAssociativity Prefilled() {
    KyrAnnAssociativity record;
    for (int i = 1; i <= 6; ++i) record.SetInt(i, kUntouched);
    for (int i = 1; i <= 4; ++i) record.SetReal(i, kUntouchedReal);
    return record;
}

inline bool SameReal(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace FuzzAssociativity
