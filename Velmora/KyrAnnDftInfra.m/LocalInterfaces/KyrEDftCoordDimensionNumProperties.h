// The numerical properties of the coordinate dimension ("DftCoordDimension"): every kind of value rests on the
// coordinate dimension's own format, which accepts display type 1 only.
#pragma once
#include "KyrDrwNumericalPropertiesAdpater.h"

class KyrEDftCoordDimensionNumProperties : public KyrDrwNumericalPropertiesAdpater {
    KyrDeclareClass;

public:
    HRESULT GetDimFormat(NumPropType kind, KyrIDrwDimFormat** format) override;
    int CheckDescriptionType(NumPropType kind, int displayType) override;
};
