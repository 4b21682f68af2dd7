/*
 * Resolves a parameter link by reading the link attribute of the feature it extends and wrapping
 * the result in a new descriptor, which passes interface queries on to the parameter.
 */
#include "KyrDrwParmIntLinkStandIn.h"

#include "KyrDictionary.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwParmIntLinkStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrDrwParmIntLinkStandIn::Attach() {
    // An implementation the dictionary already has is kept, so repeated calls succeed without
    // attaching twice.
    if (KyrDictionary::Find("DrwParmIntLink", KyrIDrwParmLink::ClassId())) return S_OK;
    return KyrDictionary::AttachFake(
        "DrwParmIntLink", KyrIDrwParmLink::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrDrwParmIntLinkStandIn); },
        &KyrCastTo<KyrIDrwParmLink, KyrDrwParmIntLinkStandIn>);
}

HRESULT KyrDrwParmIntLinkStandIn::GetLinkedObject(KyrBaseUnknown_var& object) {
    object = nullptr;
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwParmIntLinkLinkToParm();
    // A removed parameter reads as none: the descriptor then designates nothing.
    KyrBaseUnknown_var parameter = KyrAdopt(access->GetLink(key));
    // A descriptor is made for a null parameter too, so success here doesn't prove that the link
    // has a target.
    object = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrDrwParmDescriptor(parameter.get())));
    return S_OK;
}

void* KyrDrwParmDescriptor::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_PLMIOmbVirtualObjectDescriptor) return static_cast<PLMIOmbVirtualObjectDescriptor*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrDrwParmDescriptor::GetLeafObject(const KyrIID& iid, void** object) {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    // No leaf is a success with a null object: callers must test the pointer as well as the
    // result.
    if (!_leaf) return S_OK;
    return _leaf->QueryInterface(iid, object);
}
