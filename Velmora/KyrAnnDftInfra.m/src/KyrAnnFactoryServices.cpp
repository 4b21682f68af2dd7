/*
 * Tells whether an object, or the drawing item found at a point, is linked to a 3D weld. Both
 * overloads reduce their input to a linkable object and leave the verdict to one helper, which
 * follows the link and asks the linked object for the weld interface. S_OK means yes and S_FALSE
 * no; as both are success codes, callers must compare with S_OK and not use SUCCEEDED.
 */
#include "KyrAnnFactoryServices.h"

#include "KyrIAnnWeldAnnotable.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwGenerativeToolBox.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrAnnFactoryServices");

namespace {
KyrIDftLinkableObject_var LinkableOfItem(KyrIDrawItem* item) {
    KyrIDftLinkableObject_var linkable;
    item->GetLinkableObject(linkable);
    return linkable;
}

HRESULT LinkedToWeld(const KyrIDftLinkableObject_var& linkable) {
    if (!linkable) return S_FALSE;
    KyrBaseUnknown_var linked;
    linkable->GetLinkedObject(linked);
    KyrIAnnWeldAnnotable_var weld(linked.get());
    return weld ? S_OK : S_FALSE;
}
}  // namespace

HRESULT KyrAnnFactoryServices::IsRelatedTo3DWeld(KyrBaseUnknown* object) {
    // Null is an ordinary "no" here, whereas the overload with a point reports it and answers
    // E_UNEXPECTED.
    if (!object) return S_FALSE;
    KyrIDrawItem_var item(object);
    // A drawing item is asked for its linkable object; anything else is tried as a linkable object
    // itself.
    return LinkedToWeld(item ? LinkableOfItem(item) : KyrIDftLinkableObject_var(object));
}

HRESULT KyrAnnFactoryServices::IsRelatedTo3DWeld(KyrBaseUnknown* object, const KyrMathPoint2D& point) {
    if (!KyrCheckPointer(object, "")) return E_UNEXPECTED;
    KyrIDrawItem_var item(object);
    if (!item) return LinkedToWeld(KyrIDftLinkableObject_var(object));
    KyrIDrwGenerativeToolBox_var toolbox = KyrAdopt(KyrCreateKyrIDrwGenerativeToolBox());
    if (!KyrCheckPointer(toolbox.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrIDrawItem_var items;
    // Lists count from 1. If the search fails, finds nothing or yields a null first item, the item
    // passed in is kept and tested instead.
    if (SUCCEEDED(toolbox->GetDrawItemsAt(item, point, items)) && items.Size() > 0 && items[1]) item = items[1];
    return LinkedToWeld(LinkableOfItem(item));
}
