// The graphic properties of a drafting dimension: their refresh rebuilds the dimension, so that what its stored
// settings ("AutoMode", "ValueSide" ...) changed shows in its drawn element. Attached for the session by Attach.
#pragma once
#include "KyrIDrwProperties.h"

class KyrDrwDimPropertiesStandIn : public KyrIDrwProperties {
    KyrDeclareClass;

public:
    static HRESULT Attach();
    // Builds the dimension; the integer is the caller's and is left as it is. Answers the build's status.
    HRESULT RefreshProperties(int& mode) override;
};
