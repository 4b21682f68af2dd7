// An extended line of an annotation: the infinite line through its two defining points (characteristics 2, its
// origin at the first, its ends t0 away along its unit direction), which keeps the two points it was defined by.
// Through points within t1 of each other it is no line but a point, as the line of two points is. A 2D geometry
// made from one keeps this class.
#pragma once
#include "KyrAnnLine2D.h"

class KyrAnnExtLine2D : public KyrAnnLine2D {
public:
    KyrAnnExtLine2D(const KyrMathPoint2D& first, const KyrMathPoint2D& second,
                    const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default);

    // The two points the line was defined by, as given.
    const KyrMathPoint2D& GetFirstDefiningPoint() const { return _first; }
    const KyrMathPoint2D& GetSecondDefiningPoint() const { return _second; }

private:
    KyrMathPoint2D _first, _second;
};
