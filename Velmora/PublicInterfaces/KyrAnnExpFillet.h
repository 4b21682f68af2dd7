// The fillet radius expert (dimension type 23): the radius of one fillet, read from the fillet's faces in the
// model (or the furtive circle of a parent), never measured on its drawn projection; the radius analyser gives
// the points, and the dimension line starts at the fillet's radius from the point on the arc.
#pragma once
#include "KyrAnnExpRadius.h"

class KyrAnnExpFillet : public KyrAnnExpRadius {
public:
    KyrAnnExpFillet(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                    KyrDimPositioningDomain domain, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    KyrAnnExpFillet(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                    AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    ~KyrAnnExpFillet() override;

protected:
    HRESULT Compute2DPoints() override;
    HRESULT ComputeValue() override;
    HRESULT CheckLocalRules() override;
    HRESULT CheckLocal2DRules() override;

private:
    // The fillet elements of the selection: a draw item's elements, the faces its edge bounds in its body, or a
    // parent's bounded faces (emptied first).
    void CollectFilletElements(KyrListValKyrBaseUnknown_var& elements) const;
    // The radius of one face, -1.0 when it gives none; false when the face is to be skipped.
    bool FaceRadius(KyrBaseUnknown* element, double& radius) const;
    HRESULT FurtiveCircleRadius();

    // The fillet's radius: -1.0 while not yet known.
    double _filletRadius = -1.0;
};
