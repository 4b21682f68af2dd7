#include "KyrEDftCoordDimensionNumProperties.h"

#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDftCoordDimensionNumProperties");

KyrImplementClass(KyrEDftCoordDimensionNumProperties, CacheExtension, KyrDrwNumericalPropertiesAdpater,
                  DftCoordDimension);

HRESULT KyrEDftCoordDimensionNumProperties::GetDimFormat(NumPropType, KyrIDrwDimFormat** format) {
    if (!format) return E_INVALIDARG;
    *format = nullptr;
    KyrIDrwDimFormat_var own(GetImpl());
    if (!KyrCheckPointer(own.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    *format = own.Detach();
    return S_OK;
}

int KyrEDftCoordDimensionNumProperties::CheckDescriptionType(NumPropType, int displayType) {
    return displayType == 1 ? 0 : 1;
}
