// The cumulated-system interface of a dimension system ("DrwDimSystem", answered only by cumulated systems): the
// placement settings of its values, forwarded to the system properties.
#pragma once
#include "KyrIDrwCumulatedDimSystem.h"

class KyrDrwCumulatedDimSystem : public KyrIDrwCumulatedDimSystem {
    KyrDeclareClass;

public:
    KyrDrwCumulatedDimSystem() = default;

    HRESULT SetValueAlignment(int alignment) override;
    HRESULT GetValueAlignment(int& alignment) override;
    HRESULT SetValueOffset(double offset) override;
    HRESULT GetValueOffset(double& offset) override;
    HRESULT SetFunnelMode(unsigned char flag) override;
    HRESULT GetFunnelMode(unsigned char& flag) override;
};
