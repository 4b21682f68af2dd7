// The radius expert (dimension type 5): the radius of one circle, ellipse or curve, its points computed by the
// radius analyser. The expert's offset carries the curve parameter of the dimension's position on the element.
#pragma once
#include "KyrAnnExpert.h"

class KyrAnnExpRadius : public KyrAnnExpert {
public:
    KyrAnnExpRadius(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                    KyrDimPositioningDomain domain, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    KyrAnnExpRadius(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                    AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    ~KyrAnnExpRadius() override;

    // The offset (the curve parameter of the position) alone; the domain is left untouched. S_OK.
    HRESULT GetPositioningData(double& offset, KyrDimPositioningDomain& domain) override;

protected:
    HRESULT Compute2DPoints() override;
    HRESULT CheckLocalRules() override;
    // Runs the radius analyser on the first selection. With the parameter, the offset goes in as the analyser's
    // parameter with the positioning mode, and the parameter it ends with becomes the offset.
    HRESULT AnalyseRadius(bool withParameter);
};
