/*
 * Stamps a dimension with the current version number and, when the environment asks for it, gives
 * a non-driving distance in a broken view its break mode. A dimension that does not meet those
 * conditions is left as it is, with S_OK.
 */
#include "KyrEDrwDimensionDibUpgrade.h"

#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwBrokenViewServices.h"
#include "KyrDrwDimServices.h"
#include "KyrEnvironment.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEDrwDimensionDibUpgrade, CacheExtension, KyrIDibUpgrade, DrwDimension);

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimensionDibUpgrade");

namespace {
constexpr int kDistance = 0;
// The break mode a distance in a broken view is given.
constexpr int kUpgradeBreakMode = 1;

// Whether "UPGR_BREAK_DIM" is defined, whatever its value, read once per process.
bool UpgradeBreakDim() {
    static const bool on = KyrGetEnv("UPGR_BREAK_DIM") != nullptr;
    return on;
}
}  // namespace

HRESULT KyrEDrwDimensionDibUpgrade::Upgrade() {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The version number is set ahead of the environment test, so it is updated even when the
    // break mode is not touched.
    KyrDrwAnnComponentServices::SetCurrentVersionNumber(GetImpl());
    if (!UpgradeBreakDim()) return S_OK;
    // Starts at 0 so that the dimension counts as not driving if the call leaves the flag alone.
    unsigned char driving = 0;
    dimension->IsDriving(driving);
    if (dimension->GetDimType() != kDistance || driving) return S_OK;
    KyrIAnnViewSpec_var view(KyrDrwDimServices::GetView(dimension).get());
    if (!view || !KyrDrwBrokenViewServices::IsViewBroken(view)) return S_OK;
    return model->SetBreakMode(kUpgradeBreakMode);
}
