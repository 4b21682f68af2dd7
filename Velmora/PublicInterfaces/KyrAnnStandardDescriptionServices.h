// Services on the descriptions of a standard.
#pragma once
#include "KyrDrwNumDispDescr.h"
#include "KyrDrwTolerDescr.h"

class KyrAnnStandardDescriptionServices {
public:
    KyrAnnStandardDescriptionServices() = delete;

    // The display factor of tolerance values: the tolerance description's "TolDispFact" when the tolerance is of
    // type 1 or 2 and the numerical display is of type 1 with one factor and a blank first separator, and the
    // factor differs from 1 by more than 0.000001 (S_OK); else 1.0 (S_FALSE). E_UNEXPECTED, 1.0, when a field
    // cannot be read.
    static HRESULT RetrieveToleranceDisplayFactor(KyrDrwNumDispDescr& numerical, KyrDrwTolerDescr& tolerance,
                                                  double& factor);
};
