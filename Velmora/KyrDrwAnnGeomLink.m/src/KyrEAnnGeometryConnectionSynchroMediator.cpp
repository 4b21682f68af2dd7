#include "KyrEAnnGeometryConnectionSynchroMediator.h"

#include <new>

#include "KyrExtensionClass.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrInternalCheck.h"

KyrImplementExtension(KyrEAnnGeometryConnectionSynchroMediator, DataExtension, KyrBaseUnknown,
                      "AnnGeometryConnection");
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionSynchroMediator");

KyrEAnnGeometryConnectionSynchroMediator::~KyrEAnnGeometryConnectionSynchroMediator() {
    delete _associations;
    _associations = nullptr;
}

HRESULT KyrEAnnGeometryConnectionSynchroMediator::BuildAssociations() {
    delete _associations;
    _associations = nullptr;

    KyrIAnnGeometryConnection_var proxy(GetImpl());
    if (!KyrCheckPointer(proxy, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var resolved;
    proxy->GetResolvedConnection(resolved);
    KyrIAnnGeometryConnection_var source(resolved.get());
    if (!KyrCheckPointer(source, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    _associations = new (std::nothrow) KyrBaseUnknown_Associations;
    if (!KyrCheckPointer(_associations, "")) return E_UNEXPECTED;

    KyrListValKyrBaseUnknown_var proxyComponents, sourceComponents;
    proxy->GetGeometries(proxyComponents);
    source->GetGeometries(sourceComponents);
    for (int i = 1; i <= sourceComponents.Size(); ++i) {
        KyrBaseUnknown* component = sourceComponents[i].get();
        if (!KyrCheckPointer(component, KYR_CHECK_NULL_HANDLER)) continue;
        if (i <= proxyComponents.Size())
            _associations->Associate(component, proxyComponents[i].get());
        else
            _associations->AssociateWithNothing(component);
    }
    return S_OK;
}

KyrBaseUnknown_var KyrEAnnGeometryConnectionSynchroMediator::IsAssociatedTo(KyrBaseUnknown_var source) {
    if (!KyrCheckPointer(_associations, "")) return nullptr;
    return _associations->IsAssociatedTo(source.get());
}

KyrBaseUnknown_var KyrEAnnGeometryConnectionSynchroMediator::WasAssociatedTo(KyrBaseUnknown_var proxy) {
    if (!KyrCheckPointer(_associations, "")) return nullptr;
    return _associations->WasAssociatedTo(proxy.get());
}
