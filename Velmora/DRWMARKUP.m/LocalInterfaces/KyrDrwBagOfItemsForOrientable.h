// A bag of items as an element that orients the markups placed next to it: the foot of a point on the bag, the
// ends of the item it falls on, and the reverse of the tangent there turned by an angle.
#pragma once
#include "KyrIDrwOrientable.h"
#include "KyrMetaClass.h"

class KyrDrwBagOfItemsForOrientable : public KyrIDrwOrientable {
    KyrDeclareClass;

public:
    // S_OK, nothing done.
    int HasOwnOrientation() override;
    // Appends the foot and the ends of the item taken (three new KyrMathPoint2D) and the direction (one new
    // KyrMathDirection2D). 1, or 2 when the projection fell outside a curve; 0, nothing appended, without a bag
    // or when the projection fails.
    int ComputeOrientation(const KyrMathPoint2D& point, double angle, KyrRawCollPV& points, KyrRawCollPV& directions,
                           int mode, const int& level) override;
    // S_OK, nothing done.
    int ResetOrientation() override;
};
