// The component base of the observables of annotation references: an object that keeps observers, each with the
// update strategy it was attached with.
#pragma once
#include "KyrBaseUnknown.h"

class KyrIAnnObservableAbstract : public virtual KyrBaseUnknown {
    KyrDeclareClass;

  public:
    KyrIAnnObservableAbstract() = default;
};
