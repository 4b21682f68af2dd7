/*
 * Gets the parameter behind a "DrwDimension" by asking the constraint or parameter that the
 * dimension holds through that object's own KyrIParmSelector. A missing interface on the way fails
 * a check and gives null.
 */
#include "KyrDrwDimParmSelector.h"

#include "KyrExtensionClass.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrwDimDimension.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrDrwDimParmSelector");

KyrImplementExtension(KyrDrwDimParmSelector, CacheExtension, KyrBaseUnknown, "DrwDimension");

KyrIPnxParm_var KyrDrwDimParmSelector::SelectParameter() {
    KyrIAnnDimConstraintGeomHandler_var handler(GetImpl());
    if (!KyrCheckPointer(handler.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrBaseUnknown* holder = nullptr;
    const HRESULT found = dimension->GetConstraintOrParameter(holder);
    // The holder is adopted before the status is tested, so a reference handed out along with a
    // failure is still released.
    KyrBaseUnknown_var driving = KyrAdopt(holder);
    if (!KyrCheckBool(SUCCEEDED(found), "")) return nullptr;
    KyrIParmSelector_var selector(driving.get());
    if (!KyrCheckPointer(selector.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIPnxParm_var parameter = selector->SelectParameter();
    if (!KyrCheckPointer(parameter.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    // Mode 1 withholds the parameter although it was found. Starting from 0 means that it is
    // returned if the handler leaves the mode alone.
    int mode = 0;
    handler->GetConstraintMode(mode);
    return mode == 1 ? nullptr : parameter;
}
