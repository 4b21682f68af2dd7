// The minimum/maximum distance expert (dimension type 26, given by the factory): the shortest distance between
// two elements in the view, taken over the pieces that limit them, with a check that the shortest segment ends on
// a selected face.
#pragma once
#include "KyrAnnExpert.h"

class KyrAnnExpDistMinMax : public KyrAnnExpert {
public:
    KyrAnnExpDistMinMax(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                        double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                        const KyrAnnConfiguration& configuration);
    KyrAnnExpDistMinMax(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                        const KyrMathPoint2D& point, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    ~KyrAnnExpDistMinMax() override;

protected:
    HRESULT Compute2DPoints() override;
    HRESULT CheckLocalRules() override;

private:
    void Construct(KyrDrwDimType type);
    // The shortest distance of the two 2D geometries: its ends on geometry 1 and 2; E_FAIL below t1 or none.
    HRESULT WholeDistance(KyrMathPoint2D& a, KyrMathPoint2D& b) const;
    // The shortest distance over the first limiting pieces of each selection (E_FAIL when two touch).
    HRESULT PairwiseDistance(const std::vector<KyrAnn2DGeometry>* limits, KyrMathPoint2D& a, KyrMathPoint2D& b) const;
    // The shortest segment must end on a selected face.
    HRESULT CheckFace(const KyrMathPoint2D& a, const KyrMathPoint2D& b) const;
};
