/*
 * Places the dimension line that measures the offset between two elements of a view.
 * Compute2DPoints picks one of two routes: a fixed direction through the centres of two circles,
 * or, in measuring mode 3, the normal raised on curve 1 and followed to curve 2. Both routes leave
 * the anchors in points 4 and 5 and the ends of the dimension line in points 1 and 2 of the shared
 * description. They also update the associativity records, which tell how an anchor was found. A
 * fresh selection is guided by its pick, a parent by its positioning point or by what its record
 * already holds.
 */
#include "KyrAnnExpDistanceOffset.h"

#include <cmath>

#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrMathLine2D.h"
#include "KyrSysLog.h"

namespace {
// Under this build origin a parent whose projection fails is retried from its parameter and then
// from its recorded point, and the computation fails if neither works. Other origins fall back on
// the recorded parameter alone.
constexpr int kOriginForParameter = 15;
constexpr int kCodeAtParameter = 10;

// The record codes the point of geometry 1 at the parameter.
void CodeAtParameter(KyrAnnAssociativity& record, double parameter) {
    record.SetInt(2, kCodeAtParameter);
    record.SetReal(3, parameter);
}
}  // namespace

KyrAnnExpDistanceOffset::KyrAnnExpDistanceOffset(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                                 double offset, KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                                 const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    // Type 1 sends the inherited ComputeValue to the distance between points 4 and 5, and makes
    // CheckDimension refuse a zero length.
    _description.SetMode(1);
}

KyrAnnExpDistanceOffset::KyrAnnExpDistanceOffset(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                                                 const KyrMathPoint2D& point, AnnPositioningMode mode,
                                                 const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    _description.SetMode(1);
}

KyrAnnExpDistanceOffset::~KyrAnnExpDistanceOffset() = default;

HRESULT KyrAnnExpDistanceOffset::CheckLocalRules() {
    return S_OK;
}

// Both selections must be there, on geometry that is neither nothing nor a point.
HRESULT KyrAnnExpDistanceOffset::CheckLocal2DRules() {
    // Both slots are tested whatever the count is, so a single selection fails here on its empty
    // second slot. This override replaces the base test for lines that are too short.
    for (int i = 0; i < 2; ++i) {
        const int kind = _geometries2D[i].GetGeometryType();
        if (!_annotables[i] || kind == 0 || kind == 1) return E_FAIL;
    }
    return S_OK;
}

HRESULT KyrAnnExpDistanceOffset::Compute2DPoints() {
    // A refusal of the concentric case is no error yet, but the other route accepts mode 3 alone,
    // so in the remaining modes the computation then fails.
    if (UseConcentricCase() == S_OK) return ComputeConcentricOffset();
    return ComputeAcrossCurves();
}

HRESULT KyrAnnExpDistanceOffset::UseConcentricCase() {
    if (_measuringMode == 3 || _count != 2) return E_FAIL;
    const double t1 = Tolerance(1);
    const bool circles = _geometries2D[0].GetGeometryType() == 3 && _geometries2D[1].GetGeometryType() == 3;
    const KyrAnnCircle2D* first = _geometries2D[0].AsCircle();
    const KyrAnnCircle2D* second = _geometries2D[1].AsCircle();
    if (circles) {
        if (!first || !second) KyrFatalError("myCircle1 && myCircle2", __FILE__, __LINE__);
        // Concentric circles of radii 5 and 8 pass here. With radii 5 and 5 there is no gap to
        // measure, and the parent test below refuses them too.
        if (first->GetCenter().DistanceTo(second->GetCenter()) < t1 &&
            std::fabs(first->GetRadius() - second->GetRadius()) >= t1)
            return S_OK;
    }
    // A parent's offset keeps being measured across its circles in the fixed directions.
    const bool parent = dynamic_cast<const KyrAnnParent*>(_annotables[0].get()) != nullptr;
    // The circle pointers are read only when both geometries are of type 3; for other geometry the
    // short circuit leaves equalRadii false and the pointers untouched.
    const bool equalRadii = circles && std::fabs(first->GetRadius() - second->GetRadius()) < t1;
    const bool fixedMode = _measuringMode == 1 || _measuringMode == 2 || _measuringMode == 4;
    return parent && !equalRadii && fixedMode ? S_OK : E_FAIL;
}

