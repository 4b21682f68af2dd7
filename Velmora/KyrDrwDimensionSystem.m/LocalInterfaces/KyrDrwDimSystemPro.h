// The placement properties of a dimension system ("DrwDimSystem"): value alignment, value offset and funnel flag,
// stored in the system's model and handed to its line-up at once.
#pragma once
#include "KyrIDrwDimSystemPro.h"

class KyrDrwDimSystemPro : public KyrIDrwDimSystemPro {
    KyrDeclareClass;

public:
    KyrDrwDimSystemPro() = default;

    HRESULT SetValueAlignment(int alignment) override;
    HRESULT GetValueAlignment(int& alignment) override;
    HRESULT SetValueOffset(double offset) override;
    HRESULT GetValueOffset(double& offset) override;
    HRESULT SetFunnelMode(unsigned char flag) override;
    HRESULT GetFunnelMode(unsigned char& flag) override;
};
