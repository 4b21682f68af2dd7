/*
 * Checks a pasted self link, which ties a text to a parameter, and clears it when the parameter's
 * component is no longer the object's own. The linked object is followed through its descriptor to
 * a bound component, and that component is compared with the link. A lookup that fails ends with
 * E_UNEXPECTED and leaves the link set.
 */
#include "KyrEDrwParmSelfLinkCCP.h"

#include "KyrExtensionClass.h"
#include "KyrDrwParmLinksServices.h"
#include "KyrIDrwParmLink.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwParmSelfLinkCCP");

KyrImplementExtension(KyrEDrwParmSelfLinkCCP, CacheExtension, ObjectCCP_SPEC, "DrwParmSelfLink");

HRESULT KyrEDrwParmSelfLinkCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                    KyrListValKyrBaseUnknown_var*, int mode) {
    if (mode != 0) return S_OK;
    KyrBaseUnknown* object = GetImpl();
    KyrISpecAttrAccess_var access(object);
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    KyrIDrwParmLink_var link(object);
    if (!KyrCheckPointer(link.get(), "")) return E_UNEXPECTED;
    KyrBaseUnknown_var linked;
    if (!KyrCheckBool(SUCCEEDED(link->GetLinkedObject(linked)), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(linked.get(), "")) return E_UNEXPECTED;
    // What the link leads to is used as a descriptor, not as the component itself, so it has to be
    // bound before the comparison.
    PLMIOmbVirtualObjectDescriptor_var descriptor(linked.get());
    if (!KyrCheckPointer(descriptor.get(), "")) return E_UNEXPECTED;
    KyrBaseUnknown_var component;
    if (!KyrCheckBool(SUCCEEDED(descriptor->Bind(component)), "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(component.get(), "")) return E_UNEXPECTED;
    bool same = true;
    // A failed comparison returns before same is read, so the link is cleared on a definite no
    // alone.
    if (!KyrCheckBool(SUCCEEDED(KyrDrwParmLinksServices::AreInSameComponent(object, component, same)), ""))
        return E_UNEXPECTED;
    // The parameter stayed in a component the text has left.
    if (!same &&
        !KyrCheckBool(SUCCEEDED(access->UnsetAttributeValue(KyrKeySetDraftCatalog::GetKeyDrwParmSelfLinkLinkToParm())),
                      ""))
        return E_UNEXPECTED;
    return S_OK;
}
