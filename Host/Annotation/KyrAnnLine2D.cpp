/*
 * Builds 2D lines as a two-vertex curve plus a unit direction, an origin and flags for infinite
 * ends. The factories place an infinite end at the finite distance t0 and pass the matching flags
 * to the protected constructor. When the curve is relimited, everything derived from it is
 * computed again, so the fields stay in step with the curve.
 */
#include "KyrAnnLine2D.h"

namespace {
KyrMathVector2D Unit(KyrMathVector2D vector) {
    vector.Normalize();
    return vector;
}

// The unit direction from start to end; null for ends within t1.
KyrMathVector2D DirectionOf(const KyrGeoCurve2D& curve, const KyrAnnConfiguration& configuration) {
    const KyrMathVector2D along = curve.GetEnd() - curve.GetStart();
    return along.Norm() < configuration.GetTolerance(1) ? KyrMathVector2D() : Unit(along);
}
}  // namespace

// The direction is taken from the curve's ends, not passed in, so it cannot disagree with them.
KyrAnnLine2D::KyrAnnLine2D(const KyrGeoCurve2D& curve, const KyrMathPoint2D& origin, int characteristics,
                           int startInfinite, int endInfinite, const KyrAnnConfiguration& configuration)
    : KyrAnn2DElement(curve, configuration),
      _direction(DirectionOf(curve, configuration)),
      _origin(origin),
      _characteristics(characteristics),
      _startInfinite(startInfinite),
      _endInfinite(endInfinite) {}

// The characteristics given here are provisional: the body sets 1 for a point or 0 for a segment.
KyrAnnLine2D::KyrAnnLine2D(const KyrMathPoint2D& start, const KyrMathPoint2D& end,
                           const KyrAnnConfiguration& configuration)
    : KyrAnn2DElement(KyrGeoCurve2D(), configuration), _origin(start), _characteristics(2) {
    const KyrMathVector2D direction = end - start;
    if (direction.Norm() < configuration.GetTolerance(1)) {
        // Both vertices become the start, so the slightly different end is dropped; the direction
        // stays null, which is what IsPoint tests.
        _curve = KyrGeoCurve2D::MakeLine(start, start);
        _characteristics = 1;
        return;
    }
    _direction = Unit(direction);
    _curve = KyrGeoCurve2D::MakeLine(start, end);
    _characteristics = 0;
}

KyrAnnLine2D KyrAnnLine2D::Segment(const KyrMathPoint2D& start, const KyrMathPoint2D& end,
                                   const KyrAnnConfiguration& configuration) {
    return KyrAnnLine2D(KyrGeoCurve2D::MakeLine(start, end), start, 0, 0, 0, configuration);
}

KyrAnnLine2D KyrAnnLine2D::HalfLine(const KyrMathPoint2D& finite, const KyrMathVector2D& direction, bool endInfinite,
                                    const KyrAnnConfiguration& configuration) {
    // Normalizing first makes the reach t0 whatever the length of the direction given.
    const KyrMathVector2D far = Unit(direction) * configuration.GetTolerance(0);
    if (endInfinite) return KyrAnnLine2D(KyrGeoCurve2D::MakeLine(finite, finite + far), finite, 1, 0, 1, configuration);
    // The line still runs along the direction, towards the finite point. With t0 = 100, finite
    // point (0, 0) and direction (2, 0), it starts at (-100, 0), which is also its origin, and
    // ends at (0, 0).
    return KyrAnnLine2D(KyrGeoCurve2D::MakeLine(finite - far, finite), finite - far, 1, 1, 0, configuration);
}

KyrAnnLine2D KyrAnnLine2D::Infinite(const KyrMathPoint2D& origin, const KyrMathVector2D& direction,
                                    const KyrAnnConfiguration& configuration) {
    const KyrMathVector2D far = Unit(direction) * configuration.GetTolerance(0);
    return KyrAnnLine2D(KyrGeoCurve2D::MakeLine(origin - far, origin + far), origin, 2, 1, 1, configuration);
}

void KyrAnnLine2D::Relimited() {
    // A relimited line is the segment between its new ends.
    _direction = DirectionOf(_curve, _configuration);
    _origin = GetStart();
    _characteristics = 0;
    _startInfinite = _endInfinite = 0;
}