HRESULT KyrAnnExpDistanceOffset::ComputeConcentricOffset() {
    if (_measuringMode == 3 || _measuringMode == 5) return E_FAIL;
    // A parent may reach here on other geometry than two circles: there is nothing to measure across.
    const KyrAnnCircle2D* circles[2] = {_geometries2D[0].AsCircle(), _geometries2D[1].AsCircle()};
    if (!circles[0] || !circles[1]) return E_FAIL;
    const KyrMathPoint2D c1 = circles[0]->GetCenter(), c2 = circles[1]->GetCenter();
    const double r1 = circles[0]->GetRadius(), r2 = circles[1]->GetRadius();
    const double t1 = Tolerance(1);

    KyrMathVector2D d(1.0, 0.0);
    if (_measuringMode == 2)
        d = KyrMathVector2D(0.0, 1.0);
    else if (_measuringMode == 4)
        d = KyrMathVector2D(_measuringDirection[0], _measuringDirection[1]);
    // Opposite directions describe the same measure, so one sense is kept: x positive, or y
    // positive when x is nearly zero. For example (-0.6, 0.8) becomes (0.6, -0.8). The codes 8 and
    // 9 set below depend on this common sense.
    if (d.GetX() < 0.0 || (std::fabs(d.GetX()) < t1 && d.GetY() < 0.0)) d = -d;

    const KyrAnnAnnotable* first = _annotables[0].get();
    if (!first) KyrFatalError("Selection", __FILE__, __LINE__);
    const auto* selection = dynamic_cast<const KyrAnnSelection*>(first);
    const auto* parent = dynamic_cast<const KyrAnnParent*>(first);

    const int type = _description.GetMode();
    const KyrAnnPoint2D at(c1, _configuration);
    KyrMathPoint2D a1, a2, q;
    KyrMathVector2D n;
    bool onCircles = false;
    // The second attempt looks on the opposite side of the centres. It runs only when modes 1 or 2
    // find an anchor that neither circle includes; the other modes accept the first attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 1) d = -d;
        n = KyrAnnMathServices::AnnOrientNormal(KyrMathVector2D(-d.GetY(), d.GetX()), _configuration);
        a1 = c1 + d * r1;
        a2 = c2 + d * r2;
        if (selection) {
            // The side of the pick: the far side moves the anchors on the first attempt only.
            KyrMathPoint2D pick;
            if (_selectionPoints[0])
                pick = *_selectionPoints[0];
            else
                selection->GetPoint(pick);
            // With centre (0, 0), radius 5 and d = (1, 0), a pick at (-4, 1) is nearer to (-5, 0)
            // than to (5, 0), so the first attempt anchors at (-5, 0) and both records get 8.
            const bool far = pick.DistanceTo(c1 - d * r1) < pick.DistanceTo(a1);
            if (far && attempt == 0) {
                a1 = c1 - d * r1;
                a2 = c2 - d * r2;
            }
            _associativities[0].SetInt(2, far ? 8 : 9);
            _associativities[1].SetInt(2, far ? 8 : 9);
        } else if (parent && _associativities[0].GetInt(2) == 8 && _associativities[1].GetInt(2) == 8) {
            a1 = c1 - d * r1;
            a2 = c2 - d * r2;
        }

        // The services take the domain as a plain int, so it travels through a local copy. A given
        // positioning point has its domain written back to the member, while without one the point
        // q is obtained from the stored offset and domain.
        int domain = _positioningDomain;
        HRESULT hr = S_OK;
        if (_positioningPoint) {
            q = *_positioningPoint;
            hr = at.GetPositioningData(type, q, n, _associativities[0], _offset, domain);
            _positioningDomain = KyrDimPositioningDomain(domain);
        } else {
            hr = at.GetRefPoint(type, a1, n, _offset, domain, _associativities[0], q);
        }
        if (FAILED(hr)) return E_FAIL;

        onCircles = true;
        if (_measuringMode == 1 || _measuringMode == 2)
            for (const KyrMathPoint2D* a : {&a1, &a2})
                if (!circles[0]->IsIncluded(*a, 1) && !circles[1]->IsIncluded(*a, 1)) onCircles = false;
        if (onCircles) break;
    }

    _computedPositioningPoint = q;
    _description.SetPoint(4, a1);
    _description.SetPoint(5, a2);
    // The ends are the feet of q on the lines through the anchors along n. Anchors (5, 0) and (8,
    // 0) with n = (0, 1) and q = (6, 3) give (5, 3) and (8, 3), a length of 3, the difference of
    // the radii.
    _description.SetPoint(1, KyrMathLine2D(a1, n).Project(q));
    _description.SetPoint(2, KyrMathLine2D(a2, n).Project(q));
    return onCircles ? S_OK : E_FAIL;
}

HRESULT KyrAnnExpDistanceOffset::ProjectAcross(const KyrMathPoint2D& start, KyrMathPoint2D& anchor1,
                                               KyrMathPoint2D& anchor2) const {
    if (!_geometries2D[0].GetElement() || !_geometries2D[1].GetElement()) return E_FAIL;
    KyrMathVector2D tangent(1.0, 0.0), unused;
    double distance = 0.0;
    _geometries2D[0].ProjectPoint(start, nullptr, anchor1, tangent, distance);
    // The tangent turned by a quarter: (1, 0) gives (0, 1). The second projection follows this
    // normal, so the line found is perpendicular to curve 1 and not necessarily to curve 2.
    const KyrMathVector2D normal(-tangent.GetY(), tangent.GetX());
    return _geometries2D[1].ProjectPoint(anchor1, &normal, anchor2, unused, distance) == S_OK ? S_OK : E_FAIL;
}

