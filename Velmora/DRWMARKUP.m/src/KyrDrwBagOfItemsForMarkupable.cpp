#include "KyrDrwBagOfItemsForMarkupable.h"

#include "KyrDrwBagOfItemsServices.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\DRWMARKUP.m\\src\\KyrDrwBagOfItemsForMarkupable");

KyrImplementExtension(KyrDrwBagOfItemsForMarkupable, CacheExtension, KyrDrwMarkupableExt, "KyrDrwBagOfItems");

namespace {
// The vector made a unit one; a null vector stays null.
KyrMathVector2D Unit(KyrMathVector2D vector) {
    if (vector.SquareNorm() > 0.0) vector.Normalize();
    return vector;
}

bool IsEmpty(KyrIDrwBagOfItems* bag) {
    return bag->GetNumberOfItems() == 0 || bag->GetBoundingBox().IsEmpty();
}
}  // namespace

HRESULT KyrDrwBagOfItemsForMarkupable::ComputeReferenceData(KyrMathPoint2D& reference, double& first, double& second,
                                                            const KyrMathPoint2D& viewPoint, KyrAssPositioningBehavior,
                                                            KyrAssProjectingMode, const unsigned char& keep,
                                                            const int& level) {
    KyrIDrwBagOfItems_var bag(GetImpl());
    if (!KyrCheckPointer(bag, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (IsEmpty(bag.get())) return E_FAIL;

    HRESULT answer = S_OK;
    KyrMathPoint2D foot, start, end;
    KyrMathVector2D normal;
    KyrIDrawItem_var item;
    if (keep) {
        // The element kept: the foot of the point on the item found at the previous reference.
        KyrMathPoint2D previous;
        if (FAILED(bag->ComputeViewCoordinates(reference, previous))) return E_FAIL;
        const HRESULT projected = KyrDrwBagOfItemsServices::ComputeProjection(previous, bag.get(), 1, level, 0, foot,
                                                                             normal, start, end, item);
        if (FAILED(projected) || !item) return E_FAIL;
        if (item->GetItemType() != 1)
            answer = KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(item, viewPoint, foot, normal);
        first = 0.0;
        second = 0.0;
    } else {
        // Below level 15 the projection runs at level 1, its mode the low byte of the level.
        const int projectionLevel = level >= 15 ? level : 1;
        const unsigned char mode = level >= 15 ? 1 : static_cast<unsigned char>(level & 0xFF);
        KyrDrwBagOfItemsServices::ComputeProjection(viewPoint, bag.get(), mode, projectionLevel, 0, foot, normal,
                                                    start, end, item);
        if (!KyrCheckPointer(item, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        if (level >= 6) answer = KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(item, viewPoint, foot, normal);
        const KyrMathVector2D n = Unit(normal);
        const KyrMathVector2D v = viewPoint - foot;
        first = n.Dot(v);
        if (level >= 6) second = n.GetX() * v.GetY() - n.GetY() * v.GetX();
    }
    if (SUCCEEDED(answer)) bag->ComputeLocalCoordinates(foot, reference);
    return answer;
}

HRESULT KyrDrwBagOfItemsForMarkupable::ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint,
                                                                         const KyrMathPoint2D& reference, double first,
                                                                         double second, KyrAssPositioningBehavior,
                                                                         KyrAssProjectingMode, const int& level) {
    const double u = reference.GetX(), v = reference.GetY();
    const bool outside = !(u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0) || (level < 6 && u == 0.0 && v == 0.0);
    if (outside && first != 0.0) return E_FAIL;

    KyrIDrwBagOfItems_var bag(GetImpl());
    if (!KyrCheckPointer(bag, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (bag->GetNumberOfItems() == 0) return E_FAIL;

    KyrMathPoint2D onView;
    if (FAILED(bag->ComputeViewCoordinates(reference, onView))) {
        if (level >= 6) viewPoint = reference;
        return E_FAIL;
    }
    KyrMathPoint2D foot, start, end;
    KyrMathVector2D normal;
    KyrIDrawItem_var item;
    HRESULT answer = KyrDrwBagOfItemsServices::ComputeProjection(onView, bag.get(), first == 0.0 ? 1 : 0, level, 0,
                                                                 foot, normal, start, end, item);
    if (level < 6) {
        if (answer != S_OK) return answer;
        viewPoint = onView;
    } else {
        viewPoint = onView;
        if (FAILED(answer)) return answer;
    }
    if (!item) return answer;
    const KyrMathVector2D n = Unit(normal);
    if (level >= 6 && second != 0.0) {
        KyrMathPoint2D exact;
        KyrMathVector2D exactNormal;
        answer = KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(item, onView, exact, exactNormal);
        const KyrMathVector2D m = Unit(exactNormal);
        foot = exact + KyrMathVector2D(-m.GetY(), m.GetX()) * second;
    }
    if (first != 0.0) foot = foot + n * first;
    viewPoint = foot;
    return answer;
}

HRESULT KyrDrwBagOfItemsForMarkupable::GetCharacteristicPoints(int, KyrListValKyrMathPoint2D&) {
    return E_NOTIMPL;
}
