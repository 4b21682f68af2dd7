// The host's dimension services for markups: the dimension geometry of a dimension, from its stored line points.
#pragma once
#include "KyrIDrwDimDimension.h"

class KyrDrwDimDimensionServices {
public:
    // The dimension geometry for a projecting mode (6, 7, 8 and 11): the line's first and second points and its
    // third point (the centre of an arc); kind 1 for a straight geometry, 2 for the arc of an angle. E_FAIL,
    // outputs untouched, without dimension or dimension line, or for a null output.
    static HRESULT GetPtsOfLDC(const KyrIDrwDimDimension_var& dimension, int mode, double* first, double* second,
                               double* third, int& kind);
};
