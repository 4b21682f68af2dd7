#include "KyrEAnnGeometryConnection.h"

#include "KyrAnnModelToolbox.h"
#include "KyrIAnnAnnotation.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIOmbVirtualObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrImplementClass(KyrEAnnGeometryConnection, CacheExtension, KyrBaseUnknown, AnnGeometryConnection);
KyrCheckSource("Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnGeometryConnection");

namespace {
// Appends the components of the feature's list, in stored order, through add. E_UNEXPECTED without attribute
// access.
template <class Add>
HRESULT ListComponents(KyrBaseUnknown* feature, Add add) {
    KyrISpecAttrAccess_var access(feature);
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents();
    const int count = access->GetListSize(key);
    for (int i = 1; i <= count; ++i) {
        KyrSmartPtr<KyrISpecObject> component = KyrAdopt(access->GetSpecObject(key, i));
        if (component) add(static_cast<KyrBaseUnknown*>(component.get()));
    }
    return S_OK;
}
}  // namespace

int KyrEAnnGeometryConnection::GetComponentCount() {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!KyrCheckPointer(access, KYR_CHECK_NULL_HANDLER)) return 0;
    return access->GetListSize(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents());
}

bool KyrEAnnGeometryConnection::IsEmpty() {
    return GetComponentCount() == 0;
}

HRESULT KyrEAnnGeometryConnection::RemoveAllTargets() {
    KyrListValKyrBaseUnknown_var components;
    if (!KyrCheckBool(SUCCEEDED(GetGeometries(components)), "")) return S_OK;
    // From the last to the first, so that the list shrinks from its end; a failure does not stop the others.
    for (int i = components.Size(); i >= 1; --i) RemoveComponent(components[i].get());
    return S_OK;
}

HRESULT KyrEAnnGeometryConnection::RemoveComponent(KyrBaseUnknown* component) {
    // Only a component of this connection is deleted: any other feature (a dimension, say) is refused.
    if (!KyrCheckBool(IsComponent(component) == S_OK, "")) return E_INVALIDARG;
    if (!KyrCheckBool(SUCCEEDED(KyrAnnModelToolbox::DeleteSpec(component)), "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrEAnnGeometryConnection::IsComponent(KyrBaseUnknown* object) {
    if (!KyrCheckBool(object != nullptr, "")) return E_UNEXPECTED;
    KyrISpecObject_var feature(object);
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrSmartPtr<KyrISpecObject> father = KyrAdopt(feature->GetFather());
    if (!KyrCheckPointer(father, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return father->IsEqual(GetImpl()) ? S_OK : S_FALSE;
}

HRESULT KyrEAnnGeometryConnection::GetGeometries(KyrListValKyrBaseUnknown_var& geometries) {
    geometries = KyrListValKyrBaseUnknown_var();
    return ListComponents(GetImpl(), [&](KyrBaseUnknown* component) {
        geometries.Append(KyrBaseUnknown_var(component));
    });
}

HRESULT KyrEAnnGeometryConnection::GetComponentVector(KyrOmxBaseVector& components) {
    components.RemoveAll();
    return ListComponents(GetImpl(), [&](KyrBaseUnknown* component) { components.Append(component); });
}

HRESULT KyrEAnnGeometryConnection::GetResolvedConnection(KyrBaseUnknown_var& connection) {
    connection = nullptr;
    KyrIAnnGeometryConnection_var self(GetImpl());
    KyrIAnnGeometryConnectionServices_var services(self.get());
    // A connection whose services are not answered cannot be resolved: reported, not raised.
    if (!KyrCheckPointer(services, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PLMIContextualLink_var link;
    if (services->GetProxyLink(link) != S_OK) return E_FAIL;
    if (!KyrCheckPointer(link, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    void* raw = nullptr;
    const HRESULT pointedStatus = link->GetPointedObject(IID_KyrBaseUnknown, &raw);
    KyrBaseUnknown_var pointed = KyrAdopt(static_cast<KyrBaseUnknown*>(raw));
    if (!pointed) return S_FALSE;
    if (KyrIAnnGeometryConnection_var target{pointed.get()}) {
        connection = KyrBaseUnknown_var(target.get());
        return pointedStatus;
    }
    KyrIOmbVirtualObject_var virtualObject(pointed.get());
    if (!KyrCheckPointer(virtualObject, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    void* real = nullptr;
    const HRESULT realStatus = virtualObject->GetRealObject(IID_KyrIAnnGeometryConnection, &real);
    KyrIAnnGeometryConnection_var resolved = KyrAdopt(static_cast<KyrIAnnGeometryConnection*>(real));
    connection = KyrBaseUnknown_var(resolved.get());
    return realStatus;
}

HRESULT KyrEAnnGeometryConnection::GetAnnotationDefinition(KyrBaseUnknown_var& annotation) {
    annotation = nullptr;
    KyrBaseUnknown_var resolved;
    const HRESULT status = GetResolvedConnection(resolved);
    // A direct connection (E_FAIL) or a link to nothing (S_FALSE) has no definition.
    if (status == E_FAIL || status == S_FALSE) return S_OK;
    if (FAILED(status)) return status;
    if (!resolved) return S_OK;
    // The connection of a 3D annotation is the annotation itself, or a feature the annotation aggregates.
    if (KyrIAnnAnnotation_var definition{resolved.get()}) {
        annotation = KyrBaseUnknown_var(definition.get());
        return S_OK;
    }
    KyrISpecObject_var feature(resolved.get());
    KyrSmartPtr<KyrISpecObject> father = feature ? KyrAdopt(feature->GetFather()) : nullptr;
    if (KyrIAnnAnnotation_var definition{father.get()}) annotation = KyrBaseUnknown_var(definition.get());
    return S_OK;
}
