// The distance and length expert (dimension types 0 and 2; an offset distance, type 1, between concentric
// circles): the anchors on the geometry, the ends of the dimension line, the extension-line kinds, the
// positioning point with its offset and domain, and the point codes of the records.
#pragma once
#include "KyrAnnExpert.h"

class KyrAnnExpDistance : public KyrAnnExpert {
public:
    KyrAnnExpDistance(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                      KyrDimPositioningDomain domain, AnnPositioningMode mode,
                      const KyrAnnConfiguration& configuration);
    KyrAnnExpDistance(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                      const KyrMathPoint2D& point, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    ~KyrAnnExpDistance() override;

protected:
    // A partial length measured in 3D on a line: the 3D line relimited by the limiting points.
    HRESULT Generate3D() override;
    // A partial length on a line: the line relimited by the limiting points (with one, up to the end kept).
    HRESULT Generate2D() override;
    HRESULT Compute2DPoints() override;
    HRESULT CheckLocalRules() override;
    HRESULT CheckLocal2DRules() override;

private:
    void TypeFromCount();
    // The measuring direction by measuring mode; flag 1 reads the characteristic points from the records.
    HRESULT GetMeasureDirection(KyrMathVector2D& direction, int flag);
    HRESULT ComputeAnchorPoints(const KyrMathVector2D* extension, KyrMathPoint2D* anchors);
    HRESULT AdjustLineAnchors(const KyrMathPoint2D* point, const KyrMathVector2D* extension,
                              KyrMathPoint2D* anchors);
    HRESULT IsConcentricWithDifferentRadii();
    HRESULT ComputeConcentricPoints();
    KyrMathVector2D Orient(const KyrMathVector2D& vector) const;
    // Whether the vectors are orthogonal within the resolution.
    bool Orthogonal(const KyrMathVector2D& u, const KyrMathVector2D& v) const;
    // The point codes of the selections on lines, and their anchors recomputed from the records.
    void SetLineCodes(const int codes[2]);
    void RecordAnchors(const KyrMathVector2D* extension, KyrMathPoint2D* anchors);
    // The plane the annotable's view shows it in: the view plane, carried back by its placements.
    KyrMathPlane PlaneSeenBy(const KyrAnnAnnotable& annotable) const;
    // The point selection i was picked at (the base's, else the selection's own); false without one.
    bool Pick(int i, KyrMathPoint2D& point) const;
};
