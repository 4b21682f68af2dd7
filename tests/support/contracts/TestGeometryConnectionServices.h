// The services of the geometry connection ("AnnGeometryConnection") until the library builds them: the contextual
// link kept in the connection's attribute "IsAProxyOf" (S_FALSE without one), the removal of the definition
// (S_FALSE on a direct connection, counted), the removal of the proxy link (recorded; it empties the attribute
// unless the test makes it fail) and the addition of a target (recorded; the component answered is the one the
// test's function gives). Beside them, a recording connection provider on product references
// ("PCCMemPdmxReference") that answers the connection the test gives.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "KyrAnnSelection.h"
#include "KyrSmartPtr.h"
#include "PLMIContextualLink.h"

struct TestConnectionServicesData {
    int definitionRemovals = 0;
    int proxyLinkRemovals = 0;
    HRESULT proxyLinkRemovalStatus = S_OK;  // what RemoveProxyLink answers; a failure leaves the link
    struct Target {
        KyrAnnSelection* selection;
        std::string typeName;
    };
    std::vector<Target> targets;  // the targets added, in order
    std::function<KyrBaseUnknown_var(KyrAnnSelection*)> component;  // the component answered for a target
};

// One call of the product reference's provider.
struct TestProviderCall {
    std::string operation;  // "Create", "CreateDimension" or "Modify"
    KyrBaseUnknown* provider;  // the reference asked (its implementation; not held)
    std::string typeName;
    int selections = 0;
    KyrBaseUnknown_var proxyProvider, context, providerDescriptor, connection;
};

namespace TestGeometryConnectionServices {
// Makes connections answer the services and product references the recording provider (in this session).
void Attach();
// What the services of a connection did (its record made on first use).
TestConnectionServicesData& Of(KyrBaseUnknown* connection);
// Gives the connection the link attribute "IsAProxyOf" and, with a pointed descriptor, keeps there a new
// contextual link to it seen from the context descriptor; answers the link (null when none was made).
PLMIContextualLink_var SetProxyLink(KyrBaseUnknown* connection, PLMIOmbVirtualObjectDescriptor* pointed,
                                    PLMIOmbVirtualObjectDescriptor* context);
// The provider's calls in this session, in order.
std::vector<TestProviderCall>& ProviderCalls();
// The connection the provider answers (null: none, with E_FAIL) and the flag it sets for a dimension.
void SetProvidedConnection(KyrBaseUnknown* connection, int flag = 1);
}  // namespace TestGeometryConnectionServices
