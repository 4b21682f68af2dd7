#include "KyrAnnGeomProxifyToolbox.h"

HRESULT KyrAnnGeomProxifyToolbox::CreateProxy(PLMIOmbVirtualObjectDescriptor*, PLMIOmbVirtualObjectDescriptor*,
                                              KyrBaseUnknown*, KyrIAnnGeometryConnection_var& connection) {
    connection = nullptr;
    return E_NOTIMPL;
}
