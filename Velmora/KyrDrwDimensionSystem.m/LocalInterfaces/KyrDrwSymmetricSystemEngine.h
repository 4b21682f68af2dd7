// The layout engine of symmetric systems: the base engine's layout on one list, every member referenced by its
// first extension line; values centred or set level with the base member's value.
#pragma once
#include "KyrDrwSystemEngine.h"

class KyrDrwSymmetricSystemEngine : public KyrDrwSystemEngine {
public:
    KyrDrwSymmetricSystemEngine(const KyrListValKyrBaseUnknown_var& members, KyrDrwSystOffsetMode offsetMode,
                                double offset, KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                                int valuePlacementMode);
    ~KyrDrwSymmetricSystemEngine() override;
};
