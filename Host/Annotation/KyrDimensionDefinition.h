// The definition of a dimension of one type, as the annotation modeler checks it: which measuring and
// representation modes its dimension line may take.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"

class KyrDimensionDefinition {
public:
    explicit KyrDimensionDefinition(int dimensionType);

    int GetDimensionType() const { return _type; }
    // Gives the dimension line the modes, along the element or the angle where the modes need a direction. S_OK
    // when the dimension type accepts the pair, E_FAIL when it does not: by default measuring modes 1 to 5 with
    // representation modes 1 to 7 are accepted and every other pair refused, unless the session decided the pair
    // for the type (SetAccepted).
    HRESULT SetDimLineOrientation(KyrDrwDimMeasuringMode measuringMode, KyrDrwDimRepresentationMode representationMode,
                                  KyrBaseUnknown* element, double angle);

    // Decides, for the session, whether a dimension type accepts a pair of modes; Forget goes back to the default.
    static void SetAccepted(int dimensionType, int measuringMode, int representationMode, bool accepted);
    static void Forget(int dimensionType, int measuringMode, int representationMode);

private:
    int _type;
};
