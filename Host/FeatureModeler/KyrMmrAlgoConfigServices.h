// The software configuration a feature's computation runs under.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrSoftwareConfiguration.h"

class KyrMmrAlgoConfigServices {
public:
    // A new configuration for the feature (the caller releases it) and whether it must be stored afterwards (1 for
    // a feature that has none stored yet). S_OK; E_FAIL, null, for null.
    static HRESULT GetConfiguration(KyrBaseUnknown* feature, KyrSoftwareConfiguration*& configuration, int& store);
    // Stores the configuration on the feature (its property "AlgoConfiguration"). S_OK; E_FAIL for null or a
    // feature without properties.
    static HRESULT StoreConfiguration(KyrBaseUnknown* feature, KyrSoftwareConfiguration* configuration);
    // Whether a configuration was stored on the feature.
    static bool HasStoredConfiguration(KyrBaseUnknown* feature);

    // Test hooks, for the calls that follow until reset: getting fails; getting answers S_OK and null; storing
    // fails.
    static void FailGet(bool fail);
    static void NullConfiguration(bool null);
    static void FailStore(bool fail);
    static void ResetHooks();
};
