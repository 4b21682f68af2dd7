// The cumulation settings of a dimension of a cumulated dimension system: whether the dimension is cumulated
// and its ZeroDisplay and NegativeValue of "DimCumul", read and written through the dimension model. The
// dimension model alone makes a dimension cumulated; this extension never creates the block.
#pragma once
#include "KyrIDftDimCumulate.h"

class KyrEDftDimCumulate : public KyrIDftDimCumulate {
    KyrDeclareClass;

public:
    HRESULT IsCumulated() override;
    HRESULT GetZeroDisplay(unsigned char* display) override;
    HRESULT SetZeroDisplay(unsigned char display) override;
    HRESULT GetNegativeValue(int* value) override;
    HRESULT SetNegativeValue(int value) override;
};
