// An applicative connector of the annotation modeler: ties an annotation to geometry.
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnApplicativeConnector;

class KyrIAnnApplicativeConnector : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Brings the connector up to date with the geometry it ties (after the dimension's points were built).
    virtual HRESULT UpdateConnector() { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIAnnApplicativeConnector> KyrIAnnApplicativeConnector_var;
