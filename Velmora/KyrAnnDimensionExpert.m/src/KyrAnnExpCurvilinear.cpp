/*
 * Measures the length of one curve, whole or cut down to limiting points, and places its dimension
 * line. The two Generate methods cut the first geometry in place, the 3D one in measuring mode 5
 * and the 2D one in the other modes, and both let KeptEnd choose the side when a single point
 * limits the curve. Compute2DPoints and ComputeValue then read those same geometries, so the cut
 * has to come before them. The offset and the positioning point are two forms of one placement:
 * whichever is given, Compute2DPoints derives the other.
 */
#include "KyrAnnExpCurvilinear.h"

#include <cmath>
#include <optional>

#include "KyrAnnExpertAnnotables.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnSelection.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwDimValueProvider.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnExpCurvilinear");

namespace {
// Geometry kinds 2 and 4 accept either type, kind 5 accepts this one alone, and kind 3 is switched
// to the arc length type except in measuring mode 5.
constexpr int kCurvilinearType = 3;
constexpr int kArcLengthType = 22;

// The start and end points of a 3D geometry: a line's or curve's first and last points, a conic's points at its
// limits. False for a geometry of no kind or without its points.
bool Ends3D(const KyrAnn3DGeometry& geometry, KyrMathPoint& start, KyrMathPoint& end) {
    const std::vector<KyrMathPoint>& points = geometry.GetPoints();
    // This test must stay ahead of the switch, since front() and back() are undefined on an empty
    // vector.
    if (points.empty()) return false;
    switch (int(geometry.GetGeometryType())) {
        case 1:
            start = end = points.front();
            return true;
        case 2:
        case 5:
            start = points.front();
            // A closed curve gets its first point twice, so its ends coincide exactly whatever the
            // last stored point is.
            end = geometry.IsClosed() ? points.front() : points.back();
            return true;
        case 3:
        case 4: {
            // No radius is applied, so the two axes must already carry the half-axis lengths. With
            // centre (10,0,0) and axes (5,0,0) and (0,3,0), t = 0 gives (15,0,0) and t = pi/2
            // gives (10,3,0).
            const KyrMathPoint& centre = points.front();
            auto at = [&](double t) {
                return centre + geometry.GetFirstAxis() * std::cos(t) + geometry.GetSecondAxis() * std::sin(t);
            };
            start = at(geometry.GetStart());
            end = geometry.IsClosed() ? start : at(geometry.GetEnd());
            return true;
        }
        default:
            return false;
    }
}
}  // namespace

KyrAnnExpCurvilinear::KyrAnnExpCurvilinear(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                           KyrAnnAnnotable** annotables, double offset,
                                           KyrDimPositioningDomain domain, AnnPositioningMode mode,
                                           const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, offset, domain, mode, configuration) {
    // The type is provisional: Compute2DPoints may change it once the kind of geometry is known.
    _description.SetMode(type);
}

KyrAnnExpCurvilinear::KyrAnnExpCurvilinear(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                           KyrAnnAnnotable** annotables, const KyrMathPoint2D& point,
                                           AnnPositioningMode mode, const KyrAnnConfiguration& configuration)
    : KyrAnnExpert(viewPlane, count, annotables, point, mode, configuration) {
    _description.SetMode(type);
}

KyrAnnExpCurvilinear::~KyrAnnExpCurvilinear() = default;

HRESULT KyrAnnExpCurvilinear::CheckLocalRules() {
    // Nothing is refused at this stage; the modes and the geometry kind are tested in
    // Compute2DPoints.
    return S_OK;
}

