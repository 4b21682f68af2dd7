// The mark of a feature type that may be published into a catalogue: it has no operations of its own.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_PLMICatalogIntegration;

class PLMICatalogIntegration : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<PLMICatalogIntegration> PLMICatalogIntegration_var;
