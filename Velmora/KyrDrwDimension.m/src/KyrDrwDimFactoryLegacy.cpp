/*
 * Answers a request for a dimension by reporting an internal check and returning null, whatever
 * the arguments.
 */
#include "KyrDrwDimFactoryLegacy.h"

#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactoryLegacy");
}  // namespace

KyrIDrwDimDimension_var KyrDrwDimFactoryLegacy::CreateDimension(KyrDrwDimType, KyrIDimRepresentation_var,
                                                                KyrBaseUnknown_var, KyrBaseUnknown_var,
                                                                KyrBaseUnknown_var, int, double*, int,
                                                                KyrMathTransformation*, KyrISpecObject*) {
    // The report is made on each call, and callers must test the returned handle before using it.
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Legacy dimension creation not available",
                           kyrCheckSource, __LINE__);
    return nullptr;
}
