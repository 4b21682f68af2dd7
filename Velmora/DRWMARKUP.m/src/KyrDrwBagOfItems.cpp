#include "KyrDrwBagOfItems.h"

#include <cmath>

#include "KyrDibTolerances.h"
#include "KyrDrwBagOfItemsServices.h"

KyrImplementClass(KyrDrwBagOfItems, Implementation, KyrBaseUnknown, KyrNull);

KyrDrwBagOfItems::KyrDrwBagOfItems(KyrBaseUnknown_var referenceView) : _referenceView(std::move(referenceView)) {}

KyrDrwBagOfItems::~KyrDrwBagOfItems() = default;

void* KyrDrwBagOfItems::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIDrwBagOfItems) return static_cast<KyrIDrwBagOfItems*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

void KyrDrwBagOfItems::EmptyBag() {
    _items = KyrListValKyrIDrawItem_var();
    _referenceView = nullptr;
}

void KyrDrwBagOfItems::AddItem(const KyrIDrawItem_var& item) {
    _items.Append(item);
}

int KyrDrwBagOfItems::GetNumberOfItems() {
    return _items.Size();
}

KyrIDrawItem_var KyrDrwBagOfItems::GetItem(int position) {
    if (position < 1 || position > _items.Size()) return nullptr;
    return _items[position];
}

KyrListValKyrIDrawItem_var KyrDrwBagOfItems::GetItemList() {
    return _items;
}

KyrBaseUnknown_var KyrDrwBagOfItems::GetReferenceView() {
    return _referenceView;
}

KyrMathBox2D KyrDrwBagOfItems::GetBoundingBox() {
    KyrMathBox2D box;
    for (int i = 1; i <= _items.Size(); ++i) {
        if (!_items[i]) continue;
        const KyrMathBox2D itemBox = _items[i]->GetBox2D();
        if (itemBox.IsEmpty()) continue;
        box.AddPoint(itemBox.GetLow());
        box.AddPoint(itemBox.GetHigh());
    }
    return box;
}

HRESULT KyrDrwBagOfItems::ComputeLocalCoordinates(const KyrMathPoint2D& viewPoint, KyrMathPoint2D& localPoint) {
    const KyrMathBox2D box = GetBoundingBox();
    if (box.IsEmpty()) return E_FAIL;
    const double tolerance = GetDibTolerance(3);
    const double width = box.GetHigh().GetX() - box.GetLow().GetX();
    const double height = box.GetHigh().GetY() - box.GetLow().GetY();
    const double dx = viewPoint.GetX() - box.GetLow().GetX();
    const double dy = viewPoint.GetY() - box.GetLow().GetY();
    const double u = width == 0.0 || std::fabs(dx) <= tolerance ? 0.0 : dx / width;
    const double v = height == 0.0 || std::fabs(dy) <= tolerance ? 0.0 : dy / height;
    localPoint = KyrMathPoint2D(u, v);
    return S_OK;
}

HRESULT KyrDrwBagOfItems::ComputeViewCoordinates(const KyrMathPoint2D& localPoint, KyrMathPoint2D& viewPoint) {
    const KyrMathBox2D box = GetBoundingBox();
    if (box.IsEmpty()) return E_FAIL;
    const double width = box.GetHigh().GetX() - box.GetLow().GetX();
    const double height = box.GetHigh().GetY() - box.GetLow().GetY();
    viewPoint = KyrMathPoint2D(width * localPoint.GetX() + box.GetLow().GetX(),
                               height * localPoint.GetY() + box.GetLow().GetY());
    return S_OK;
}

HRESULT KyrDrwBagOfItems::GetObjectFromPoint(const KyrMathPoint2D& point, unsigned char local, const double& offset,
                                             int level, KyrBaseUnknown** result) {
    return KyrDrwBagOfItemsServices::GetObjectFromPoint(static_cast<KyrIDrwBagOfItems*>(this), point, local, offset,
                                                        level, result);
}

HRESULT KyrDrwBagOfItems::GetLocalRef(double origin[2], double extent[2]) {
    const KyrMathBox2D box = GetBoundingBox();
    if (box.IsEmpty()) return E_FAIL;
    origin[0] = box.GetLow().GetX();
    origin[1] = box.GetLow().GetY();
    extent[0] = box.GetHigh().GetX() - box.GetLow().GetX();
    extent[1] = box.GetHigh().GetY() - box.GetLow().GetY();
    return S_OK;
}
