/*
 * Checks an element for a chained system by the angle check alone; the constructor only hands its
 * arguments to the base class.
 */
#include "KyrDrwChainedSystemChecker.h"

KyrDrwChainedSystemChecker::KyrDrwChainedSystemChecker(KyrIDrwDimSystem* system, KyrIDrwDimDimension* dimension,
                                                       KyrBaseUnknown* element, const KyrMathPoint2D* point, int kind)
    : KyrDrwDimSystemChecker(system, dimension, element, point, kind) {}

KyrDrwChainedSystemChecker::~KyrDrwChainedSystemChecker() = default;

HRESULT KyrDrwChainedSystemChecker::CheckElement() {
    return AngleCheck();
}
