// The mark of the annotation modeler's internal connectors (made and kept by the annotation modeler itself):
// answering it is the whole behaviour. The base of applicative connectors is KyrIAnnApplicativeConnectorBase.
#pragma once
#include "KyrIAnnApplicativeConnectorBase.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnConnectorInternal;

class KyrIAnnConnectorInternal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnConnectorInternal> KyrIAnnConnectorInternal_var;
