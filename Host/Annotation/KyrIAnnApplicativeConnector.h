// An applicative connector of the annotation modeler: ties an annotation to geometry.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnApplicativeConnector;

class KyrIAnnApplicativeConnector : public virtual KyrBaseUnknown {
    KyrDeclareInterface;
};
typedef KyrSmartPtr<KyrIAnnApplicativeConnector> KyrIAnnApplicativeConnector_var;
