/*
 * Answers questions about drawn items through their KyrIDrawItem interface: whether an item is
 * projected, which linkable object it has, and which generated item lies at a point. The extension
 * holds no state; each call fetches the interface again from the extended object.
 */
#include "KyrEDrwItemAnnProjectedGeom.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwGenerativeToolBox.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftLegacy.m\\src\\KyrEDrwItemAnnProjectedGeom");

KyrImplementExtension(KyrEDrwItemAnnProjectedGeom, DataExtension, KyrBaseUnknown, "KyrDrwItemCurve",
                      "KyrDrwItemEllipse", "KyrDrwItemCircle", "KyrDrwItemLine", "KyrDrwItemPoint", "KyrEarlyGenItem",
                      "KyrEarlyGenPoint", "DrwGenHybridItem");

int KyrEDrwItemAnnProjectedGeom::IsProjectedGeom() {
    KyrIDrawItem_var item(GetImpl(0));
    // A missing interface also answers 0, the same as a drawn item.
    if (!KyrCheckPointer(item.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    return item->IsDrawn() == 0 ? 1 : 0;
}

HRESULT KyrEDrwItemAnnProjectedGeom::GetLinkableObject(KyrIDftLinkableObject_var& linkable, unsigned char flag) {
    KyrIDrawItem_var item(GetImpl(0));
    if (!KyrCheckPointer(item.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDftLinkableObject_var found;
    HRESULT hr = item->GetLinkableObjectWithFlag(found, flag);
    // The caller's handle is replaced only on S_OK; any other status leaves it as it was.
    if (hr == S_OK) linkable = found;
    return hr;
}

HRESULT KyrEDrwItemAnnProjectedGeom::GetGeneratedItemAtPoint(const KyrMathPoint2D& point, KyrIDrawItem_var& item) {
    item = nullptr;
    KyrIDrawItem_var drawItem(GetImpl(0));
    if (!KyrCheckPointer(drawItem.get(), KYR_CHECK_NULL_HANDLER)) return E_INVALIDARG;
    KyrIDrwGenerativeToolBox_var toolbox = KyrAdopt(KyrCreateKyrIDrwGenerativeToolBox());
    if (!toolbox) return S_FALSE;
    const KyrMathPoint2D at(point);
    KyrListValKyrIDrawItem_var items;
    HRESULT hr = toolbox->GetDrawItemsAt(drawItem, at, items);
    if (hr != S_OK) return hr;
    // The list counts from 1. An empty list still gives S_OK, so callers must test item for null.
    if (items.Size() > 0) item = items[1];
    return S_OK;
}