// With one limiting point the curve runs from it to one of its ends: a selection keeps the end nearer its pick
// (the start on a tie) and records it; a closed curve picked at its end, where both ends are as near, keeps the
// end the limiting point lies nearer to; a parent keeps the end its record codes.
HRESULT KyrAnnExpCurvilinear::KeptEnd(const std::optional<KyrMathPoint2D>& pick, const KyrMathPoint2D& start,
                                      const KyrMathPoint2D& end, bool closedAtPick, bool limitNearerEnd,
                                      bool& keepEnd) {
    const KyrAnnAnnotable* annotable = _annotables[0].get();
    if (!KyrCheckPointer(annotable, "")) return E_UNEXPECTED;
    // An annotable that is neither a selection nor a parent keeps the start, and its record is
    // left alone.
    keepEnd = false;
    // With the start at (0,0), the end at (10,0) and a pick at (8,0), the distances are 2 to the
    // end and 8 to the start, so the end is kept.
    if (dynamic_cast<const KyrAnnSelection*>(annotable)) {
        // A selection made without a pick keeps the start.
        if (pick) keepEnd = closedAtPick ? limitNearerEnd : pick->DistanceTo(end) < pick->DistanceTo(start);
        // Slot 2 uses the same coding that the parent branch reads back, 1 for the end and 0 for
        // the start, so a rebuilt dimension stays on the side first picked.
        _associativities[0].SetInt(2, keepEnd ? 1 : 0);
    } else if (dynamic_cast<const KyrAnnParent*>(annotable)) {
        const int code = _associativities[0].GetInt(2);
        KyrCheckBool(code == 0 || code == 1, "Bad dimension associativity value in KyrAnnExpCurvilinear::Generate2D()");
        // The result of the check above does not stop the method, so any code but 1 keeps the
        // start.
        keepEnd = code == 1;
    }
    return S_OK;
}

HRESULT KyrAnnExpCurvilinear::Generate2D() {
    const HRESULT base = KyrAnnExpert::Generate2D();
    // Mode 5 measures the 3D curve, which Generate3D cuts; without limiting points the curve stays
    // whole.
    if (FAILED(base) || !_limitingPoints || _measuringMode == 5) return base;
    // A reference, not a copy: Relimit has to change the geometry that the points and the value
    // are later taken from.
    KyrAnn2DGeometry& curve = _geometries2D[0];
    const KyrAnn2DElement* element = curve.GetElement();
    if (!KyrCheckPointer(element, "")) return E_UNEXPECTED;

    KyrMathPoint2D first, second;
    if (_limitingPoints->GetNbOfLimitingPoints() == 2) {
        if (!KyrCheckBool(SUCCEEDED(_limitingPoints->GetFirstLimitingPoint2D(first)) &&
                              SUCCEEDED(_limitingPoints->GetSecondLimitingPoint2D(second)),
                          ""))
            return E_UNEXPECTED;
        // Two points leave no side to choose, so KeptEnd is skipped. The last argument is 1 when
        // both bounds are limiting points and 0 when one of them is an end of the curve.
        return curve.Relimit(first, second, 1);
    }
    if (!KyrCheckBool(SUCCEEDED(_limitingPoints->GetFirstLimitingPoint2D(first)), "")) return E_UNEXPECTED;
    // The ends are read before the cut, because one of them becomes a bound of it.
    const KyrMathPoint2D start = element->GetStartPoint(), end = element->GetEndPoint();
    const double t1 = Tolerance(1);
    bool closedAtPick = false, limitNearerEnd = false;
    // When the ends coincide under the pick, comparing distances cannot tell them apart, so
    // positions along the curve decide instead.
    if (_selectionPoints[0] && start.DistanceTo(end) < t1 && _selectionPoints[0]->DistanceTo(end) < t1) {
        closedAtPick = true;
        double atLimit = 0.0, atStart = 0.0, atEnd = 0.0;
        curve.GetAnnParamAtPoint(first, atLimit);
        curve.GetAnnParamAtPoint(start, atStart);
        curve.GetAnnParamAtPoint(end, atEnd);
        // If the parameters are 0 at the start, 10 at the end and 8 at the limiting point, the
        // gaps are 2 and 8, and the end is kept.
        limitNearerEnd = std::fabs(atLimit - atEnd) < std::fabs(atLimit - atStart);
    }
    bool keepEnd = false;
    const HRESULT kept = KeptEnd(_selectionPoints[0], start, end, closedAtPick, limitNearerEnd, keepEnd);
    if (FAILED(kept)) return kept;
    return curve.Relimit(first, keepEnd ? end : start, 0);
}

