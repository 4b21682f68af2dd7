// The stand-in's base-connector factory: a feature (so that it carries attributes, "UnfoldedView" among them)
// that makes a base connector of each object in context it is given, keeping them in order; a test may make it
// fail (the status given, no connector) or refuse its attribute access.
#pragma once
#include <vector>

#include "KyrIAnnBaseConnectorFactory.h"
#include "KyrSpecObject.h"

// A base connector: the object in context it was made from.
class KyrAnnBaseConnectorStandIn : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    explicit KyrAnnBaseConnectorStandIn(KyrBaseUnknown* objectInContext) : objectInContext(objectInContext) {}
    KyrBaseUnknown_var objectInContext;
};

class KyrAnnBaseConnectorFactoryStandIn : public KyrSpecObject, public KyrIAnnBaseConnectorFactory {
    KyrDeclareClass;

public:
    explicit KyrAnnBaseConnectorFactoryStandIn(const char* name);
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT CreateBaseConnector(KyrBaseUnknown* objectInContext, KyrBaseUnknown_var& connector) override;

    // The objects in context given, in order.
    std::vector<KyrBaseUnknown_var> given;
    // S_OK: a connector is made; a failing status: answered with none.
    HRESULT answer = S_OK;
    // Whether the factory answers KyrISpecAttrAccess.
    bool attributeAccess = true;
};
