// The proxies a 2D-layout view makes of geometry connections that point into another document.
#pragma once
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"

class KyrEViewTlvAnnGeometryConnectionProxyProvider : public KyrIAnnGeometryConnectionProxyProvider {
    KyrDeclareClass;

public:
    // The proxy made under the view: the proxy toolbox's answer, the output null when it makes none.
    HRESULT CreateProxy(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context,
                        KyrIAnnGeometryConnection_var& connection) override;
};
