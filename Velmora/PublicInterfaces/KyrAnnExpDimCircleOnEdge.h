// The radius (type 8) and diameter (type 12) of a 3D circle seen edge-on, which the view shows as a segment:
// measured across the two lines through its ends.
#pragma once
#include "KyrAnnExpert.h"

class KyrAnnExpDimCircleOnEdge : public KyrAnnExpert {
public:
    KyrAnnExpDimCircleOnEdge(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                             KyrAnnAnnotable** annotables, double offset, KyrDimPositioningDomain domain,
                             AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    KyrAnnExpDimCircleOnEdge(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                             KyrAnnAnnotable** annotables, const KyrMathPoint2D& point, AnnPositioningMode mode,
                             const KyrAnnConfiguration& configuration);
    ~KyrAnnExpDimCircleOnEdge() override;

protected:
    HRESULT Compute2DPoints() override;
    HRESULT CheckLocalRules() override { return S_OK; }
    HRESULT CheckLocal2DRules() override;
    HRESULT ApplyGraphics() override;

private:
    void Setup(KyrDrwDimType type);
};
