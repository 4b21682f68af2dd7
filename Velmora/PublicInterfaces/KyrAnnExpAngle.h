// The angle expert (dimension type 4): the angle between two lines of the view, from two selected lines or
// edges, one arc (between the normals at its ends), one curve seen from 3D, or one cone (two of its generators,
// or its axis and one generator in half-dimension mode). The line-line case analyser computes the vertex, the
// sector, the arc radius and the points; the expert prepares the two lines and computes the value in radians.
#pragma once
#include <optional>

#include "KyrAnnExpert.h"
#include "KyrMathDirection2D.h"

class KyrAnnExpAngle : public KyrAnnExpert {
public:
    KyrAnnExpAngle(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                   KyrDimPositioningDomain domain, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    KyrAnnExpAngle(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                   AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    ~KyrAnnExpAngle() override;

    // The sector to measure; -1 lets the analyser compute it from the selections. S_OK.
    HRESULT SetAngleCreationMode(int sector) override;
    // The sector given, or the one the analyser computed once run.
    int GetComputedAngleSector() override;

protected:
    HRESULT DispatchOperator3D2D() override;
    HRESULT Generate3D() override;
    HRESULT Generate2D() override;
    HRESULT Compute2DPoints() override;
    HRESULT ComputeValue() override;
    HRESULT CheckLocalRules() override;

    // The directions of the two sides as the analyser left them.
    KyrMathDirection2D _dir1, _dir2;

private:
    // The working plane as selection i's placements carry it.
    KyrMathPlane PlaneFor(const KyrAnnAnnotable& annotable) const;
    // The two short lines along the normals at the ends of an arc or curve.
    HRESULT LinesAtEnds(const KyrAnn2DGeometry& curve);
    // The generators of a cone selected alone, by the record's word 1 and the half-dimension mode.
    HRESULT GenerateCone();

    // The centre of an arc selected alone: the lines along its end normals meet there, and the line-line analyser
    // takes it as the vertex when it finds them parallel (a half turn).
    std::optional<KyrMathPoint2D> _arcCentre;
};
