/*
 * Lays out a diameter dimension on a circle or an arc: a direction through the centre is chosen
 * from the measuring mode, and the two diameter points, the anchors and the extension-line kinds
 * follow from it. The direction must therefore be settled before any of those points is written. A
 * geometry that is not a circle, or a mode outside 1 to 5, ends in E_FAIL.
 */
#include "KyrAnnCircleDiameter.h"

#include "KyrMathDirection2D.h"

HRESULT KyrAnnCircleDiameter::Compute(const int&, KyrAnnAssociativity* associativities,
                                      KyrAnnDescription& description) {
    // 1. The associativity and the circle.
    if (IsEmpty() || FAILED(CopyAssociativities(1, associativities))) return E_FAIL;
    if (_geometries[0].GetGeometryType() != 3) return E_FAIL;
    const KyrAnnCircle2D* circle = _geometries[0].AsCircle();
    if (!circle) return E_FAIL;

    // 2, 3. The direction of the diameter by measuring mode.
    description.SetMode(9);
    const KyrMathPoint2D centre = circle->GetCenter();
    const double radius = circle->GetRadius();
    KyrMathVector2D d(1.0, 0.0);
    KyrMathPoint2D position;
    switch (_measuringMode) {
        case 1: break;
        case 2: d = KyrMathVector2D(0.0, 1.0); break;
        case 3:
        case 5:
            // The position falls back in turn to the positioning point, the first given point, the
            // stored parameter and a point left of the centre. With centre (10, 5), radius 3 and
            // none of them given, position is (7, 5), d is (-1, 0), point1 is (13, 5) and point2
            // is (7, 5).
            if (_positioningPoint)
                position = *_positioningPoint;
            else if (!_givenPoints.empty())
                position = _givenPoints[0];
            else if (!_parameter || _positioningMode != 4 ||
                     FAILED(_geometries[0].GetPointAtParam(*_parameter, position)))
                position = centre - KyrMathVector2D(radius, 0.0);
            d = KyrMathDirection2D(position - centre);
            break;
        case 4: d = KyrMathDirection2D(_measuringDirection); break;
        default: return E_FAIL;
    }

    // 4. The two diameter points about the centre.
    const KyrMathPoint2D point1 = centre - d * radius, point2 = centre + d * radius;
    description.SetPoint(6, centre);
    description.SetPoint(7, centre);
    description.SetPoint(1, point1);
    description.SetPoint(2, point2);

    // 5. Anchors and extension-line kinds.
    int left = 1, right = 1;
    // Read first so that a side of an arc not covered below keeps the description's own kind.
    description.GetExtLineVisibility(left, right);
    if (circle->IsClosed()) {
        description.SetPoint(4, point1);
        description.SetPoint(5, point2);
        left = right = 2;
    } else {
        const KyrMathPoint2D start = circle->GetStartPoint(), end = circle->GetEndPoint();
        // An arc is anchored on its real ends: point 4 takes the end nearer point1 and point 5 the
        // other. Equal distances give point 4 the start.
        const bool endNearer = point1.DistanceTo(end) < point1.DistanceTo(start);
        description.SetPoint(4, endNearer ? end : start);
        description.SetPoint(5, endNearer ? start : end);
        if (circle->IsIncluded(point1, 1)) left = 2;
        if (circle->IsIncluded(point2, 1)) right = 2;
    }
    description.SetExtLineVisibility(left, right);

    // 6. The parameter of the position.
    double parameter = 0.0;
    if ((_positioningPoint || !_givenPoints.empty()) &&
        SUCCEEDED(_geometries[0].GetAnnParamAtPoint(position, parameter)))
        _parameter = parameter;
    return S_OK;
}