HRESULT KyrAnnExpCurvilinear::Generate3D() {
    const HRESULT base = KyrAnnExpert::Generate3D();
    if (FAILED(base) || !_limitingPoints || _measuringMode != 5) return base;
    KyrAnn3DGeometry& curve = _geometries3D[0];
    KyrMathPoint start, end;
    // The pointer check serves here as a test of Ends3D: a geometry without usable ends passes
    // null and stops the method.
    if (!KyrCheckPointer(Ends3D(curve, start, end) ? &curve : nullptr, "")) return E_UNEXPECTED;

    KyrMathPoint first, second;
    HRESULT hr = E_FAIL;
    if (_limitingPoints->GetNbOfLimitingPoints() == 2) {
        if (!KyrCheckBool(SUCCEEDED(_limitingPoints->GetFirstLimitingPoint3D(first)) &&
                              SUCCEEDED(_limitingPoints->GetSecondLimitingPoint3D(second)),
                          ""))
            return E_UNEXPECTED;
        hr = curve.Relimit(first, second, 1);
    } else {
        if (!KyrCheckBool(SUCCEEDED(_limitingPoints->GetFirstLimitingPoint3D(first)), "")) return E_UNEXPECTED;
        // The ends and the pick compared as the selection's view shows them.
        const auto* selection = dynamic_cast<const KyrAnnSelection*>(_annotables[0].get());
        std::optional<KyrMathPoint2D> pick;
        KyrMathPoint2D s, e;
        bool closedAtPick = false, limitNearerEnd = false;
        // For a parent, s and e stay at their defaults, which does no harm because KeptEnd then
        // goes by the recorded code alone.
        if (selection) {
            const KyrMathPlane plane = KyrAnnExpertPlaneOf(_viewPlane, *selection);
            s = plane.To2D(start);
            e = plane.To2D(end);
            KyrMathPoint2D picked;
            // If the selection gives no point, pick stays empty and KeptEnd falls back to the
            // start.
            if (SUCCEEDED(selection->GetPoint(picked))) pick = picked;
            const double t1 = Tolerance(1);
            if (pick && s.DistanceTo(e) < t1 && pick->DistanceTo(e) < t1) {
                closedAtPick = true;
                int position = 1;
                // Called for position rather than for the distance: 2 is read as nearer the end,
                // and the preset 1 leaves the start.
                curve.DistanceToPoint(first, position);
                limitNearerEnd = position == 2;
            }
        }
        bool keepEnd = false;
        const HRESULT kept = KeptEnd(pick, s, e, closedAtPick, limitNearerEnd, keepEnd);
        if (FAILED(kept)) return kept;
        hr = curve.Relimit(first, keepEnd ? end : start, 0);
    }
    if (!KyrCheckPointer(_operators[0].get(), "")) return E_UNEXPECTED;
    // The operator must receive the cut curve too, or it would go on with the uncut one. After a
    // failed cut it is not updated and the failure is returned.
    if (SUCCEEDED(hr)) _operators[0]->UpdateGeom3D(curve);
    return hr;
}

