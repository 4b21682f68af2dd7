#include "KyrAnnGeomProxifyToolbox.h"

#include "KyrAnnModelToolbox.h"
#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrEAnnGeometryConnectionServices.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIContainer.h"
#include "KyrIDescendants.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwUpdateObservable.h"
#include "KyrIHvrAssemblyBase.h"
#include "KyrILinkableObject.h"
#include "KyrIPrtContainer.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrInstantiateComponent.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrOsmExternalServices.h"
#include "KyrOsmSUHandler.h"
#include "KyrPrtContainer.h"
#include "LifeCycleObject.h"
#include "PLMContextualLinkConsumer.h"
#include "PLMIContextualLinkServices.h"

KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrAnnGeomProxifyToolbox");

namespace {
const char* const kProxyRole = "IsAProxyOf";
const char* const kCatalogue = "DraftCatalog.feat";

// Whether both descriptors belong to one structure: the target's root equal to the context's.
bool SameStructure(PLMIOmbVirtualObjectDescriptor* target, PLMIOmbVirtualObjectDescriptor* context) {
    KyrBaseUnknown_var contextRoot, targetRoot;
    context->GetRootObject(contextRoot);
    if (!KyrCheckPointer(contextRoot, KYR_CHECK_NULL_HANDLER)) return false;
    target->GetRootObject(targetRoot);
    if (!KyrCheckPointer(targetRoot, KYR_CHECK_NULL_HANDLER)) return false;
    return KyrCheckBool(targetRoot->IsEqual(contextRoot.get()), "");
}

// A copy of the context descriptor that designates no object (the resolution sets it); null, reported, on failure.
PLMIOmbVirtualObjectDescriptor_var LeaflessCopy(PLMIOmbVirtualObjectDescriptor* context) {
    PLMIOmbVirtualObjectDescriptor_var copy;
    KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(context, copy);
    if (!KyrCheckPointer(copy, KYR_CHECK_NULL_HANDLER)) return nullptr;
    if (!KyrCheckBool(SUCCEEDED(copy->SetLeafObject(nullptr)), "")) return nullptr;
    return copy;
}

PLMIContextualLinkServices_var LinkServices() {
    void* made = nullptr;
    KyrInstantiateComponent("PLMContextualLinkServices", IID_PLMIContextualLinkServices, &made);
    PLMIContextualLinkServices_var services = KyrAdopt(static_cast<PLMIContextualLinkServices*>(made));
    KyrCheckPointer(services, KYR_CHECK_NULL_HANDLER);
    return services;
}

// Synchronises the attribute "IsAProxyOf" when its status asks for it: false, reported, when the status cannot be
// read.
bool SynchronizeProxyAttribute(KyrISpecAttrAccess* access) {
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kProxyRole));
    int status = 4;
    if (!KyrCheckBool(KyrOsmExternalServices::SynchronizeStatus(status, access, key.get(), 0) == 0, "")) return false;
    if (status == 0) KyrOsmExternalServices::Synchronize(access, key.get(), 0);
    return true;
}

HRESULT InstantiateStartup(const char* startup, KyrBaseUnknown* container, KyrISpecObject_var& feature) {
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    feature = nullptr;
    KyrOsmSUHandler handler(startup, "", kCatalogue);
    if (!KyrCheckBool(handler.IsValid() > 0, "")) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(handler.Instanciate(feature, container, "")), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

// Removes what a creation that failed had instantiated: the connection with its datums. A connection without
// attribute access cannot read its link, so its removal would refuse to cut it and keep the connection: it was
// never linked, and gets the plain removal without the cut.
void Discard(const KyrISpecObject_var& connection) {
    if (!connection) return;
    if (KyrISpecAttrAccess_var(connection.get())) {
        KyrAnnModelToolbox::DeleteSpec(connection.get());
        return;
    }
    LifeCycleObject_var life(connection.get());
    if (life) life->remove(1);
}
}  // namespace

