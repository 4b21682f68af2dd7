// Visual properties of drafting features: the layer a feature is put on, recorded per feature.
#pragma once
#include "KyrBaseUnknown.h"

struct KyrDftLayer {
    int kind = -1, first = 0, second = 0;
};

class KyrDftVisPropertiesToolbox {
public:
    static HRESULT SetLayer(KyrBaseUnknown* feature, int kind, int first, int second);
    // The layer last set on the feature in this session (kind -1 when none).
    static KyrDftLayer GetLayer(KyrBaseUnknown* feature);
};
