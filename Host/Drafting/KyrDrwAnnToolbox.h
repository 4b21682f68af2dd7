// Drafting services on annotations.
#pragma once
#include "KyrBaseUnknown.h"

class KyrDrwAnnToolbox {
public:
    // The display scale of the annotation in x and y: the scale set on its view (or on the object itself when it
    // is in no view), 1 by default.
    static HRESULT GetScaleForAnnotation(KyrBaseUnknown* annotation, double& sx, double& sy);
};
