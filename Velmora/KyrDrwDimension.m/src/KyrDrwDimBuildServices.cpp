#include "KyrDrwDimBuildServices.h"

#include "KyrDrwDimDimensionMdl.h"
#include "KyrIProperty.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBuildServices");

const char* const kBuildConfiguration = "BuildConfiguration";

// The stored configuration read in the type: 0 the stored value, 1 the value modulo 10 (the settled flag of the
// angle sector). An absent property reads 0. Answers false for another type, with value 0.
bool ReadConfiguration(KyrIProperty* properties, int configurationType, int& value) {
    value = 0;
    unsigned short stored = 0;
    if (properties->ExistsProperty(kBuildConfiguration) == 1 &&
        FAILED(properties->GetShortProperty(kBuildConfiguration, stored)))
        stored = 0;
    switch (configurationType) {
        case 0:
            value = stored;
            return true;
        case 1:
            value = stored % 10;
            return true;
        default:
            return false;
    }
}
}  // namespace

HRESULT KyrDrwDimDimensionMdl::GetBuildConfiguration(KyrBaseUnknown* object, int configurationType, int* value) {
    if (!KyrCheckPointer(value, "")) return E_INVALIDARG;
    *value = 0;
    KyrIProperty_var properties(object);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!ReadConfiguration(properties.get(), configurationType, *value)) {
        KyrReportInternalCheck("", "bad iConfigType in KyrDrwDimDimensionMdl::GetBuildConfiguration", kyrCheckSource,
                               __LINE__);
        return E_INVALIDARG;
    }
    return S_OK;
}

HRESULT KyrDrwDimDimensionMdl::SetBuildConfiguration(KyrBaseUnknown* object, int configurationType,
                                                     unsigned int value) {
    if (!KyrCheckBool(value <= 9, "")) return E_UNEXPECTED;
    KyrIProperty_var properties(object);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int current = 0;
    if (ReadConfiguration(properties.get(), configurationType, current) && current == static_cast<int>(value))
        return S_OK;
    // Only the settled flag is written; the stored value of type 0 is never.
    if (configurationType != 1) {
        KyrReportInternalCheck("", "bad iConfigType in KyrDrwDimDimensionMdl::SetBuildConfiguration", kyrCheckSource,
                               __LINE__);
        return E_INVALIDARG;
    }
    return properties->SetShortProperty(kBuildConfiguration, static_cast<unsigned short>(value));
}

HRESULT KyrDrwDimBuildServices::RecoverAngleSector(KyrIDrwDimDimensionMdl*) {
    return E_NOTIMPL;
}
