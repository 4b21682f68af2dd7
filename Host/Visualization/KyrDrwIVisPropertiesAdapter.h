// The drafting adapter of graphic properties: stores a request, then lets the annotation upgrade old line
// types and widths.
#pragma once
#include "KyrExtIVisProperties.h"

class KyrDrwIVisPropertiesAdapter : public KyrExtIVisProperties {
    KyrDeclareClass;

public:
    // Stores the values through the base, then calls UpgradeLineTypeAndWidth with the same request.
    HRESULT SetPropertiesAtt(KyrVisPropertiesValues& values, KyrVisPropertyType type, int a, unsigned int b,
                             int c) override;

protected:
    // Nothing to upgrade by default.
    virtual void UpgradeLineTypeAndWidth(KyrVisPropertiesValues& values, KyrVisPropertyType type, int a, unsigned int b,
                                         int c);
};
