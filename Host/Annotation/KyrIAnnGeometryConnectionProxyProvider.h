// The object that makes proxy geometry connections: the connection, in its own document, that stands for a
// connection into another document designated by a target descriptor, seen from a context descriptor.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrIAnnGeometryConnection;

extern const KyrIID IID_KyrIAnnGeometryConnectionProxyProvider;

class KyrIAnnGeometryConnectionProxyProvider : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The proxy connection into the output; a failure with a null output.
    virtual HRESULT CreateProxy(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context,
                                KyrSmartPtr<KyrIAnnGeometryConnection>& connection) = 0;
};
typedef KyrSmartPtr<KyrIAnnGeometryConnectionProxyProvider> KyrIAnnGeometryConnectionProxyProvider_var;
