/*
 * Finds the early object of a dimension through the feature's attribute access. A missing step
 * gives an empty handle, which callers must test.
 */
#include "KyrDrwEarlyServices.h"

#include "KyrIEarlySpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

namespace {
KyrCheckSource("Velmora\\KyrDimEarly.m\\src\\KyrDrwEarlyServices");
}

KyrIEarlySpec_var KyrDrwEarlyServices::GetDimensionEarly(KyrBaseUnknown* dimension) {
    if (!KyrCheckPointer(dimension, "")) return nullptr;
    KyrISpecAttrAccess_var access(dimension);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrISpecObject_var attribute =
        KyrAdopt(access->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), 0));
    if (!KyrCheckPointer(attribute.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    // The conversion itself is not checked: an attribute without this interface also gives an
    // empty handle, but no report.
    return KyrIEarlySpec_var(attribute.get());
}
