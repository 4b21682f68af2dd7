/*
 * Places the characteristic points of a radius dimension on one circle, arc, ellipse or curve and
 * stores them in the description. A position is chosen first, then turned into a centre and a
 * radius point: by direct geometry for a circle or arc, through a local circle otherwise. The
 * extension line visibility is read before that and written back afterwards, so a case that does
 * not change it keeps what the description held. The element comes from the base's `_geometries`,
 * so the associativities must be copied before it is read.
 */
#include "KyrAnnRadiusCurve.h"

#include <cmath>

#include "KyrAnnCaseGeometry.h"
#include "KyrMathDirection2D.h"

HRESULT KyrAnnRadiusCurve::Compute(const int&, KyrAnnAssociativity* associativities,
                                   KyrAnnDescription& description) {
    // 1, 2. The associativity and the element.
    if (IsEmpty() || FAILED(CopyAssociativities(1, associativities))) return E_FAIL;
    const KyrAnn2DGeometry& element = _geometries[0];
    const int type = element.GetGeometryType();
    const KyrAnnCircle2D* circle = type == 3 ? element.AsCircle() : nullptr;
    if (!circle && !(type == 4 && element.AsEllipse()) && !(type == 5 && element.AsCurve())) return E_FAIL;

    // 3. The position.
    KyrMathPoint2D position;
    if (_positioningPoint)
        position = *_positioningPoint;
    else if (!_givenPoints.empty())
        position = _givenPoints[0];
    else if (!_parameter || _positioningMode != 4 ||
             FAILED(element.GetPointAtParam(*_parameter, position)))
        position = element.GetElement()->GetStartPoint();

    // For an ellipse or curve `q` stays at this position; the circle branch moves it.
    KyrMathPoint2D q = position;
    HRESULT answer = S_OK;
    int left = 1, right = 1;
    description.GetExtLineVisibility(left, right);
    if (circle) {
        // 4. A circle or an arc: the radius point on the side the measuring mode asks for.
        const KyrMathPoint2D centre = circle->GetCenter();
        const KyrMathVector2D u = KyrMathDirection2D(position - centre);
        KyrMathVector2D d(1.0, 0.0);
        switch (_measuringMode) {
            case 2: d = KyrMathVector2D(0.0, 1.0); break;
            case 3:
            case 5: d = u; break;
            case 4: d = KyrMathDirection2D(_measuringDirection); break;
            default: break;
        }
        // Turns the direction towards the position, so the radius point falls on the picked side.
        // With centre (0,0), radius 5, position (-3,4) and the default direction (1,0), `u` is
        // (-0.6,0.8), the dot product is -0.6, and `q` becomes (-5,0).
        if (u.Dot(d) < 0.0) d = -d;
        q = centre + d * circle->GetRadius();
        description.SetPoint(1, centre);
        description.SetPoint(6, centre);
        description.SetPoint(7, centre);
        KyrMathPoint2D anchor = q;
        if (circle->IsClosed()) {
            left = right = 2;
        } else {
            const KyrMathPoint2D s = circle->GetStartPoint(), e = circle->GetEndPoint();
            const bool onArc = circle->IsIncluded(q, 1) != 0;
            const KyrMathPoint2D opposite = centre - d * circle->GetRadius();
            // Off the arc, the diametrically opposite point wins only when it is nearer to an arc
            // end by more than the tolerance; a near tie keeps the side of the position.
            if (!onArc && std::fmin(opposite.DistanceTo(s), opposite.DistanceTo(e)) + Tolerance(1) <
                              std::fmin(q.DistanceTo(s), q.DistanceTo(e)))
                q = opposite;
            anchor = q.DistanceTo(s) < q.DistanceTo(e) ? s : e;
            // `onArc` was tested before the possible switch to the opposite point, so a switched
            // point keeps the visibility read from the description.
            if (onArc) left = right = 2;
        }
        description.SetPoint(2, q);
        description.SetPoint(5, anchor);
    } else {
        // 5. An ellipse or a curve: its local circle at the position.
        KyrMathPoint2D centre, start;
        answer = KyrAnnCaseGeometry::LocalCircle(element, position, centre, start);
        if (SUCCEEDED(answer)) {
            description.SetPoint(1, centre);
            description.SetPoint(6, centre);
            description.SetPoint(7, centre);
            description.SetPoint(2, start);
            description.SetPoint(5, start);
            left = right = 2;
        } else {
            answer = E_FAIL;
        }
    }
    description.SetExtLineVisibility(left, right);

    // 7. The parameter of the radius point, whatever the answer.
    double parameter = 0.0;
    // A position taken from the parameter or the start point leaves the stored parameter as it is.
    if ((_positioningPoint || !_givenPoints.empty()) &&
        SUCCEEDED(element.GetAnnParamAtPoint(q, parameter)))
        SetParameter(parameter);
    return answer;
}
