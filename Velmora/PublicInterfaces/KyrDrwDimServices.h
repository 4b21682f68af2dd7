// Static services on drafting dimensions. The class has no instances and keeps no state: every operation reads
// and writes only the objects it is handed.
#pragma once
#include "KyrIDrwDimDimension.h"

class KyrDrwDimServices {
public:
    // When the drafting standard asks for it ("Dimension.DIMTolMultiAuto" not 0), recomputes the deviations of
    // the alphanumeric tolerances of the dimension's main and dual values from its value, and records on the
    // dimension model which of them were left unconverted. With the standard's parameter 0 the state 0 is
    // recorded only when reset is set. E_FAIL for an empty dimension or one without a value.
    static HRESULT UpdateMultiTol(const KyrIDrwDimDimension_var& dimension, unsigned char reset);
};
