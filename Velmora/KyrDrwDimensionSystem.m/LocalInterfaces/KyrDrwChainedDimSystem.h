// The chained-system interface of a dimension system ("DrwDimSystem", answered only by chained systems): the
// symbol drawn between chained members.
#pragma once
#include "KyrIDrwChainedDimSystem.h"

class KyrDrwChainedDimSystem : public KyrIDrwChainedDimSystem {
    KyrDeclareClass;

public:
    KyrDrwChainedDimSystem() = default;

    // Stores the symbol and tells the system's display.
    HRESULT SetInnerSymbol(int symbol) override;
    HRESULT GetInnerSymbol(int& symbol) override;
};
