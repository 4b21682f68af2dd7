#include "KyrEAnnGeometryConnectionBreakExternal.h"

#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEAnnGeometryConnectionBreakExternal, CacheExtension, KyrBaseUnknown, AnnGeometryConnection);
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionBreakExternal");

HRESULT KyrEAnnGeometryConnectionBreakExternal::BreakExternal() {
    KyrIAnnGeometryConnection_var connection(GetImpl());
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var components;
    connection->GetGeometries(components);
    for (int i = 1; i <= components.Size(); ++i) {
        KyrISpecObject_var component(components[i].get());
        if (!KyrCheckPointer(component, KYR_CHECK_NULL_HANDLER)) continue;
        component->SetUpToDate(0);
    }
    KyrIAnnGeometryConnectionServices_var services(connection.get());
    if (!KyrCheckPointer(services, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(!FAILED(services->RemoveProxyLink()), "")) return E_UNEXPECTED;
    return S_OK;
}
