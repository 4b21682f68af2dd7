/*
 * Passes each request to the base store first, then to an overridable hook that does nothing here.
 */
#include "KyrDrwIVisPropertiesAdapter.h"

KyrImplementClass(KyrDrwIVisPropertiesAdapter, DataExtension, KyrExtIVisProperties, KyrNull);

HRESULT KyrDrwIVisPropertiesAdapter::SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int a,
                                                      unsigned int b, int c) {
    HRESULT hr = KyrExtIVisProperties::SetPropertiesAtt(values, type, a, b, c);
    // Runs even when the base refused the request; the hook returns nothing, so the base's result
    // stands.
    UpgradeLineTypeAndWidth(values, type, a, b, c);
    return hr;
}

void KyrDrwIVisPropertiesAdapter::UpgradeLineTypeAndWidth(KyrVisPropertiesValues&, KyrVisPropertyType, int,
                                                          unsigned int, int) {}
