// The marks of the annotation modeler's connectors: an internal connector (made and kept by the annotation
// modeler itself) and the base of applicative connectors. Answering one is the whole behaviour.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnConnectorInternal;

class KyrIAnnConnectorInternal : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnConnectorInternal> KyrIAnnConnectorInternal_var;

extern const KyrIID IID_KyrIAnnApplicativeConnectorBase;

class KyrIAnnApplicativeConnectorBase : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnApplicativeConnectorBase> KyrIAnnApplicativeConnectorBase_var;
