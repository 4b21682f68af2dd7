#include "KyrDrwDimFactory.h"

#include "KyrDimensionDefinition.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactory");

const char* const kNotAvailable = "Dimension creation is not available";
}  // namespace

KyrDrwDimFactory::KyrDrwDimFactory(KyrBaseUnknown* target)
    : KyrDrwGenericFactory(target),
      _startupType("DrwDimension"),
      _clientId(""),
      _catalogue("DraftCatalog.feat") {}

KyrDrwDimFactory::~KyrDrwDimFactory() = default;

void KyrDrwDimFactory::GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) {
    type = KyrString(_startupType.ConvertToChar());
    client = KyrString(_clientId.ConvertToChar());
    catalogue = KyrString(_catalogue.ConvertToChar());
}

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

KyrIDrwDimDimension_var KyrDrwDimFactory::CreateDrwDimension(KyrDrwDimType, const KyrListPtrKyrAnnSelection&,
                                                             double*, KyrDrwDimMeasuringMode,
                                                             KyrDrwDimRepresentationMode, KyrDrwDimDirection*, int,
                                                             int, bool) {
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, kNotAvailable, kyrCheckSource, __LINE__);
    return nullptr;
}
