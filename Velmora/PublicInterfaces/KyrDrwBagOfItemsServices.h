// Projection of a view point onto the draw items of a bag: the item the point belongs to and where on it the
// point falls.
#pragma once
#include "IDMCurve2D.h"
#include "IDMPoint2D.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

class KyrDrwBagOfItemsServices {
public:
    // Projects the point onto every item of the bag and takes the one it belongs to. Mode 0 takes the nearest
    // item; any other mode prefers items the projection falls inside of. The level is the calling annotation's
    // behaviour level (compared with 6, 7 and 15); the end flag, for curves that are neither segments nor
    // circles at level 15 or more, lets a projection exactly on an end parameter carry on along the tangent.
    // The outputs are written only when an item is taken: the projected point, the normal there (the tangent a
    // quarter turn clockwise; (1, 0) for a point), the item's end points and the item. S_OK, S_FALSE when the
    // projection fell outside a curve and no segment or curve it falls inside of was met, E_FAIL when no item
    // set a status or the bag is empty, E_UNEXPECTED for a null bag. A curve that gives no projection, point,
    // tangent or end points, or whose projection is not finite, is passed over.
    static HRESULT ComputeProjection(const KyrMathPoint2D& point, KyrIDrwBagOfItems* bag, unsigned char mode,
                                     int level, int endFlag, KyrMathPoint2D& projected, KyrMathVector2D& normal,
                                     KyrMathPoint2D& startPoint, KyrMathPoint2D& endPoint, KyrIDrawItem_var& item);
    // The item of the bag at the point (a new reference into result, null first). A local point is first turned
    // into view coordinates, and with a non-zero offset the nearest item is taken. E_FAIL when no item is taken
    // or the local point cannot be turned; E_UNEXPECTED for a null result or bag.
    static HRESULT GetObjectFromPoint(KyrIDrwBagOfItems* bag, const KyrMathPoint2D& point, unsigned char local,
                                      const double& offset, int level, KyrBaseUnknown** result);
    // The exact projection of the point onto one item: a point item's own point with the normal (1, 0); on a
    // curve the point at the projection's parameter clamped into the curve's range, and the normal there.
    // E_UNEXPECTED for a null item or one whose geometry cannot be read.
    static HRESULT GetRealProjectionOnGenItem(const KyrIDrawItem_var& item, const KyrMathPoint2D& point,
                                              KyrMathPoint2D& projected, KyrMathVector2D& normal);
    // The curve's parameter of the projection of the point (two doubles); on a circle brought into one turn from
    // the start, a point beyond the end of an arc nearer round the circle to its start getting a parameter just
    // below the start. A circle whose period is not positive keeps the raw parameter (reported). 0 for a null
    // curve.
    static double ComputeParamAtPoint(const IDMCurve2D_var& curve, const double point[2]);

private:
    static HRESULT GetRealProjectionOnCurve(const IDMCurve2D_var& curve, const KyrMathPoint2D& point,
                                            KyrMathPoint2D& projected, KyrMathVector2D& normal);
    static HRESULT GetRealProjectionOnPoint(const IDMPoint2D_var& pointItem, const KyrMathPoint2D& point,
                                            KyrMathPoint2D& projected, KyrMathVector2D& normal);
};
