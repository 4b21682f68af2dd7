// The stacked-system interface of a dimension system ("DrwDimSystem", answered only by stacked systems): its gap
// and offset mode, stored in the system's model and lined up at once, and its value placement settings, which are
// the system properties'.
#pragma once
#include "KyrIDrwStackedDimSystem.h"

class KyrDrwStackedDimSystem : public KyrIDrwStackedDimSystem {
    KyrDeclareClass;

public:
    KyrDrwStackedDimSystem() = default;

    HRESULT SetGap(double gap) override;
    HRESULT GetGap(double& gap) override;
    HRESULT SetOffsetMode(int mode) override;
    HRESULT GetOffsetMode(int& mode) override;
    HRESULT SetValueAlignment(int alignment) override;
    HRESULT GetValueAlignment(int& alignment) override;
    HRESULT SetValueOffset(double offset) override;
    HRESULT GetValueOffset(double& offset) override;
    HRESULT SetFunnelMode(unsigned char flag) override;
    HRESULT GetFunnelMode(unsigned char& flag) override;
};
