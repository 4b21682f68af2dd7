// The layout engine of stacked systems: the members stacked from the reference extension line at the system's gap,
// on each side of it; values placed by alignment code, carried out on a funnel when their dimension line is too
// short for them.
#pragma once
#include "KyrDrwSystemEngine.h"

class KyrDrwStackedSystemEngine : public KyrDrwSystemEngine {
public:
    KyrDrwStackedSystemEngine(const KyrListValKyrBaseUnknown_var& members, KyrDrwSystOffsetMode offsetMode,
                              double offset, KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                              int valuePlacementMode);
    ~KyrDrwStackedSystemEngine() override;

    HRESULT AddFunnel(unsigned char flag) override;
    HRESULT SpecificAlignValues(const KyrListValKyrBaseUnknown_var& list, int valueAlignment,
                                unsigned char flag) override;

private:
    HRESULT PlaceLinear(const KyrIDrwDimDimension_var& member, int alignment, double height, bool skip);
    HRESULT PlaceAngular(const KyrIDrwDimDimension_var& member, int alignment);

    unsigned char _funnel = 0;
    double _accumulatedWidth = 0.0;
};