// The offset of the dimension line from the curve, measured from the positioning point.
HRESULT KyrAnnExpCurvilinear::OffsetFromPoint(const KyrMathPoint2D& point, const KyrMathPoint2D& start,
                                              const KyrMathVector2D& u, const KyrMathVector2D& v, bool onLine) {
    const KyrAnn2DGeometry& curve = _geometries2D[0];
    switch (_representationMode) {
        case 1:
        case 2:
            // With the start at (2,3) and the point at (7,9), mode 1 gives 9 - 3 = 6. In mode 2
            // the normal is (-1,0), giving -5, and the sign change below makes it 5, the amount
            // Compute2DPoints adds to x.
            _offset = (point - start).Dot(KyrMathVector2D(-u.GetY(), u.GetX()));
            if (_representationMode == 2) _offset = -_offset;
            return S_OK;
        case 3:
        case 5:
        case 6:
        case 7: {
            if (onLine || _representationMode == 3 || _representationMode == 5) {
                // The distance has no sign, so the side of v supplies it: from start (0,0) with u
                // = (1,0) and v = (0,1), the point (4,-3) gives -3.
                _offset = KyrMathLine2D(start, u).DistanceTo(point);
                if ((point - start).Dot(v) < 0.0) _offset = -_offset;
                return S_OK;
            }
            KyrMathPoint2D foot;
            KyrMathVector2D tangent;
            if (_representationMode == 7) {
                // No direction is passed, unlike the mode 6 call below, which projects along v.
                // The comparison with S_OK also refuses success codes other than S_OK.
                if (curve.ProjectPoint(point, nullptr, foot, tangent, _offset) != S_OK) return E_FAIL;
                _offset = -_offset * curve.SideSign(point, KyrMathVector(0.0, 0.0, 1.0));
                return S_OK;
            }
            if (curve.ProjectPoint(point, &v, foot, tangent, _offset) == S_OK) return S_OK;
            // Off the curve along v: the extreme of the curve along u nearer the point stands for the foot.
            KyrMathPoint2D least, greatest;
            if (FAILED(curve.GetTheTwoExtremums(u, least, greatest))) return E_FAIL;
            foot = point.DistanceTo(least) < point.DistanceTo(greatest) ? least : greatest;
            // The part of the gap along u is dropped. With v = (0,1) and foot (10,2), the point
            // (12,7) gives 5 and the point (12,-1) gives -3.
            _offset = std::fabs((foot - point).Dot(v));
            if ((point - foot).Dot(v) < 0.0) _offset = -_offset;
            return S_OK;
        }
        default:
            return S_OK;
    }
}