HRESULT KyrAnnGeomProxifyToolbox::GetProxyContainer(KyrBaseUnknown* owner, KyrISpecObject_var& root) {
    root = nullptr;
    if (!KyrCheckPointer(owner, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrILinkableObject_var linkable(owner);
    if (!KyrCheckPointer(linkable, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var document = KyrAdopt(linkable->GetDocument());
    if (!KyrCheckPointer(document, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    static const KyrUnicodeString name("KyrPrtCont");
    void* raw = nullptr;
    const HRESULT found = KyrGetApplicativeContainer(document.get(), name, IID_KyrIContainer, &raw);
    KyrIContainer_var container = KyrAdopt(static_cast<KyrIContainer*>(raw));
    if (!KyrCheckBool(SUCCEEDED(found), "")) return E_UNEXPECTED;
    KyrIPrtContainer_var part(container.get());
    if (!KyrCheckPointer(part, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    root = part->GetRootFeature();
    return S_OK;
}

HRESULT KyrAnnGeomProxifyToolbox::InstantiateGeometryConnection(KyrBaseUnknown* container,
                                                                KyrISpecObject_var& feature) {
    return InstantiateStartup("AnnGeometryConnection", container, feature);
}

HRESULT KyrAnnGeomProxifyToolbox::InstantiateReferencedGeometryDatum(KyrBaseUnknown* container,
                                                                     KyrISpecObject_var& feature) {
    return InstantiateStartup("AnnReferencedGeometryDatum", container, feature);
}

HRESULT KyrAnnGeomProxifyToolbox::CreateProxy(PLMIOmbVirtualObjectDescriptor* target,
                                              PLMIOmbVirtualObjectDescriptor* context, KyrBaseUnknown* owner,
                                              KyrIAnnGeometryConnection_var& connection) {
    connection = nullptr;
    if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(target, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(owner, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!SameStructure(target, context)) return E_UNEXPECTED;

    // The 3D annotation and its linked elements: one to three of them. Nothing is made before this holds.
    void* raw = nullptr;
    target->GetLeafObject(IID_KyrBaseUnknown, &raw);
    KyrBaseUnknown_var leaf = KyrAdopt(static_cast<KyrBaseUnknown*>(raw));
    KyrIAnnGeometryConnection_var proxied(leaf.get());
    if (!KyrCheckPointer(proxied, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var elements;
    proxied->GetGeometries(elements);
    if (!KyrCheckBool(elements.Size() >= 1 && elements.Size() <= 3, "")) return E_UNEXPECTED;

    KyrISpecObject_var root;
    if (FAILED(GetProxyContainer(owner, root))) return E_UNEXPECTED;
    if (!KyrCheckPointer(root, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var container = KyrAdopt(root->GetFeatContainer());
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDescendants_var children(root.get());
    if (!KyrCheckPointer(children, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrISpecObject_var feature;
    if (FAILED(InstantiateGeometryConnection(container.get(), feature))) return E_UNEXPECTED;
    // From here a failure removes the connection (and the datums it holds) again: a half-made proxy outside the
    // root would only be found by a walk of the container.
    KyrISpecAttrAccess_var access(feature.get());
    KyrIDrwUpdateListener_var listener(feature.get());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(listener, KYR_CHECK_NULL_HANDLER)) {
        Discard(feature);
        return E_UNEXPECTED;
    }

    KyrISpecAttrKey* components = KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents();
    for (int i = 1; i <= elements.Size(); ++i) {
        KyrIHvrAssemblyBase_var element(elements[i].get());
        if (!KyrCheckPointer(element, KYR_CHECK_NULL_HANDLER)) continue;
        int count = 0;
        element->GetLinkableObjectCount(count);
        if (!KyrCheckBool(count == 1, "")) continue;
        KyrISpecObject_var datum;
        if (FAILED(InstantiateReferencedGeometryDatum(container.get(), datum))) continue;
        if (!KyrCheckBool(SUCCEEDED(access->SetSpecObject(components, datum.get())), "")) {
            KyrAnnModelToolbox::DeleteSpec(datum.get());
            continue;
        }
        KyrIDrwUpdateObservable_var observable(datum.get());
        if (!KyrCheckPointer(observable, KYR_CHECK_NULL_HANDLER)) continue;
        if (!KyrCheckBool(KyrDrwUpdateToolbox::AddDependency(listener.get(), observable.get()) == 0, "")) {
            Discard(feature);
            return E_UNEXPECTED;
        }
    }

    PLMIOmbVirtualObjectDescriptor_var seenFrom = LeaflessCopy(context);
    if (!seenFrom) {
        Discard(feature);
        return E_UNEXPECTED;
    }
    {
        PLMIContextualLinkServices_var services = LinkServices();
        if (!services) {
            Discard(feature);
            return E_UNEXPECTED;
        }
        PLMContextualLinkConsumer consumer(feature.get(), KyrString(kProxyRole), 0);
        const HRESULT linked =
            services->CreateContextualLink(consumer, target, seenFrom.get(), 1, nullptr, nullptr, nullptr);
        if (!KyrCheckBool(linked == S_OK, "")) {
            Discard(feature);
            return E_UNEXPECTED;
        }
    }
    if (!SynchronizeProxyAttribute(access.get())) {
        Discard(feature);
        return E_UNEXPECTED;
    }
    feature->Update(nullptr);
    children->Append(feature.get());
    connection = KyrIAnnGeometryConnection_var(feature.get());
    return S_OK;
}

HRESULT KyrAnnGeomProxifyToolbox::ModifyProxy(PLMIOmbVirtualObjectDescriptor* target,
                                              PLMIOmbVirtualObjectDescriptor* context, KyrBaseUnknown* owner,
                                              KyrIAnnGeometryConnection* connection) {
    if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(target, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(owner, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!SameStructure(target, context)) return E_UNEXPECTED;
    PLMIOmbVirtualObjectDescriptor_var seenFrom = LeaflessCopy(context);
    if (!seenFrom) return E_UNEXPECTED;
    PLMIContextualLinkServices_var services = LinkServices();
    if (!services) return E_UNEXPECTED;
    KyrISpecObject_var feature(connection);
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PLMContextualLinkConsumer consumer(feature.get(), KyrString(kProxyRole), 0);

    // The annotation it stands for now is kept until the new link is made, so that a failure can put the old link
    // back: a connection with neither annotation would have lost its definition.
    KyrIAnnGeometryConnectionServices_var proxyServices(connection);
    if (!KyrCheckPointer(proxyServices, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PLMIContextualLink_var oldLink;
    KyrBaseUnknown_var oldAnnotation;
    if (!KyrCheckBool(proxyServices->GetProxyLink(oldLink) == S_OK && oldLink &&
                          connection->GetResolvedConnection(oldAnnotation) == S_OK && oldAnnotation,
                      ""))
        return E_UNEXPECTED;
    PLMIOmbVirtualObjectDescriptor_var oldPointed, oldContext;
    oldLink->GetPointedDescriptor(oldPointed);
    oldLink->GetContextDescriptor(oldContext);
    if (!KyrCheckBool(services->RemoveContextualLink(consumer, 1) == S_OK, "")) return E_UNEXPECTED;

    if (!KyrCheckBool(services->CreateContextualLink(consumer, target, seenFrom.get(), 1, nullptr, nullptr,
                                                     nullptr) == S_OK,
                      "")) {
        services->CreateContextualLink(consumer, oldPointed.get(), oldContext.get(), 1, nullptr, nullptr, nullptr);
        return E_UNEXPECTED;
    }
    services = nullptr;

    // The old annotation goes, unless the proxy points at it again.
    void* raw = nullptr;
    target->GetLeafObject(IID_KyrBaseUnknown, &raw);
    KyrBaseUnknown_var newAnnotation = KyrAdopt(static_cast<KyrBaseUnknown*>(raw));
    if (!newAnnotation || !newAnnotation->IsEqual(oldAnnotation.get()))
        if (!KyrCheckBool(KyrEAnnGeometryConnectionServices::RemoveDefinition(oldAnnotation.get()) == S_OK, ""))
            return E_UNEXPECTED;

    KyrISpecAttrAccess_var access(connection);
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!SynchronizeProxyAttribute(access.get())) return E_UNEXPECTED;
    feature->Update(nullptr);
    return S_OK;
}
