// A geometry connection as the geometry-connection services give it, and the constraint it is: a 2D constraint
// (late type parent "ConstraintDRW") whose KyrICst and KyrIDimCst answer from data a test sets per feature of late
// type "TestGeometryConnection", read by the library's own constraint-geometry handler of 2D constraints. The
// constraint's elements 1 to 3 are the connected geometries, which setting an element replaces (growing the list
// as needed); its text attributes are kept by name. A connection that is no constraint (handler false) answers
// neither interface nor the handler. A connection given the attribute "IsAProxyOf" (SetProxyLink) is a proxy: its
// services answer the contextual link kept there and its resolved connection is the link's pointed object. A
// pasted connection starts from the data of the connection it was copied from. Its services resolve its targets in
// a context into new selections the test's function makes (none without one).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "KyrCstModes.h"
#include "KyrIPnxParm.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "PLMIContextualLink.h"

struct TestConnectionData {
    std::vector<KyrBaseUnknown_var> geometries;  // the connected geometries, in order
    HRESULT resolved = S_OK;                     // the status of GetResolvedConnection
    bool handler = true;     // whether the connection is a constraint (KyrICst, KyrIDimCst and the handler answered)
    int constraintType = 0;  // GetCstType
    std::string mode = KyrCstVal_Mode_Measured.ConvertToChar();  // GetCstMode, as SetCstMode last wrote it
    // A hybrid 2D constraint (KyrI2DHybConstraint answered): with a 2D curve first (or second) and no drafting
    // connector beside it, the parents of its dimension need no check.
    bool hybrid = false;
    std::function<void()> onBuild;  // run by the feature's build (which may raise a host error through it)
    int builds = 0;                 // the builds of the feature
    KyrIPnxParm_var parameter;      // the knowledge parameter of the constraint
    int angleSector = 0;            // the angle sector of the constraint (GetDimCstAngleSector)
    std::vector<int> sectorsGiven;  // the angle sectors given to it (SetDimCstInteger), in order
    std::map<std::string, std::string> attributes;  // the text attributes of the constraint, by name
    int parentWrites = 0;                           // the elements set (SetCstElement), counted
    unsigned char radius = 0;                       // GetDimCstBoolean: a radius rather than a diameter constraint
    // The removals of the connection's definition asked of its services, and what they answer (S_FALSE, the
    // host's answer for a connection that is no proxy, unless the test sets another).
    int definitionRemovals = 0;
    HRESULT definitionRemovalStatus = S_FALSE;
    HRESULT removeTargetsStatus = S_OK;  // what RemoveAllTargets answers; a failure leaves the targets
    HRESULT geometriesStatus = S_OK;     // what GetGeometries answers; a failure lists nothing
    // The constraint's value parameters, listed in order (null entries kept).
    std::vector<KyrIPnxParm_var> valueParameters;
    // Appends to the list the selections the connection's targets resolve to in the context (the caller's).
    std::function<void(KyrIAnn2DPresentationContext*, KyrListPtrKyrAnnSelection&)> targets;
    int resolutions = 0;  // the resolutions asked, counted
};

namespace TestGeometryConnection {
// Makes the features of late type "TestGeometryConnection" answer the connection, the constraint and build
// (counted).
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
