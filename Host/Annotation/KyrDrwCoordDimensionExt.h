// The host's base of coordinate-dimension extensions ("DftCoordDimension"): a drafting text whose content shows
// the coordinates of the point its leader designates.
#pragma once
#include "KyrDrwTextAdapter.h"

class KyrDrwCoordDimensionExt : public KyrDrwTextAdapter {
    KyrDeclareClass;

public:
    KyrDrwCoordDimensionExt() = default;
};
