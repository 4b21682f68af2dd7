#include "KyrEAnnGeometryConnectionServices.h"

#include "KyrAnnModelToolbox.h"
#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrAnnSelectionSetFacade.h"
#include "KyrAnnVersionServices.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIAnnSelectionSetFacade.h"
#include "KyrIHvrAssemblyBase.h"
#include "KyrILinkableObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInstantiateComponent.h"
#include "KyrInternalCheck.h"
#include "KyrOmbLinkApplicativeServices.h"
#include "KyrOsmExternalServices.h"
#include "PLMContextualLinkConsumer.h"
#include "PLMIContextualLinkServices.h"

KyrImplementClass(KyrEAnnGeometryConnectionServices, CacheExtension, KyrBaseUnknown, AnnGeometryConnection);
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnectionServices");

namespace {
const char* const kProxyRole = "IsAProxyOf";

// The base annotation configuration the resolved selections are made with.
const KyrAnnConfiguration& BaseConfiguration() {
    static const KyrAnnConfiguration configuration(KyrAnnConfiguration::GetCurrentAnnVersion(), 0, 1.0, 0);
    return configuration;
}

// The value of the link attribute "IsAProxyOf", read as stored (mode 2: the link even when what it points at is
// gone): S_OK with it (null when it holds none); E_UNEXPECTED, reported, without attribute access or attribute.
HRESULT ProxyValue(KyrBaseUnknown* feature, KyrISpecAttrAccess_var& access, KyrISpecAttrKey_var& key,
                   KyrBaseUnknown_var& value) {
    value = nullptr;
    access = KyrISpecAttrAccess_var(feature);
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    key = KyrAdopt(access->GetAttrKey(kProxyRole));
    if (!KyrCheckPointer(key, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    value = KyrAdopt(access->GetLink(key.get(), 0, 2));
    return S_OK;
}

// Deletes the selections, from the last to the first, and empties the list.
void DeleteSelections(KyrListPtrKyrAnnSelection& selections) {
    for (int i = selections.Size(); i >= 1; --i) delete selections[i];
    selections.RemoveAll();
}

// Rebuilds the connection from the selections through a facade: the facade's answer; E_UNEXPECTED, reported,
// when no facade can be made of them.
HRESULT Rebuild(const KyrListPtrKyrAnnSelection& selections, const char* typeName,
                KyrIAnnGeometryConnection* connection) {
    KyrIAnnSelectionSetFacade_var facade = KyrAdopt(KyrAnnSelectionSetFacade::s_CreateInstance(selections));
    if (!KyrCheckPointer(facade, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const HRESULT modified = facade->ModifyGeometryConnection(typeName, connection);
    KyrCheckBool(SUCCEEDED(modified), "");
    return modified;
}
}  // namespace

HRESULT KyrEAnnGeometryConnectionServices::GetProxyLink(PLMIContextualLink_var& link) {
    KyrIAnnGeometryConnection_var connection(GetImpl());
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrAccess_var access;
    KyrISpecAttrKey_var key;
    KyrBaseUnknown_var value;
    if (FAILED(ProxyValue(connection.get(), access, key, value))) return E_UNEXPECTED;
    if (!value) return S_FALSE;
    PLMIContextualLink_var contextual(value.get());
    if (!KyrCheckPointer(contextual, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    link = contextual;
    return S_OK;
}

HRESULT KyrEAnnGeometryConnectionServices::ResolveTargets(KyrIAnn2DPresentationContext_var context,
                                                          KyrListPtrKyrAnnSelection& selections) {
    KyrISpecAttrAccess_var access;
    KyrISpecAttrKey_var key;
    KyrBaseUnknown_var value;
    if (FAILED(ProxyValue(GetImpl(), access, key, value))) return E_UNEXPECTED;
    if (!value) return S_FALSE;
    PLMIContextualLink_var link(value.get());
    if (!KyrCheckPointer(link, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PLMIOmbVirtualObjectDescriptor_var seenFrom, pointed;
    link->GetContextDescriptor(seenFrom);
    if (!KyrCheckPointer(seenFrom, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    seenFrom->SetLeafObject(context.get());
    link->GetPointedDescriptor(pointed);
    if (!KyrCheckPointer(pointed, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrIAnnGeometryConnection_var connection(GetImpl());
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var resolved;
    connection->GetResolvedConnection(resolved);
    KyrIAnnGeometryConnection_var proxied(resolved.get());
    if (!KyrCheckPointer(proxied, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var elements;
    proxied->GetGeometries(elements);

    KyrListValKyrBaseUnknown_var pointedPath;
    pointed->GetPath(pointedPath);
    for (int i = 1; i <= elements.Size(); ++i) {
        KyrIHvrAssemblyBase_var element(elements[i].get());
        if (!element) continue;
        int count = 0;
        element->GetLinkableObjectCount(count);
        if (!KyrCheckBool(count == 1, "")) continue;
        KyrIPrdLinkableObjectMediator_var linkable;
        element->GetLinkableObject(1, linkable);
        PLMIOmbVirtualObjectDescriptor_var descriptor;
        KyrAnnObjectDescriptorToolbox::ConvertPrdLinkableObjectMediator2VirtualObjectDescriptor(linkable.get(),
                                                                                               descriptor);
        if (!descriptor) continue;
        PLMIOmbVirtualObjectDescriptor_var copy;
        KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(descriptor.get(), copy);
        if (!copy) continue;
        // The element's path is relative to the structure the annotation lies in: seen from the view, it follows
        // the path the link points through.
        KyrListValKyrBaseUnknown_var path = pointedPath, elementPath;
        descriptor->GetPath(elementPath);
        for (int j = 1; j <= elementPath.Size(); ++j) path.Append(elementPath[j]);
        copy->SetPath(path);
        const int before = selections.Size();
        selections.Append(new KyrAnnSelection(seenFrom.get(), copy.get(), nullptr, 2, BaseConfiguration()));
        KyrCheckBool(selections.Size() == before + 1, "");
    }
    return S_OK;
}

bool KyrEAnnGeometryConnectionServices::IsTargetConnected(
    PLMIOmbVirtualObjectDescriptor* target, const KyrListPtrPLMIOmbVirtualObjectDescriptor& descriptors) {
    if (!KyrCheckPointer(target, KYR_CHECK_NULL_HANDLER)) return false;
    PLMIOmbVirtualObjectDescriptor_var wanted;
    KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(target, wanted);
    if (!KyrCheckPointer(wanted, KYR_CHECK_NULL_HANDLER)) return false;
    if (!KyrCheckBool(SUCCEEDED(wanted->ClearLeafObject()), "")) return false;
    for (int i = 1; i <= descriptors.Size(); ++i) {
        if (!KyrCheckPointer(descriptors[i], KYR_CHECK_NULL_HANDLER)) continue;
        PLMIOmbVirtualObjectDescriptor_var entry;
        KyrAnnObjectDescriptorToolbox::CreateCopyOfVirtualObjectDescriptor(descriptors[i], entry);
        if (!KyrCheckPointer(entry, KYR_CHECK_NULL_HANDLER)) continue;
        if (!KyrCheckBool(SUCCEEDED(entry->ClearLeafObject()), "")) return false;
        if (entry->Compare(wanted.get()) == 0) return true;
    }
    return false;
}

HRESULT KyrEAnnGeometryConnectionServices::AddTarget(KyrAnnSelection* selection, const char* typeName,
                                                     KyrBaseUnknown_var& component) {
    if (!KyrCheckPointer(selection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnGeometryConnection_var connection(GetImpl());
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    component = nullptr;

    KyrIView_var view(selection->GetView());
    KyrListPtrKyrAnnSelection resolved;
    ResolveTargets(KyrIAnn2DPresentationContext_var(view.get()), resolved);
    PLMIOmbVirtualObjectDescriptor_var target;
    selection->GetTarget(target);

    KyrListPtrPLMIOmbVirtualObjectDescriptor current;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> kept;
    for (int i = 1; i <= resolved.Size(); ++i) {
        if (!KyrCheckPointer(resolved[i], KYR_CHECK_NULL_HANDLER)) {
            DeleteSelections(resolved);
            return E_UNEXPECTED;
        }
        PLMIOmbVirtualObjectDescriptor_var descriptor;
        resolved[i]->GetTarget(descriptor);
        kept.push_back(descriptor);
        current.Append(descriptor.get());
    }

    if (!IsTargetConnected(target.get(), current)) {
        // Under a path the proxy does not reach yet: the connection is made again of all its targets.
        resolved.Append(new KyrAnnSelection(*selection));
        const HRESULT rebuilt = Rebuild(resolved, typeName, connection.get());
        if (FAILED(rebuilt)) {
            DeleteSelections(resolved);
            return rebuilt;
        }
    } else {
        // Under a path it reaches: the geometry joins the 3D annotation and the proxy is synchronised with it.
        KyrBaseUnknown_var proxied;
        connection->GetResolvedConnection(proxied);
        if (!KyrCheckPointer(proxied, KYR_CHECK_NULL_HANDLER)) {
            DeleteSelections(resolved);
            return E_UNEXPECTED;
        }
        KyrIAnnAssAnnotation_var annotation(proxied.get());
        KyrISpecAttrAccess_var access(GetImpl());
        KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey(kProxyRole)) : nullptr;
        if (!KyrCheckPointer(annotation, KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER) ||
            !KyrCheckPointer(key, KYR_CHECK_NULL_HANDLER)) {
            DeleteSelections(resolved);
            return E_UNEXPECTED;
        }
        annotation->AddGeometry(target.get());
        KyrOsmExternalServices::Synchronize(access.get(), key.get(), 0);
    }

    KyrListValKyrBaseUnknown_var components;
    const HRESULT listed = connection->GetGeometries(components);
    DeleteSelections(resolved);
    if (!KyrCheckBool(listed == S_OK && components.Size() > 0, "")) return E_UNEXPECTED;
    component = components[components.Size()];
    return S_OK;
}

HRESULT KyrEAnnGeometryConnectionServices::RemoveTarget(KyrBaseUnknown* component, KyrBaseUnknown_var view,
                                                        const char* typeName) {
    KyrIAnnGeometryConnection_var connection(GetImpl());
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(component, KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;

    if (connection->GetComponentCount() == 1) {
        if (!KyrCheckBool(SUCCEEDED(RemoveGeometryConnectionDefinition()), "")) return E_UNEXPECTED;
        return S_OK;
    }

    KyrListValKyrBaseUnknown_var components;
    connection->GetGeometries(components);
    int position = 0;
    for (int i = 1; i <= components.Size() && !position; ++i) {
        KyrIAnnReferencedGeometryDatum_var datum(components[i].get());
        if (!KyrCheckPointer(datum, KYR_CHECK_NULL_HANDLER)) continue;
        if (datum->IsEqual(component)) position = i;
    }
    if (!position) return E_FAIL;

    KyrListPtrKyrAnnSelection resolved;
    ResolveTargets(KyrIAnn2DPresentationContext_var(view.get()), resolved);
    // The k-th selection stands for the k-th datum only when no element was left out of the resolution: any other
    // count would take the wrong target away.
    if (!KyrCheckBool(resolved.Size() == components.Size(), "")) {
        DeleteSelections(resolved);
        return E_UNEXPECTED;
    }
    KyrAnnSelection* removed = resolved[position];
    resolved.RemovePosition(position);
    delete removed;
    const HRESULT rebuilt = Rebuild(resolved, typeName, connection.get());
    DeleteSelections(resolved);
    return FAILED(rebuilt) ? rebuilt : S_OK;
}

HRESULT KyrEAnnGeometryConnectionServices::RemoveDefinition(KyrBaseUnknown* annotation) {
    if (!KyrCheckPointer(annotation, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var feature(annotation);
    KyrSmartPtr<KyrISpecObject> father = feature ? KyrAdopt(feature->GetFather()) : nullptr;
    KyrIAnnAnnotationSet_var set(father.get());
    if (!KyrCheckPointer(set, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(set->RemoveAnnotation(annotation)), "")) return E_UNEXPECTED;
    if (set->IsEmpty()) {
        KyrAnnModelToolbox::DispatchDelete(set.get());
        if (!KyrCheckBool(KyrAnnModelToolbox::DeleteSpec(set.get()) == 0, "")) return E_UNEXPECTED;
    }
    return S_OK;
}

HRESULT KyrEAnnGeometryConnectionServices::RemoveGeometryConnectionDefinition() {
    KyrIAnnGeometryConnection_var connection(GetImpl());
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var proxied;
    if (connection->GetResolvedConnection(proxied) != S_OK) return S_FALSE;
    if (!KyrCheckPointer(proxied, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return RemoveDefinition(proxied.get());
}

HRESULT KyrEAnnGeometryConnectionServices::RemoveProxyLink() {
    KyrIAnnGeometryConnection_var connection(GetImpl());
    KyrISpecObject_var feature(GetImpl());
    if (!KyrCheckPointer(connection, KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    PLMIContextualLink_var link;
    const HRESULT linked = GetProxyLink(link);
    if (linked != S_OK) return linked;

    KyrBaseUnknown_var proxied;
    if (connection->GetResolvedConnection(proxied) == S_OK && proxied) {
        // The definition goes only when no other loaded object points at it.
        KyrListValKyrBaseUnknown_var pointing, others;
        KyrILinkableObject_var linkable(proxied.get());
        if (linkable)
            KyrOmbLinkApplicativeServices::FindPointingObjectsInSessionV2(
                linkable.get(), KyrOmbFilterOnInverseLink(nullptr, 0, 1), pointing);
        for (int i = 1; i <= pointing.Size(); ++i) {
            KyrBaseUnknown* object = pointing[i].get();
            if (!object || object->IsEqual(link.get())) continue;
            bool seen = false;
            for (int j = 1; j <= others.Size() && !seen; ++j) seen = others[j]->IsEqual(object) != 0;
            if (!seen) others.Append(pointing[i]);
        }
        if (others.Size() == 0 && FAILED(RemoveGeometryConnectionDefinition()))
            KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "RemoveGeometryConnectionDefinition failed",
                                   kyrCheckSource, __LINE__);
    }

    PLMContextualLinkConsumer consumer(feature.get(), KyrString(kProxyRole), 0);
    void* made = nullptr;
    KyrInstantiateComponent("PLMContextualLinkServices", IID_PLMIContextualLinkServices, &made);
    PLMIContextualLinkServices_var services = KyrAdopt(static_cast<PLMIContextualLinkServices*>(made));
    if (!KyrCheckPointer(services, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(services->RemoveContextualLink(consumer, 1) == S_OK, "")) return E_UNEXPECTED;
    return S_OK;
}
