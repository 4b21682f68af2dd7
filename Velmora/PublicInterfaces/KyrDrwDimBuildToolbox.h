// Services around the build of a dimension: its impossible-update state, the local integer "UpdateKO" of the
// dimension feature (absent or 0: no state; above 0: the state).
#pragma once
#include "KyrSmartPtr.h"

class KyrDrwDimBuildToolbox {
public:
    KyrDrwDimBuildToolbox() = delete;
    // True when the feature holds the state; value (when given) receives the stored integer, 0 when none.
    static unsigned char HasImpossibleUpdateColor(KyrBaseUnknown* object, int* value);
    // Gives the feature the state with the value, refreshes its analysis codes and, with dispatch, dispatches
    // its modification.
    static void SetImpossibleUpdateColor(KyrBaseUnknown* object, int dispatch, int value);
    // Removes the state and refreshes the analysis codes.
    static void UnsetImpossibleUpdateColor(KyrBaseUnknown* object);
};
