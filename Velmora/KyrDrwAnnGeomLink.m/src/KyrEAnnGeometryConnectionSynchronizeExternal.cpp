/*
 * Keeps the datums of an annotation geometry connection in step with the elements of the
 * connection it resolves to, so that datum i is computed from element i. SynchronizeExternal loads
 * both lists into members, ReconcileComponents drops and creates datums and rewrites
 * _proxyComponents in source order, and RetargetDatums then walks the two lists by a shared index.
 * The steps depend on that order, since the last one trusts the pairing the second leaves behind.
 * Nothing is rolled back on failure: datums already removed, added or recomputed stay so.
 */
#include "KyrEAnnGeometryConnectionSynchronizeExternal.h"

#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIAnnGeometryConnectionSynchroMediator.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwUpdateObservable.h"
#include "KyrIHvrAssemblyBase.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmSUHandler.h"

KyrImplementExtension(KyrEAnnGeometryConnectionSynchronizeExternal, CacheExtension, KyrBaseUnknown,
                      "AnnGeometryConnection");
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionSynchronizeExternal");

HRESULT KyrEAnnGeometryConnectionSynchronizeExternal::SynchronizeExternal() {
    KyrIAnnGeometryConnection_var proxy(GetImpl());
    if (!KyrCheckPointer(proxy, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var resolved;
    proxy->GetResolvedConnection(resolved);
    KyrIAnnGeometryConnection_var source(resolved.get());
    // A connection that resolves to nothing, or to something other than a geometry connection,
    // stops here, before any datum is removed or added.
    if (!KyrCheckPointer(source, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    proxy->GetGeometries(_proxyComponents);
    source->GetGeometries(_sourceComponents);
    if (!KyrCheckBool(ReconcileComponents() == 0, "")) return E_UNEXPECTED;
    // ReconcileComponents skips an element it cannot pair and still answers S_OK, so the gap shows
    // only in the counts. With three elements and no datum for the second, the list would hold two
    // and position 2 would pair the second element with the third one's datum.
    if (!KyrCheckBool(_sourceComponents.Size() == _proxyComponents.Size(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(RetargetDatums() == 0, "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEAnnGeometryConnectionSynchronizeExternal::ReconcileComponents() {
    KyrIAnnGeometryConnectionSynchroMediator_var mediator(GetImpl());
    if (!KyrCheckPointer(mediator, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The associations come first because both lookups below, by datum and by element, ask this
    // same mediator.
    if (!KyrCheckBool(mediator->BuildAssociations() == 0, "")) return E_UNEXPECTED;

    // Datums whose element is gone leave the connection, from the last to the first.
    for (int i = _proxyComponents.Size(); i >= 1; --i) {
        KyrIAnnReferencedGeometryDatum_var datum(_proxyComponents[i].get());
        // An entry that is not a datum is reported and left in the connection.
        if (!KyrCheckPointer(datum, KYR_CHECK_NULL_HANDLER)) continue;
        KyrBaseUnknown_var was = mediator->WasAssociatedTo(KyrBaseUnknown_var(datum.get()));
        // The datum stays as soon as the mediator answers an assembly element for it; that element
        // is not compared with _sourceComponents.
        if (KyrIHvrAssemblyBase_var(was.get())) continue;
        KyrIAnnGeometryConnection_var connection(GetImpl());
        if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) continue;
        connection->RemoveComponent(datum.get());
    }

    // The datums in the order of the elements, made where missing.
    _proxyComponents = KyrListValKyrBaseUnknown_var();
    for (int i = 1; i <= _sourceComponents.Size(); ++i) {
        KyrIHvrAssemblyBase_var element(_sourceComponents[i].get());
        if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) continue;
        KyrBaseUnknown_var paired = mediator->IsAssociatedTo(KyrBaseUnknown_var(element.get()));
        KyrIAnnReferencedGeometryDatum_var datum(paired.get());
        // A new datum is stored at the end of the connection's own list, whatever its element's
        // position. With elements A, B, C and datums for A and C only, B's datum is stored last
        // while _proxyComponents still reads A, B, C.
        if (!datum) datum = AddReferencedGeometryDatum();
        if (!KyrCheckPointer(datum, KYR_CHECK_NULL_HANDLER)) continue;
        _proxyComponents.Append(KyrBaseUnknown_var(datum.get()));
    }
    return S_OK;
}

// Makes a datum in the connection's container, appends it to the components attribute and records
// the update dependency, in that order. Null means that one of the steps failed.
KyrIAnnReferencedGeometryDatum_var KyrEAnnGeometryConnectionSynchronizeExternal::AddReferencedGeometryDatum() {
    KyrISpecObject_var connection(GetImpl());
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrBaseUnknown_var container = KyrAdopt(connection->GetFeatContainer());
    KyrISpecObject_var made;
    const HRESULT recreated = RecreateReferencedGeometryDatum(container.get(), made);
    if (!KyrCheckBool(SUCCEEDED(recreated), "") || !KyrCheckPointer(made, KYR_CHECK_NULL_HANDLER)) return nullptr;

    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents();
    // Positions count from 1, so size + 1 appends: with two components stored, the new one goes to
    // position 3.
    if (!KyrCheckBool(SUCCEEDED(access->SetSpecObject(key, made.get(), access->GetListSize(key) + 1)), ""))
        return nullptr;

    KyrIDrwUpdateObservable_var observable(made.get());
    KyrIDrwUpdateListener_var listener(GetImpl());
    if (!KyrCheckPointer(observable, KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(listener, KYR_CHECK_NULL_HANDLER))
        return nullptr;
    // A dependency that cannot be recorded leaves the datum in the list, but it is not answered.
    if (!KyrCheckBool(KyrDrwUpdateToolbox::AddDependency(listener.get(), observable.get()) == 0, "")) return nullptr;
    return KyrIAnnReferencedGeometryDatum_var(made.get());
}

// On failure the datum handle is null, even if the instantiation had already filled it, so the
// caller never receives a half-made feature.
HRESULT KyrEAnnGeometryConnectionSynchronizeExternal::RecreateReferencedGeometryDatum(KyrBaseUnknown* container,
                                                                                      KyrISpecObject_var& datum) {
    datum = nullptr;
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrOsmSUHandler handler("AnnReferencedGeometryDatum", "", "DraftCatalog.feat");
    // Only a strictly positive answer passes: the first test refuses negative values, the second
    // refuses 0.
    if (!KyrCheckBool(handler.IsValid() >= 0 && handler.IsValid(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(handler.Instanciate(datum, container, "") >= 0, "")) {
        datum = nullptr;
        return E_UNEXPECTED;
    }
    if (!KyrCheckPointer(datum, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

// The link's two descriptors are read once for all datums: the pointed one supplies the path
// prefix, the context one is handed to each computation.
HRESULT KyrEAnnGeometryConnectionSynchronizeExternal::RetargetDatums() {
    KyrIAnnGeometryConnection_var connection(GetImpl());
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnGeometryConnectionServices_var services(connection.get());
    if (!KyrCheckPointer(services, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PLMIContextualLink_var link;
    services->GetProxyLink(link);
    if (!KyrCheckPointer(link, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PLMIOmbVirtualObjectDescriptor_var pointed, context;
    link->GetPointedDescriptor(pointed);
    link->GetContextDescriptor(context);
    if (!KyrCheckPointer(pointed, KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var pointedPath;
    pointed->GetPath(pointedPath);

    for (int j = 1; j <= _sourceComponents.Size(); ++j) {
        KyrIHvrAssemblyBase_var element(_sourceComponents[j].get());
        if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) continue;
        int kind = 0;
        element->GetKind(kind);
        // Elements of another kind are reported and their datum keeps its present geometry.
        if (!KyrCheckBool(kind == 1, "")) continue;
        KyrIPrdLinkableObjectMediator_var mediator;
        element->GetLinkableObject(1, mediator);
        PLMIOmbVirtualObjectDescriptor_var descriptor;
        KyrAnnObjectDescriptorToolbox::ConvertPrdLinkableObjectMediator2VirtualObjectDescriptor(mediator.get(),
                                                                                              descriptor);
        if (!KyrCheckPointer(descriptor, KYR_CHECK_NULL_HANDLER)) continue;
        KyrIAnnReferencedGeometryDatum_var datum(j <= _proxyComponents.Size() ? _proxyComponents[j].get() : nullptr);
        if (!KyrCheckPointer(datum, KYR_CHECK_NULL_HANDLER)) continue;
        PLMIOmbVirtualObjectDescriptor_var copy;
        KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(descriptor.get(), copy);
        // The path is rewritten on a copy, so the element's own descriptor keeps its path. A
        // failed copy ends the whole loop, unlike the cases above, which skip one element.
        if (!KyrCheckPointer(copy, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

        // Seen from the drawing: the pointed path, then the element's own path; the designated object stays.
        KyrListValKyrBaseUnknown_var path = pointedPath, own;
        copy->GetPath(own);
        // With a pointed path P1, P2 and an own path E1, the copy ends up with P1, P2, E1.
        for (int k = 1; k <= own.Size(); ++k) path.Append(own[k]);
        copy->SetPath(path);
        // A failed computation is reported but neither stops the remaining datums nor changes the
        // S_OK answered at the end.
        KyrCheckBool(datum->ComputeReferencedGeometry(context.get(), copy.get()) == 0, "");
    }
    return S_OK;
}
