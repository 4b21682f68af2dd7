// The cylinder experts: the radius (type 7) and the diameter (type 11) of a cylinder seen from the side,
// measured across its two silhouette lines. The input is one selection on the cylinder's face, or two: two lines,
// or two faces of the same cylinder (which become one selection).
#pragma once
#include "KyrAnnExpert.h"

class KyrAnnExpDimCylinder : public KyrAnnExpert {
public:
    ~KyrAnnExpDimCylinder() override;

protected:
    KyrAnnExpDimCylinder(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                         KyrDimPositioningDomain domain, AnnPositioningMode mode,
                         const KyrAnnConfiguration& configuration);
    KyrAnnExpDimCylinder(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                         const KyrMathPoint2D& point, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);

    HRESULT DispatchOperator3D2D() override;
    // One face: the silhouette seen first and the opposite one.
    HRESULT Generate3D() override;
    HRESULT Generate2D() override;
    HRESULT Compute2DPoints() override;
    HRESULT CheckLocalRules() override;
    HRESULT CheckLocal2DRules() override;

private:
    void ClearKinds();
    // Two faces of one cylinder become one selection; E_FAIL for anything else.
    HRESULT MergeFacesOfOneCylinder();
};

class KyrAnnExpDimCylinderRadius : public KyrAnnExpDimCylinder {
public:
    KyrAnnExpDimCylinderRadius(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                               KyrDimPositioningDomain domain, AnnPositioningMode mode,
                               const KyrAnnConfiguration& configuration);
    KyrAnnExpDimCylinderRadius(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                               const KyrMathPoint2D& point, AnnPositioningMode mode,
                               const KyrAnnConfiguration& configuration);
    ~KyrAnnExpDimCylinderRadius() override;
};

class KyrAnnExpDimCylinderDiameter : public KyrAnnExpDimCylinder {
public:
    KyrAnnExpDimCylinderDiameter(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                 double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                 const KyrAnnConfiguration& configuration);
    KyrAnnExpDimCylinderDiameter(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                 const KyrMathPoint2D& point, AnnPositioningMode mode,
                                 const KyrAnnConfiguration& configuration);
    ~KyrAnnExpDimCylinderDiameter() override;

protected:
    // The half dimension, with one selection only.
    HRESULT ApplyGraphics() override;
};
