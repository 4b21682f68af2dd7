// The geometric modeler's tolerance object. The default one is shared by the session; of its stored doubles only
// the twelfth, the relative tolerance of value comparisons, is used here.
#pragma once

class KyrTolerance {
public:
    // The stored double at a position from 1 to 12; 0 at any other position.
    double GetStoredValue(int position) const;
};

// The default tolerance object.
const KyrTolerance& KyrGetDefaultTolerance();
