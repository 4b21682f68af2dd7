// The dimension factory's roads from a dimension definition.
#include "KyrDrwDimFactory.h"

#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactory");
const char* const kNotAvailable = "Dimension creation is not available";
}  // namespace

HRESULT KyrDrwDimFactory::CreateDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** result) {
    if (result) *result = nullptr;
    if (!KyrCheckPointer(definition, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    _definition = definition;
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, kNotAvailable, kyrCheckSource, __LINE__);
    // The definition belongs to the caller: it is not read after the call.
    _definition = nullptr;
    return E_NOTIMPL;
}

HRESULT KyrDrwDimFactory::CreateDimDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension_var& result) {
    result = nullptr;
    KyrIDrwDimDimension* made = nullptr;
    const HRESULT status = CreateDimension(definition, &made);
    if (made) result = KyrAdopt(made);
    return status;
}

HRESULT KyrDrwDimFactory::CreateCustomDimension(KyrUnicodeString startupType, KyrUnicodeString clientId,
                                                KyrUnicodeString catalogue, KyrDimensionDefinition* definition,
                                                KyrIDrwDimDimension_var& result) {
    result = nullptr;
    if (!KyrCheckBool(startupType.GetLengthInChar() > 0 && catalogue.GetLengthInChar() > 0, ""))
        return E_UNEXPECTED;
    _startupType = startupType;
    _clientId = clientId;
    _catalogue = catalogue;
    return CreateDimDimension(definition, result);
}

HRESULT KyrDrwDimFactory::CreateFeatureDimension(KyrDimensionDefinition* definition, KyrIDrwDimDimension** result) {
    if (result) *result = nullptr;
    if (!KyrCheckPointer(definition, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, kNotAvailable, kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}
