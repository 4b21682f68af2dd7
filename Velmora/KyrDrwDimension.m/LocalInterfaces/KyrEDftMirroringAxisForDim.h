// The mirroring axis of a dimension: the host's answer, with the element's point brought onto the dimension
// line (onto the arc of an angle).
#pragma once
#include "KyrEDftMirroringAxis.h"

class KyrEDftMirroringAxisForDim : public KyrEDftMirroringAxis {
    KyrDeclareClass;

public:
    // The base's status; E_FAIL without dimension or dimension line (the base's outputs then stay).
    HRESULT GetMirroringAxis(double* first, double* second, double* point) override;
};
