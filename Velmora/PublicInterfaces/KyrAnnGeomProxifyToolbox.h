// Proxies of geometry connections that point into another document: the proxy features of such a connection,
// made under an owner. Until the proxies are built, no proxy is made.
#pragma once
#include "KyrIAnnGeometryConnection.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrAnnGeomProxifyToolbox {
public:
    // Instantiates under the owner the proxy features of the connection from the context to the target and
    // answers the connection. Not built yet: E_NOTIMPL with a null output.
    static HRESULT CreateProxy(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context,
                               KyrBaseUnknown* owner, KyrIAnnGeometryConnection_var& connection);
    KyrAnnGeomProxifyToolbox() = delete;
};