HRESULT KyrAnnExpDistanceOffset::ProjectAcrossTwice(const KyrMathPoint2D& start, KyrMathPoint2D& anchor1,
                                                    KyrMathPoint2D& anchor2) const {
    HRESULT hr = ProjectAcross(start, anchor1, anchor2);
    if (hr == E_FAIL) {
        // Callers start the anchors at (0, 0), so an exact zero is read as no hit on curve 2, and
        // the second try then starts from the foot on curve 1.
        const bool atOrigin = anchor2.GetX() == 0.0 && anchor2.GetY() == 0.0;
        // A copy is needed because ProjectAcross writes both anchors while it still reads its
        // start point through a reference.
        const KyrMathPoint2D again = atOrigin ? anchor1 : anchor2;
        hr = ProjectAcross(again, anchor1, anchor2);
    }
    return hr;
}

// Measuring mode 3: the dimension line joins the foot of the start point on curve 1 and the hit on curve 2 of the
// normal there; the record of selection 1 codes the foot by its parameter.
HRESULT KyrAnnExpDistanceOffset::ComputeAcrossCurves() {
    if (_measuringMode != 3) return E_FAIL;
    const KyrAnnAnnotable* first = _annotables[0].get();
    const auto* selection = dynamic_cast<const KyrAnnSelection*>(first);
    const auto* parent = dynamic_cast<const KyrAnnParent*>(first);

    std::optional<KyrMathPoint2D> start;
    if (selection) {
        KyrMathPoint2D pick;
        if (_selectionPoints[0])
            start = *_selectionPoints[0];
        else if (SUCCEEDED(selection->GetPoint(pick)))
            start = pick;
    } else if (parent) {
        start = _positioningPoint;
    }
    KyrMathPoint2D anchor1(0.0, 0.0), anchor2(0.0, 0.0);
    const HRESULT projected = start ? ProjectAcrossTwice(*start, anchor1, anchor2) : E_FAIL;
    double parameter = 0.0;
    if (start) _geometries2D[0].GetAnnParamAtPoint(*start, parameter);
    // A selection has nothing else to start from, so it fails before the description is touched. A
    // parent goes on, since its parameter or its record may still give a point.
    if (selection && projected != S_OK) return E_FAIL;

    // A parent's own record: the point of geometry 1 it codes by its parameter.
    KyrAnnAssociativity record;
    KyrMathPoint2D recorded;
    const bool hasRecorded = parent && SUCCEEDED(parent->GetAssociativity(record)) &&
                             SUCCEEDED(_geometries2D[0].GetPointAtAnnParam(record.GetReal(3), recorded));
    HRESULT answer = S_OK;
    if (_buildOrigin == kOriginForParameter) {
        if (projected == S_OK) {
            CodeAtParameter(_associativities[0], parameter);
        } else if (parent) {
            KyrMathPoint2D atStart;
            const bool hasStart = start && SUCCEEDED(_geometries2D[0].GetPointAtAnnParam(parameter, atStart));
            // Results go to b1 and b2 first, so that a failed try can't leave the anchors with one
            // end new and the other old.
            KyrMathPoint2D b1(0.0, 0.0), b2(0.0, 0.0);
            if (hasStart && ProjectAcross(atStart, b1, b2) == S_OK) {
                anchor1 = b1;
                anchor2 = b2;
            } else if (hasRecorded && ProjectAcross(recorded, b1, b2) == S_OK) {
                anchor1 = b1;
                anchor2 = b2;
            } else {
                answer = E_FAIL;
            }
        }
    } else if (parent) {
        KyrMathPoint2D b1(0.0, 0.0), b2(0.0, 0.0);
        const bool fromRecorded = hasRecorded && ProjectAcross(recorded, b1, b2) == S_OK;
        if (projected == S_OK) {
            CodeAtParameter(_associativities[0], parameter);
        } else if (fromRecorded) {
            anchor1 = b1;
            anchor2 = b2;
            // The anchors came from the recorded point, so the record must keep that parameter and
            // not the one computed from the start point.
            CodeAtParameter(_associativities[0], record.GetReal(3));
        }
    } else if (selection && projected == S_OK) {
        CodeAtParameter(_associativities[0], parameter);
    }

    _description.SetPoint(4, anchor1);
    _description.SetPoint(5, anchor2);
    // The dimension line lies directly on the anchors, with no offset, so points 1 and 2 repeat
    // points 4 and 5.
    _description.SetPoint(1, anchor1);
    _description.SetPoint(2, anchor2);
    _description.SetExtLineVisibility(2, 2);
    return answer;
}
