// The radius (type 6) and diameter (type 10) of a circle along the measuring direction, between the two tangents
// across it.
#pragma once
#include "KyrAnnExpert.h"

class KyrAnnExpDimTangent : public KyrAnnExpert {
public:
    KyrAnnExpDimTangent(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                        double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                        const KyrAnnConfiguration& configuration);
    KyrAnnExpDimTangent(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                        const KyrMathPoint2D& point, AnnPositioningMode mode,
                        const KyrAnnConfiguration& configuration);
    ~KyrAnnExpDimTangent() override;

protected:
    HRESULT Compute2DPoints() override;
    HRESULT CheckLocalRules() override { return S_OK; }
    HRESULT ApplyGraphics() override;
};
