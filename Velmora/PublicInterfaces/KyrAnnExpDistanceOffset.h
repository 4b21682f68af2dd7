// The offset distance expert (dimension type 1): between two concentric circles of different radii measured along
// a direction, or, in measuring mode 3, between two curves along the normal of the first at the picked place.
#pragma once
#include "KyrAnnExpert.h"

class KyrAnnExpDistanceOffset : public KyrAnnExpert {
public:
    KyrAnnExpDistanceOffset(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                            KyrDimPositioningDomain domain, AnnPositioningMode mode,
                            const KyrAnnConfiguration& configuration);
    KyrAnnExpDistanceOffset(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                            const KyrMathPoint2D& point, AnnPositioningMode mode,
                            const KyrAnnConfiguration& configuration);
    ~KyrAnnExpDistanceOffset() override;

protected:
    HRESULT Compute2DPoints() override;
    HRESULT CheckLocalRules() override;
    HRESULT CheckLocal2DRules() override;

private:
    // S_OK when the concentric computation applies.
    HRESULT UseConcentricCase();
    HRESULT ComputeConcentricOffset();
    // From the start point: its foot on curve 1 and, along the normal there, the hit on curve 2. S_OK only when
    // that hit lies on curve 2 itself.
    HRESULT ProjectAcross(const KyrMathPoint2D& start, KyrMathPoint2D& anchor1, KyrMathPoint2D& anchor2) const;
    // ProjectAcross, and once more from its second anchor (from the first when the second stayed at the origin)
    // when it fails.
    HRESULT ProjectAcrossTwice(const KyrMathPoint2D& start, KyrMathPoint2D& anchor1, KyrMathPoint2D& anchor2) const;
    HRESULT ComputeAcrossCurves();
};
