// A geometry connection as the geometry-connection services give it, with the constraint-geometry handler of its
// constraint: both answer from data a test sets per feature of late type "TestGeometryConnection". The handler's
// parents 1 to 3 are the connected geometries, which setting a parent replaces (growing the list as needed); its
// text attributes are kept by name. A connection given the attribute "IsAProxyOf" (SetProxyLink) is a proxy: its
// services answer the contextual link kept there and its resolved connection is the link's pointed object. A
// pasted connection starts from the data of the connection it was copied from.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIPnxParm.h"
#include "KyrIAnnGeometryConnection.h"
#include "PLMIContextualLink.h"

struct TestConnectionData {
    std::vector<KyrBaseUnknown_var> geometries;  // the connected geometries, in order
    HRESULT resolved = S_OK;                     // the status of GetResolvedConnection
    bool handler = true;                         // whether the constraint-geometry handler is answered
    int constraintType = 0;
    unsigned char parentCheck = 1;  // IsParentCheckRequired
    std::function<void()> onBuild;  // run by the feature's build (which may raise a host error through it)
    int builds = 0;                 // the builds of the feature
    KyrIPnxParm_var parameter;      // the knowledge parameter of the constraint
    int angleSector = 0;            // the angle sector of the constraint
    std::vector<int> sectorsGiven;  // the angle sectors given to it, in order
    std::map<std::string, std::string> attributes;  // the text attributes of the constraint, by name
    int parentWrites = 0;                           // the parents set (SetConstrainedElement), counted
    unsigned char radius = 0;                       // IsRadius: a radius rather than a diameter constraint
    // The removals of the connection's definition asked of its services, and what they answer (S_FALSE, the
    // host's answer for a connection that is no proxy, unless the test sets another).
    int definitionRemovals = 0;
    HRESULT definitionRemovalStatus = S_FALSE;
    HRESULT removeTargetsStatus = S_OK;  // what RemoveAllTargets answers; a failure leaves the targets
    HRESULT geometriesStatus = S_OK;     // what GetGeometries answers; a failure lists nothing
    // The constraint's value parameters, listed in order (null entries kept).
    std::vector<KyrIPnxParm_var> valueParameters;
};

namespace TestGeometryConnection {
// Makes the features of late type "TestGeometryConnection" answer both interfaces and build (counted).
void Attach();
// The data a connection answers (set by the test).
TestConnectionData& Of(KyrBaseUnknown* connection);
// Gives the constraint value parameters of the values given (metres and radians), in order.
void SetValueParameters(KyrBaseUnknown* connection, const std::vector<double>& values);
// Gives the connection the link attribute "IsAProxyOf" and, with a pointed descriptor, keeps there a new contextual
// link to it seen from the context descriptor; answers the link (null when none was made).
PLMIContextualLink_var SetProxyLink(KyrBaseUnknown* connection, PLMIOmbVirtualObjectDescriptor* pointed,
                                    PLMIOmbVirtualObjectDescriptor* context);
}  // namespace TestGeometryConnection
