#include "KyrMmrAlgoConfigServices.h"

#include "KyrIProperty.h"

namespace {
struct Hooks {
    bool failGet = false, nullConfiguration = false, failStore = false;
};
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}
// The feature property that records a stored configuration.
const char* const kStored = "AlgoConfiguration";
}  // namespace

HRESULT KyrMmrAlgoConfigServices::GetConfiguration(KyrBaseUnknown* feature, KyrSoftwareConfiguration*& configuration,
                                                   int& store) {
    configuration = nullptr;
    store = 0;
    if (!feature || TheHooks().failGet) return E_FAIL;
    if (TheHooks().nullConfiguration) return S_OK;
    configuration = new KyrSoftwareConfiguration;
    store = HasStoredConfiguration(feature) ? 0 : 1;
    return S_OK;
}

HRESULT KyrMmrAlgoConfigServices::StoreConfiguration(KyrBaseUnknown* feature, KyrSoftwareConfiguration* configuration) {
    if (!feature || !configuration || TheHooks().failStore) return E_FAIL;
    KyrIProperty_var properties(feature);
    if (!properties) return E_FAIL;
    return properties->SetShortProperty(kStored, 1);
}

bool KyrMmrAlgoConfigServices::HasStoredConfiguration(KyrBaseUnknown* feature) {
    KyrIProperty_var properties(feature);
    return properties && properties->ExistsProperty(kStored);
}

void KyrMmrAlgoConfigServices::FailGet(bool fail) { TheHooks().failGet = fail; }
void KyrMmrAlgoConfigServices::NullConfiguration(bool null) { TheHooks().nullConfiguration = null; }
void KyrMmrAlgoConfigServices::FailStore(bool fail) { TheHooks().failStore = fail; }
void KyrMmrAlgoConfigServices::ResetHooks() { TheHooks() = Hooks(); }
