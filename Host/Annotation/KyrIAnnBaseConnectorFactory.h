// What makes the base connectors of an annotation: the connector of an object in context (an access to 3D
// geometry under its product components).
#pragma once
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIAnnBaseConnectorFactory;

class KyrIAnnBaseConnectorFactory : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The connector to the object in context: S_OK with it; a failing status, null, without.
    virtual HRESULT CreateBaseConnector(KyrBaseUnknown* objectInContext, KyrBaseUnknown_var& connector) = 0;
};
typedef KyrSmartPtr<KyrIAnnBaseConnectorFactory> KyrIAnnBaseConnectorFactory_var;
