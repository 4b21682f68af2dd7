// What a dimension's legacy reads start from: the text-group version of its annotation.
#pragma once
#include "KyrDrwAnnComponentServices.h"

// The text-group version of the dimension's annotation, 0 when it has none.
inline int KyrDrwDimVersionOf(KyrBaseUnknown* dimension) {
    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(dimension, version);
    return version;
}
