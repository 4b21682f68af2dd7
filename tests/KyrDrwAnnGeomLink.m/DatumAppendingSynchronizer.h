#pragma once

#include "KyrIAnnGeometryConnection.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmSUHandler.h"

// What the synchronisation of a proxy does for the elements its 3D annotation gained: a datum appended for each.
// Installed as the host's external synchroniser where a test needs the datums without computing their geometry.
inline int AppendDatumsOfNewElements(KyrISpecAttrAccess* access, KyrISpecAttrKey*, int) {
    KyrIAnnGeometryConnection_var proxy(access);
    KyrBaseUnknown_var proxied;
    if (!proxy || proxy->GetResolvedConnection(proxied) != S_OK) return 1;
    KyrISpecObject_var feature(access);
    KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrOsmSUHandler handler("AnnReferencedGeometryDatum", "", "DraftCatalog.feat");
    const int elements = KyrIAnnGeometryConnection_var(proxied.get())->GetComponentCount();
    while (proxy->GetComponentCount() < elements) {
        KyrISpecObject_var datum;
        if (FAILED(handler.Instanciate(datum, container.get(), "")) ||
            FAILED(access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(), datum.get())))
            return 1;
    }
    return 0;
}
