// A drafting element that orients the markups placed next to it: where a markup's point lies on the element and
// in which direction the markup runs there.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIDrwOrientable;

class KyrIDrwOrientable : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Whether the element keeps an orientation of its own (0: none).
    virtual int HasOwnOrientation() = 0;
    // Appends to points the point snapped onto the element (then, when found, the two ends of the segment it
    // lies on) and to directions the direction there, each a new object the caller owns (KyrMathPoint2D,
    // KyrMathDirection2D). The angle is in degrees; the projecting mode and the version choose the geometry.
    // 1 when the element could be oriented on, 0 otherwise.
    virtual int ComputeOrientation(const KyrMathPoint2D& point, double angle, KyrRawCollPV& points,
                                   KyrRawCollPV& directions, int mode, const int& version) = 0;
    // Forgets what the element keeps of a past orientation (0: nothing kept).
    virtual int ResetOrientation() = 0;
};
typedef KyrSmartPtr<KyrIDrwOrientable> KyrIDrwOrientable_var;