HRESULT KyrAnnExpCurvilinear::Compute2DPoints() {
    if (!KyrCheckBool(_count >= 1, "")) return E_UNEXPECTED;
    // Measuring mode 3 cannot be combined with representation mode 5, and only measuring modes 3,
    // 5 and 6 are accepted.
    if (!KyrCheckBool(!(_measuringMode == 3 && _representationMode == 5), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(_measuringMode == 3 || _measuringMode == 5 || _measuringMode == 6, "")) return E_UNEXPECTED;

    const KyrAnn2DGeometry& curve = _geometries2D[0];
    const int kind = curve.GetGeometryType();
    const int described = _description.GetMode();
    switch (kind) {
        case 2:
        case 4:
            if (described != kCurvilinearType && described != kArcLengthType) return E_FAIL;
            break;
        case 3:
            // A circle's length is an arc length, unless measured in 3D.
            if (described != kArcLengthType && _measuringMode != 5) _description.SetMode(kArcLengthType);
            break;
        case 5:
            if (described != kCurvilinearType) return E_FAIL;
            break;
        default:
            return E_FAIL;
    }
    const KyrAnn2DElement* element = curve.GetElement();
    if (!element) return E_FAIL;
    const KyrMathPoint2D s = element->GetStartPoint(), e = element->GetEndPoint();

    // The directions: u along the dimension line, v and w the offsets at its two ends.
    KyrMathVector2D u(1.0, 0.0), v(0.0, 1.0), w(0.0, 1.0);
    KyrMathVector2D atStart, atEnd;
    // When the normals cannot be had, v and w keep the default (0,1) set above.
    const bool normals = SUCCEEDED(curve.GetExtremitiesNormals(atStart, atEnd));
    switch (_representationMode) {
        case 1:
            break;
        case 2:
            u = KyrMathVector2D(0.0, 1.0);
            v = w = KyrMathVector2D(-1.0, 0.0);
            break;
        case 3:
        case 5:
        case 6:
            // A closed curve has no chord to give a direction, as its ends coincide, so the normal
            // at the start takes over and u is set square to it.
            if (!curve.IsClosed()) {
                u = KyrMathDirection2D(e - s);
                v = w = KyrMathVector2D(-u.GetY(), u.GetX());
                break;
            }
            if (normals) v = w = atStart;
            u = KyrMathVector2D(-v.GetY(), v.GetX());
            break;
        case 7:
            // Each end moves along its own normal here, whereas the other modes share one
            // direction for both.
            if (normals) {
                v = atStart;
                w = atEnd;
            }
            u = KyrMathVector2D(-v.GetY(), v.GetX());
            break;
        default:
            break;
    }

    // The dimension line of representation modes 1 and 2 (the others follow the curve at the offset).
    KyrMathLine2D line(s, u);
    if (!_positioningPoint) {
        if (_representationMode == 1) line = KyrMathLine2D(KyrMathPoint2D(s.GetX(), s.GetY() + _offset), u);
        if (_representationMode == 2) line = KyrMathLine2D(KyrMathPoint2D(s.GetX() + _offset, s.GetY()), u);
    } else {
        if (_representationMode == 1 || _representationMode == 2) line = KyrMathLine2D(*_positioningPoint, u);
        // This must run before a and b are worked out, since modes other than 1 and 2 build them
        // from _offset.
        if (FAILED(OffsetFromPoint(*_positioningPoint, s, u, v, kind == 2))) return E_FAIL;
    }

    KyrMathPoint2D a, b;
    if (_representationMode == 1 || _representationMode == 2) {
        // In mode 1 with s = (2,3), e = (12,5) and an offset of 6, the line is y = 9 and the ends
        // project to (2,9) and (12,9).
        a = line.Project(s);
        b = line.Project(e);
    } else {
        // In mode 7 with s = (0,0), v = (0,1), e = (10,0), w = (1,0) and an offset of 5, a is
        // (0,5) and b is (15,0).
        a = s + v * _offset;
        b = e + w * _offset;
    }
    _computedPositioningPoint = a;
    // Points 4 and 5 lie on the curve and points 1 and 2 on the dimension line, start paired with
    // start and end with end.
    _description.SetPoint(4, s);
    _description.SetPoint(5, e);
    _description.SetPoint(1, a);
    _description.SetPoint(2, b);
    // The type is asked for again, because the kind 3 case above may have changed it since
    // described was read.
    if (_description.GetMode() == kArcLengthType && kind == 3) {
        KyrMathPoint2D centre = curve.AsCircle()->GetCenter();
        // Mode 6 shifts both ends by the same vector, so the centre moves with them to keep the
        // radius.
        if (_representationMode == 6) centre = centre + v * _offset;
        _description.SetPoint(3, centre);
    }
    _description.SetRepresentation(_representationMode);
    return S_OK;
}

// Walks from the selection's 3D link to the feature behind it and asks that feature for the
// number; a missing step ends in E_FAIL.
HRESULT KyrAnnExpCurvilinear::ProvidedValue(double& value) const {
    const auto* selection = dynamic_cast<const KyrAnnSelection*>(_annotables[0].get());
    KyrBaseUnknown_var link;
    if (selection) selection->GetLinkTo3D(link);
    const KyrIBRepAccess_var access(link.get());
    if (!KyrCheckBool(access, "BRepAccess cannot be retrieved")) return E_FAIL;
    KyrBaseUnknown_var feature;
    access->GetSelectingFeature(feature);
    if (!KyrCheckBool(feature, "Impossible to access the selecting feature")) return E_FAIL;
    const KyrIDrwDimValueProvider_var provider(feature.get());
    if (!KyrCheckBool(provider, "In this measuring mode selecting feature must implement KyrIDrwDimValueProvider"))
        return E_FAIL;
    return FAILED(provider->GetValue(value)) ? E_FAIL : S_OK;
}

HRESULT KyrAnnExpCurvilinear::ComputeValue() {
    const KyrAnnAnnotable* annotable = _annotables[0].get();
    if (!annotable) return E_FAIL;
    KyrAnnType type{};
    annotable->GetType(type, 1);
    if (!KyrCheckBool(int(type) <= 1, "Unexpected selection type")) return E_FAIL;
    double value = 0.0;
    // Both special modes need an annotable of type 1; one of type 0 is measured on its 2D geometry
    // even in mode 5 or 6.
    if (int(type) == 1 && _measuringMode == 5) {
        if (int(_geometries3D[0].GetGeometryType()) == 0 || FAILED(_geometries3D[0].GetLength(value))) return E_FAIL;
    } else if (int(type) == 1 && _measuringMode == 6) {
        if (FAILED(ProvidedValue(value))) return E_FAIL;
    } else {
        if (!_geometries2D[0].GetElement() || FAILED(_geometries2D[0].GetLength(value))) return E_FAIL;
    }
    // Reached only once a length was obtained, so a failure leaves the description's value as it
    // was.
    _description.SetValue(value);
    return S_OK;
}
