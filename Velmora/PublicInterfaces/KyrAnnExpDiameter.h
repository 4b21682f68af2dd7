// The diameter expert (dimension type 9): the diameter of one circle, its points computed by the diameter
// analyser. The expert's offset carries the curve parameter of the dimension's position on the circle.
#pragma once
#include "KyrAnnExpert.h"

class KyrAnnExpDiameter : public KyrAnnExpert {
public:
    KyrAnnExpDiameter(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                      KyrDimPositioningDomain domain, AnnPositioningMode mode,
                      const KyrAnnConfiguration& configuration);
    KyrAnnExpDiameter(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                      const KyrMathPoint2D& point, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    ~KyrAnnExpDiameter() override;

    // The offset (the curve parameter of the position) alone; the domain is left untouched. S_OK.
    HRESULT GetPositioningData(double& offset, KyrDimPositioningDomain& domain) override;

protected:
    HRESULT Compute2DPoints() override;
    HRESULT CheckLocalRules() override;
};
