#include "KyrDrwBagOfItemsForOrientable.h"

#include <cmath>

#include "KyrDrwBagOfItemsServices.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrMathConstants.h"
#include "KyrMathDirection2D.h"

KyrImplementExtension(KyrDrwBagOfItemsForOrientable, CacheExtension, KyrBaseUnknown, "KyrDrwBagOfItems");

int KyrDrwBagOfItemsForOrientable::HasOwnOrientation() {
    return S_OK;
}

int KyrDrwBagOfItemsForOrientable::ComputeOrientation(const KyrMathPoint2D& point, double angle, KyrRawCollPV& points,
                                                      KyrRawCollPV& directions, int, const int& level) {
    KyrIDrwBagOfItems_var bag(GetImpl());
    if (!bag) return 0;
    KyrMathPoint2D foot, start, end;
    KyrMathVector2D normal;
    KyrIDrawItem_var item;
    const HRESULT projected =
        KyrDrwBagOfItemsServices::ComputeProjection(point, bag.get(), 1, level, 1, foot, normal, start, end, item);
    if (FAILED(projected)) return 0;
    points.Append(new KyrMathPoint2D(foot));
    points.Append(new KyrMathPoint2D(start));
    points.Append(new KyrMathPoint2D(end));
    // The reverse of the tangent, turned counter-clockwise by the angle.
    const double x = normal.GetY(), y = -normal.GetX();
    const double radians = angle * KyrDegreeToRadian;
    const double c = std::cos(radians), s = std::sin(radians);
    directions.Append(new KyrMathDirection2D(c * x - s * y, s * x + c * y));
    return projected == S_FALSE ? 2 : 1;
}

int KyrDrwBagOfItemsForOrientable::ResetOrientation() {
    return S_OK;
}
