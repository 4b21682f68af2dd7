// The radius (type 24) and diameter (type 25) of a torus face seen from the side, measured on its equator circle
// seen edge-on.
#pragma once
#include "KyrAnnExpert.h"

class KyrAnnExpDimTorus : public KyrAnnExpert {
public:
    KyrAnnExpDimTorus(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                      double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                      const KyrAnnConfiguration& configuration);
    KyrAnnExpDimTorus(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                      const KyrMathPoint2D& point, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    ~KyrAnnExpDimTorus() override;

protected:
    HRESULT DispatchOperator3D2D() override;
    HRESULT Generate3D() override;
    HRESULT Compute2DPoints() override;
    HRESULT CheckLocalRules() override;
    HRESULT CheckLocal2DRules() override;
    HRESULT ApplyGraphics() override;

private:
    void Setup(KyrDrwDimType type);
};
