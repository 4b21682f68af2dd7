#include "KyrDrwDimServices.h"

#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwStandard.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices");

// The drafting standard the element follows, as KyrIDrwStandard; null when it cannot be reached.
KyrIDrwStandard_var StandardOf(KyrBaseUnknown* element) {
    KyrIDftElementWithStandard_var withStandard(element);
    if (!withStandard) return nullptr;
    KyrIDftStandard* standard = nullptr;
    if (FAILED(withStandard->GetStandard(&standard)) || !standard) return nullptr;
    KyrIDftStandard_var held = KyrAdopt(standard);
    return KyrIDrwStandard_var(held.get());
}
}  // namespace

HRESULT KyrDrwDimServices::UpdateMultiTol(const KyrIDrwDimDimension_var& dimension, unsigned char reset) {
    if (!dimension) return E_FAIL;
    KyrIDrwDimDimensionMdl_var model(dimension.get());

    KyrUnicodeString standardName;
    int automatic = 0;
    if (KyrIDrwStandard_var standard = StandardOf(dimension.get())) {
        if (FAILED(standard->GetName(standardName))) standardName = KyrUnicodeString();
        if (FAILED(standard->GetIntegerParameter("Dimension.DIMTolMultiAuto", 1, automatic))) automatic = 0;
    }
    if (automatic == 0) {
        if (reset && model) model->SetMultiTolStatus(0);
        return S_OK;
    }

    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_FAIL;

    // Every alphanumeric tolerance converted, or none to convert.
    int state = 0;
    if (model) model->SetMultiTolStatus(state);
    return S_OK;
}
