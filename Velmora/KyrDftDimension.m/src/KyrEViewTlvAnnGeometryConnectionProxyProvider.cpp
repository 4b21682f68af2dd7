/*
 * Builds a geometry connection proxy for a view by handing both descriptors and the extended
 * object to the shared toolbox, with the output handle cleared first so that no earlier connection
 * is carried in.
 */
#include "KyrEViewTlvAnnGeometryConnectionProxyProvider.h"

#include "KyrAnnGeomProxifyToolbox.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEViewTlvAnnGeometryConnectionProxyProvider, CacheExtension, KyrBaseUnknown, "ViewTlv");

HRESULT KyrEViewTlvAnnGeometryConnectionProxyProvider::CreateProxy(PLMIOmbVirtualObjectDescriptor* target,
                                                                   PLMIOmbVirtualObjectDescriptor* context,
                                                                   KyrIAnnGeometryConnection_var& connection) {
    connection = nullptr;
    return KyrAnnGeomProxifyToolbox::CreateProxy(target, context, GetImpl(0), connection);
}
