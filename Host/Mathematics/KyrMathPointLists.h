// Lists of 2D points and directions held by pointer, numbered from 1; whoever receives such a list frees its
// elements.
#pragma once
#include "KyrLists.h"
#include "KyrMathDirection2D.h"
#include "KyrMathPoint2D.h"

typedef KyrListVal<KyrMathPoint2D*> KyrListPtrKyrMathPoint2D;
typedef KyrListVal<KyrMathDirection2D*> KyrListPtrKyrMathDirection2D;
// 2D points held by value.
typedef KyrListVal<KyrMathPoint2D> KyrListValKyrMathPoint2D;

// Frees every point of the list, from the last to the first, and empties it.
inline void KyrFreePoints(KyrListPtrKyrMathPoint2D& points) {
    for (int i = points.Size(); i >= 1; --i) delete points[i];
    points.RemoveAll();
}
