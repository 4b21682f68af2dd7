// Proxies of geometry connections that point into another document: a connection in the owner's document whose
// datums stand for the linked elements of a 3D annotation, linked to that annotation through "IsAProxyOf".
#pragma once
#include "KyrIAnnGeometryConnection.h"
#include "KyrISpecObject.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrAnnGeomProxifyToolbox {
public:
    // Makes in the owner's document a proxy of the 3D annotation the target descriptor designates, seen from the
    // context descriptor: one datum per usable linked element, the link, synchronised, updated and appended to the
    // root of the document's "KyrPrtCont". S_OK with the connection; E_UNEXPECTED, the connection null and nothing
    // left behind, otherwise.
    static HRESULT CreateProxy(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context,
                               KyrBaseUnknown* owner, KyrIAnnGeometryConnection_var& connection);
    // Makes the proxy connection stand for the 3D annotation the target descriptor designates: the new link made,
    // the annotation it stood for deleted (with its set once empty). S_OK; E_UNEXPECTED, the proxy as it was.
    static HRESULT ModifyProxy(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context,
                               KyrBaseUnknown* owner, KyrIAnnGeometryConnection* connection);
    KyrAnnGeomProxifyToolbox() = delete;

private:
    // The root feature of the applicative container "KyrPrtCont" of the owner's document (null when it has none).
    static HRESULT GetProxyContainer(KyrBaseUnknown* owner, KyrISpecObject_var& root);
    // One feature of the named startup of "DraftCatalog.feat" in the feature container.
    static HRESULT InstantiateGeometryConnection(KyrBaseUnknown* container, KyrISpecObject_var& feature);
    static HRESULT InstantiateReferencedGeometryDatum(KyrBaseUnknown* container, KyrISpecObject_var& feature);
};
