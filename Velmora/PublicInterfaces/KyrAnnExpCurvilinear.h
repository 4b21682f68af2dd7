// The curvilinear length expert (dimension type 3, a curve, line or ellipse) and the arc length expert (type 22,
// an arc of circle): the length along one curve, in the view or in 3D, or in measuring mode 6 the value the
// feature that produced the geometry gives. The dimension line follows the curve at the offset (representation
// modes 3, 5, 6, 7) or runs horizontally (1) or vertically (2); a partial length relimits the curve between its
// limiting points first.
#pragma once
#include <optional>

#include "KyrAnnExpert.h"

class KyrAnnExpCurvilinear : public KyrAnnExpert {
public:
    KyrAnnExpCurvilinear(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                         double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                         const KyrAnnConfiguration& configuration);
    KyrAnnExpCurvilinear(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                         const KyrMathPoint2D& point, AnnPositioningMode mode,
                         const KyrAnnConfiguration& configuration);
    ~KyrAnnExpCurvilinear() override;

protected:
    // A partial true-3D length: the 3D curve relimited by the limiting points.
    HRESULT Generate3D() override;
    // A partial length in the view: the curve relimited by the limiting points.
    HRESULT Generate2D() override;
    HRESULT Compute2DPoints() override;
    HRESULT ComputeValue() override;
    HRESULT CheckLocalRules() override;

private:
    // The end kept with one limiting point: whether it is the curve's end (else its start), from the pick of a
    // selection or the point code of a parent. E_UNEXPECTED (reported) for a missing selection.
    HRESULT KeptEnd(const std::optional<KyrMathPoint2D>& pick, const KyrMathPoint2D& start,
                    const KyrMathPoint2D& end, bool closedAtPick, bool limitNearerEnd, bool& keepEnd);
    // The offset from the positioning point, by representation mode, with the directions u and v.
    HRESULT OffsetFromPoint(const KyrMathPoint2D& point, const KyrMathPoint2D& start, const KyrMathVector2D& u,
                            const KyrMathVector2D& v, bool onLine);
    // The value a producing feature gives in measuring mode 6.
    HRESULT ProvidedValue(double& value) const;
};
