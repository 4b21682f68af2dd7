// The build services of a dimension model.
#pragma once
#include "KyrIDrwDimDimensionMdl.h"

class KyrDrwDimBuildServices {
public:
    // Settles, once per dimension, the angle sector of an older angle dimension: the sector that gives back its
    // stored value and points. S_OK when nothing was to be done or the recovery ran, E_FAIL when a part was
    // missing or a computation failed, E_UNEXPECTED when the model is no dimension feature.
    static HRESULT RecoverAngleSector(KyrIDrwDimDimensionMdl* model);
};
