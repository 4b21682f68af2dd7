/*
 * Answers 1 when an object is a dimension system of the type asked for and 0 otherwise, also when
 * its type cannot be read.
 */
#include "KyrAnnDimSystPreConds.h"

#include "KyrIDrwDimSystem.h"

namespace {
int IsSystemOfType(KyrBaseUnknown* object, int wanted) {
    KyrIDrwDimSystem_var system(object);
    int type = 0;
    return system && SUCCEEDED(system->GetSystemType(type)) && type == wanted ? 1 : 0;
}
}  // namespace

int KyrAnnChainedDimSystPreCond(KyrBaseUnknown* object) {
    return IsSystemOfType(object, 1);
}

int KyrAnnCumulatedDimSystPreCond(KyrBaseUnknown* object) {
    return IsSystemOfType(object, 3);
}

int KyrAnnStackedDimSystPreCond(KyrBaseUnknown* object) {
    return IsSystemOfType(object, 2);
}
