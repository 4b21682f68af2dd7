// The dimension format of a coordinate dimension, kept in its property "DftCoordDimFormatProperty".
#pragma once
#include "KyrAnnFormatProperty.h"

class KyrDftCoordDimensionFormat : public KyrAnnFormatProperty {
    KyrDeclareClass;

public:
    KyrDftCoordDimensionFormat();
};
