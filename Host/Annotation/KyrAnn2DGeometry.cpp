/*
 * Wraps one 2D annotation element (point, line, circle, ellipse or curve, types 1 to 5) with its
 * defining points and closed mark, and answers what a dimension asks of it: anchors, normals,
 * projections, distances and p-curves. GetAnchorPoint writes its choice to a record as a code, and
 * CodedPoint turns that record back into a point, so both must agree on the codes and on the
 * measuring direction. The element is held by shared pointer and is replaced by a modified copy
 * rather than changed in place. A geometry without an element is empty, and its queries report
 * failure or a neutral value.
 */
#include "KyrAnn2DGeometry.h"

#include <cmath>

#include "KyrAnnExtLine2D.h"
#include "KyrAnnMathToolbox.h"
#include "KyrGeoDistance2D.h"
#include "KyrGeoFactory.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;

// The direction made of length 1; a null direction stays null.
KyrMathVector2D UnitOrNull(KyrMathVector2D direction) {
    // Callers multiply the result by an offset or project on it, so a null direction leads to a
    // zero displacement instead of undefined values.
    if (!direction.Normalize()) return KyrMathVector2D();
    return direction;
}

// Dimension types whose line normal is the line's own direction.
bool AlongLine(int type) {
    switch (type) {
        case 0: case 1: case 6: case 7: case 10: case 11: case 26: return true;
        default: return false;
    }
}

// Dimension types taking both anchors from one element.
bool BothAnchors(int type) {
    switch (type) {
        case 2: case 6: case 8: case 10: case 12: case 25: return true;
        default: return false;
    }
}

// A quarter turn counter-clockwise, made unit: (3, 0) gives (0, 1).
KyrMathVector2D Normal(const KyrMathVector2D& direction) {
    KyrMathVector2D u(-direction.GetY(), direction.GetX());
    u.Normalize();
    return u;
}

// Stores the anchor code in integer 2 and a value derived from it in integer 5. The codes are 0
// for the start, 1 for the end, 7 for a conic's centre, 8 and 9 for its two sides, and 10 for an
// arc length, which the caller must put in real 3.
void SetCode(KyrAnnAssociativity& record, int code) {
    record.SetInt(2, code);
    record.SetInt(5, code == 8 ? 2 : code == 9 ? 1 : 0);
}
}  // namespace

// What the points mean depends on the type: a circle takes its centre, start and, for an arc, its
// end; an ellipse takes its centre and the ends of its two semi-axes.
KyrAnn2DGeometry::KyrAnn2DGeometry(int type, std::vector<KyrMathPoint2D> points)
    : _type(type), _points(std::move(points)) {
    // A whole circle or ellipse is closed until set otherwise; an arc is open.
    _closed = (_type == 3 && _points.size() == 2) || (_type == 4 && _points.size() >= 3);
    // Comes after _closed is set, because Derive copies that mark into the element.
    Derive();
}

// The element is a copy that keeps the caller's configuration, and later changes to the caller's
// point do not reach it.
KyrAnn2DGeometry::KyrAnn2DGeometry(const KyrAnnPoint2D& point)
    : _type(1), _points{point.GetPoint()}, _element(std::make_shared<KyrAnnPoint2D>(point)) {}

namespace {
// Copies a line as its own class, since copying it as a plain KyrAnnLine2D would slice off what a
// derived class adds.
std::shared_ptr<KyrAnn2DElement> LineCopy(const KyrAnnLine2D& line) {
    if (const auto* extended = dynamic_cast<const KyrAnnExtLine2D*>(&line))
        return std::make_shared<KyrAnnExtLine2D>(*extended);
    if (line.IsAxis()) return std::make_shared<KyrAnnAxis2D>(line);
    return std::make_shared<KyrAnnLine2D>(line);
}
}  // namespace

KyrAnn2DGeometry::KyrAnn2DGeometry(const KyrAnnLine2D& line)
    : _type(2), _points{line.GetStart(), line.GetEnd()}, _element(LineCopy(line)) {}

KyrAnn2DGeometry::KyrAnn2DGeometry(const KyrAnnCircle2D& circle)
    : _type(3),
      _points{circle.GetCenter(), circle.GetStartPoint()},
      _element(std::make_shared<KyrAnnCircle2D>(circle)),
      _closed(circle.IsClosed()) {
    // An arc stores its end as a third point; two points alone stand for the whole circle, and
    // Derive reads them that way.
    if (!circle.GetCurve().IsWhole()) _points.push_back(circle.GetEndPoint());
}

// The second and third points are the ends of the major and minor semi-axes. With centre (0, 0),
// axis (1, 0) and radii 5 and 3 they are (5, 0) and (0, 3).
KyrAnn2DGeometry::KyrAnn2DGeometry(const KyrAnnEllipse2D& ellipse)
    : _type(4),
      _points{ellipse.GetCenter(), ellipse.GetCenter() + ellipse.GetMajorAxis() * ellipse.GetMajorRadius(),
              ellipse.GetCenter() + Normal(ellipse.GetMajorAxis()) * ellipse.GetMinorRadius()},
      _element(std::make_shared<KyrAnnEllipse2D>(ellipse)),
      _closed(ellipse.IsClosed()) {}

KyrAnn2DGeometry::KyrAnn2DGeometry(const KyrAnnCurve2D& curve)
    : _type(5), _points(curve.GetPoints()), _element(std::make_shared<KyrAnnCurve2D>(curve)), _closed(curve.IsClosed()) {
    // The vertex that closes the polyline is dropped, because Derive passes the closed mark along
    // with the points.
    if (_closed && _points.size() > 1) _points.pop_back();
}

namespace {
// The run-time class of the p-curve decides the result. Null, like a kind that is neither circle
// nor line, fails both casts and gives a default geometry.
KyrAnn2DGeometry FromPCurve(KyrPCurve* curve, const KyrAnnConfiguration& configuration) {
    if (KyrPCircle* circle = dynamic_cast<KyrPCircle*>(curve)) {
        KyrSurParam centre;
        circle->GetCenter(centre);
        return KyrAnn2DGeometry(KyrAnnCircle2D({centre.GetU(), centre.GetV()}, circle->GetRadius(),
                                               circle->GetStartAngle(), circle->GetEndAngle() - circle->GetStartAngle(),
                                               configuration));
    }
    if (KyrPLine* line = dynamic_cast<KyrPLine*>(curve)) {
        KyrMathPoint2D start, end;
        line->GetEndPoints(start, end);
        return KyrAnn2DGeometry(KyrAnnLine2D::Segment(start, end, configuration));
    }
    return KyrAnn2DGeometry();
}
}  // namespace

KyrAnn2DGeometry::KyrAnn2DGeometry(KyrPCurve* curve, const KyrAnnConfiguration& configuration)
    : KyrAnn2DGeometry(FromPCurve(curve, configuration)) {}

// Rebuilds the element from the type, points and closed mark. Too few points for the type, or an
// unknown type, leave the geometry empty.
void KyrAnn2DGeometry::Derive() {
    _element.reset();
    const size_t n = _points.size();
    switch (_type) {
        case 1:
            if (n >= 1) _element = std::make_shared<KyrAnnPoint2D>(_points[0]);
            break;
        case 2:
            if (n >= 2) _element = std::make_shared<KyrAnnLine2D>(KyrAnnLine2D::Segment(_points[0], _points[1]));
            break;
        case 3:
            if (n >= 2) {
                const KyrMathVector2D radial = _points[1] - _points[0];
                const double start = std::atan2(radial.GetY(), radial.GetX());
                // Without a third point the sweep stays at two full turns, well past 2 pi, so
                // rounding cannot turn the whole circle into an arc.
                double sweep = 2.0 * kTwoPi;
                if (n >= 3) {
                    const KyrMathVector2D end = _points[2] - _points[0];
                    sweep = std::atan2(end.GetY(), end.GetX()) - start;
                    // Arcs run counter-clockwise, so the sweep must be positive. From 90 to -90
                    // degrees the difference is -180, which becomes 180. An end in the same
                    // direction as the start gives 0 and so a full turn.
                    if (sweep <= 0.0) sweep += kTwoPi;
                }
                auto circle = std::make_shared<KyrAnnCircle2D>(_points[0], radial.Norm(), start, sweep);
                // The constructor takes the mark from the sweep; the geometry's own mark overrides
                // it.
                circle->SetClosed(_closed);
                _element = circle;
            }
            break;
        case 4:
            if (n >= 3) {
                const KyrMathVector2D major = _points[1] - _points[0];
                // The third point counts only by its distance from the centre, which is the minor
                // radius. The sweep is a full turn from the end of the major axis.
                auto ellipse = std::make_shared<KyrAnnEllipse2D>(_points[0], major, major.Norm(),
                                                                 _points[2].DistanceTo(_points[0]), 0.0, kTwoPi);
                ellipse->SetClosed(_closed);
                _element = ellipse;
            }
            break;
        case 5:
            if (n >= 1) _element = std::make_shared<KyrAnnCurve2D>(_points, _closed);
            break;
        default:
            break;
    }
}

// For a point or a line only the mark changes. Circles and ellipses get a copied element with the
// new mark, while a curve is built again because its polyline depends on it.
void KyrAnn2DGeometry::SetClosed(bool closed) {
    _closed = closed;
    if (_type == 3 || _type == 5) {
        if (auto* circle = dynamic_cast<KyrAnnCircle2D*>(_element.get())) {
            // Copying, rather than deriving from the points, keeps the circle's configuration and
            // exact angles.
            auto copy = std::make_shared<KyrAnnCircle2D>(*circle);
            copy->SetClosed(closed);
            _element = copy;
        } else if (_type == 5 && _element) {
            // KyrAnnCurve2D has no setter for its mark, so the new value in _closed must already
            // be set here.
            Derive();
        }
    } else if (auto* ellipse = dynamic_cast<KyrAnnEllipse2D*>(_element.get())) {
        auto copy = std::make_shared<KyrAnnEllipse2D>(*ellipse);
        copy->SetClosed(closed);
        _element = copy;
    }
}

// As in the four accessors that follow, null means another type or an empty geometry, so callers
// can use the result as the type test.
const KyrAnnPoint2D* KyrAnn2DGeometry::AsAnnPoint() const {
    return _type == 1 ? dynamic_cast<const KyrAnnPoint2D*>(_element.get()) : nullptr;
}
const KyrAnnLine2D* KyrAnn2DGeometry::AsLine() const {
    return _type == 2 ? dynamic_cast<const KyrAnnLine2D*>(_element.get()) : nullptr;
}
const KyrAnnCircle2D* KyrAnn2DGeometry::AsCircle() const {
    return _type == 3 ? dynamic_cast<const KyrAnnCircle2D*>(_element.get()) : nullptr;
}
const KyrAnnEllipse2D* KyrAnn2DGeometry::AsEllipse() const {
    return _type == 4 ? dynamic_cast<const KyrAnnEllipse2D*>(_element.get()) : nullptr;
}
const KyrAnnCurve2D* KyrAnn2DGeometry::AsCurve() const {
    return _type == 5 ? dynamic_cast<const KyrAnnCurve2D*>(_element.get()) : nullptr;
}

int KyrAnn2DGeometry::IsIncluded(const KyrMathPoint2D& point, int flag) const {
    return _element ? _element->IsIncluded(point, flag) : 0;
}

HRESULT KyrAnn2DGeometry::GetAnnParamAtPoint(const KyrMathPoint2D& point, double& param) const {
    if (!_element) return E_FAIL;
    param = _element->GetParam(point);
    return S_OK;
}

HRESULT KyrAnn2DGeometry::GetPointAtParam(double param, KyrMathPoint2D& point) const {
    if (!_element) return E_FAIL;
    // Infinite and NaN lengths are refused; a finite length past either end is clamped to the
    // element.
    if (!std::isfinite(param)) return E_INVALIDARG;
    point = _element->GetPointAtParam(param);
    return S_OK;
}

// Finds a circle that fits the element near the point: the circle of curvature for an ellipse, and
// the circle through three neighbouring vertices for a curve. Other types fail.
HRESULT KyrAnn2DGeometry::GetLocalCircle(const KyrMathPoint2D& point, KyrMathPoint2D& centre,
                                         KyrMathPoint2D& start) const {
    if (!_element) return E_FAIL;
    const KyrMathPoint2D foot = _element->ProjectPoint(point);
    if (const KyrAnnEllipse2D* ellipse = AsEllipse()) {
        // At the ellipse's own angle t of the foot, the centre of curvature lies at
        // ((a^2 - b^2) / a cos^3 t, (b^2 - a^2) / b sin^3 t) in the ellipse's axes.
        const double a = ellipse->GetMajorRadius(), b = ellipse->GetMinorRadius();
        if (!(a > 0.0) || !(b > 0.0)) return E_FAIL;
        const KyrMathVector2D u = ellipse->GetMajorAxis(), v(-u.GetY(), u.GetX());
        const KyrMathVector2D relative = foot - ellipse->GetCenter();
        // Dividing by the semi-axes gives the ellipse's own angle instead of the polar one. With a
        // = 5, b = 3 and the foot at the end of the major axis, t is 0 and the centre lies (25 -
        // 9) / 5 = 3.2 along that axis. The radius is then 1.8, which is b^2 / a.
        const double t = std::atan2(relative.Dot(v) / b, relative.Dot(u) / a);
        const double c = std::cos(t), s = std::sin(t);
        centre = ellipse->GetCenter() + u * ((a * a - b * b) / a * c * c * c) + v * ((b * b - a * a) / b * s * s * s);
        start = foot;
        return S_OK;
    }
    const KyrAnnCurve2D* curve = AsCurve();
    if (!curve || curve->GetPoints().size() < 3) return E_FAIL;
    const std::vector<KyrMathPoint2D>& points = curve->GetPoints();
    // Only inner vertices are candidates, so that both neighbours exist. At equal distances the
    // earlier vertex is kept.
    size_t nearest = 1;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (points[i].DistanceTo(foot) < points[nearest].DistanceTo(foot)) nearest = i;
    const KyrMathPoint2D& p = points[nearest - 1];
    const KyrMathPoint2D& q = points[nearest];
    const KyrMathPoint2D& r = points[nearest + 1];
    // The circumcentre of p, q, r; three points whose middle lies within t1 of the chord count as in line.
    const KyrMathVector2D pq = q - p, pr = r - p;
    const double cross = pq.Cross(pr);
    const double chord = pr.Norm();
    const double t1 = _element->GetConfiguration().GetTolerance(1);
    // The cross product over the chord is the height of q above the chord. For p (0, 0), q (1, 1)
    // and r (2, 0) it is 2 / 2 = 1. The chord is tested first because it is the divisor.
    if (!(chord > 0.0) || std::fabs(cross) / chord < t1) return E_FAIL;
    const double pq2 = pq.Dot(pq), pr2 = pr.Dot(pr);
    // With the same three points cross is -2, pq2 is 2 and pr2 is 4, so the offset is (-4 / -4, 0
    // / -4) = (1, 0). The centre (1, 0) is at distance 1 from p, q and r.
    const KyrMathVector2D offset((pr.GetY() * pq2 - pq.GetY() * pr2) / (2.0 * cross),
                                 (pq.GetX() * pr2 - pr.GetX() * pq2) / (2.0 * cross));
    centre = p + offset;
    const KyrMathVector2D towards = foot - centre;
    const double length = towards.Norm();
    // The foot lies on the polyline and not necessarily on the circle, so it is moved along its
    // radius onto it. A foot at the centre gives no direction, and q is used instead.
    start = length > 0.0 ? centre + towards * (offset.Norm() / length) : q;
    return S_OK;
}

HRESULT KyrAnn2DGeometry::Relimit(const KyrMathPoint2D& first, const KyrMathPoint2D& second, int flag) {
    if (!_element) return E_FAIL;
    // The element may be shared with copies of this geometry: relimit a copy of it.
    std::shared_ptr<KyrAnn2DElement> copy;
    // The copy must have the element's real class for its own Relimited to run. A point has no
    // part to keep and ends in E_FAIL.
    if (auto* line = AsLine()) copy = LineCopy(*line);
    else if (auto* circle = AsCircle()) copy = std::make_shared<KyrAnnCircle2D>(*circle);
    else if (auto* ellipse = AsEllipse()) copy = std::make_shared<KyrAnnEllipse2D>(*ellipse);
    else if (auto* curve = AsCurve()) copy = std::make_shared<KyrAnnCurve2D>(*curve);
    else return E_FAIL;
    const HRESULT hr = copy->Relimit(first, second, flag);
    if (FAILED(hr)) return hr;
    // Members change only once the copy has been relimited, so a failure leaves this geometry as
    // it was.
    _element = copy;
    _closed = false;
    _points = {copy->GetStartPoint(), copy->GetEndPoint()};
    // With the centre in front, a circle again has centre, start and end, the arc form that Derive
    // reads.
    if (_type == 3 || _type == 4) _points.insert(_points.begin(), _element->GetCurve().GetCenter());
    if (_type == 5) _points = copy->GetCurve().GetVertices();
    return S_OK;
}

// Only lines have a normal for every type; an open curve has one for type 2, taken from its chord.
// For a line along (1, 0), type 0 gives (1, 0) and type 2 gives (0, 1).
HRESULT KyrAnn2DGeometry::GetNormal(int type, KyrMathVector2D& normal) const {
    if (const KyrAnnLine2D* line = AsLine()) {
        const KyrMathVector2D& d = line->GetDirection();
        if (d.SquareNorm() == 0.0) return E_FAIL;
        normal = AlongLine(type) ? d : KyrMathVector2D(-d.GetY(), d.GetX());
        return S_OK;
    }
    if (const KyrAnnCurve2D* curve = AsCurve(); curve && type == 2 && !curve->IsClosed()) {
        const KyrMathVector2D chord = curve->GetEndPoint() - curve->GetStartPoint();
        // Ends this close together give no reliable chord direction.
        if (chord.Norm() < curve->GetConfiguration().GetTolerance(1)) return E_FAIL;
        normal = Normal(chord);
        return S_OK;
    }
    return E_FAIL;
}

// S_FALSE leaves the point untouched. Without a pick a conic offers its centre, while a line or a
// curve needs the pick to choose between its ends.
HRESULT KyrAnn2DGeometry::GetCarPoint(const KyrMathPoint2D* pick, KyrMathPoint2D& point) const {
    if (!_element) return S_FALSE;
    if (const KyrAnnPoint2D* own = AsAnnPoint()) {
        point = own->GetPoint();
        return S_OK;
    }
    if (AsCircle() || AsEllipse()) {
        point = pick ? _element->ProjectPoint(*pick) : _element->GetCurve().GetCenter();
        return S_OK;
    }
    if (!pick) return S_FALSE;
    const KyrMathPoint2D start = _element->GetStartPoint(), end = _element->GetEndPoint();
    // A pick equally far from both ends gives the start.
    point = pick->DistanceTo(end) < pick->DistanceTo(start) ? end : start;
    return S_OK;
}

HRESULT KyrAnn2DGeometry::GetCarPoint(const KyrAnnAssociativity& record, KyrMathPoint2D& point) const {
    // No direction is passed, so codes 8 and 9 are read along the x axis.
    return CodedPoint(record, nullptr, point) ? S_OK : S_FALSE;
}

// The sides belong to the full conic even when the element is an arc, so they may lie off the arc.
// For centre (0, 0), radius 5 and u (1, 0) they are (-5, 0) and (5, 0).
bool KyrAnn2DGeometry::ConicSides(const KyrMathVector2D& u, KyrMathPoint2D& minus, KyrMathPoint2D& plus) const {
    if (!AsCircle() && !AsEllipse()) return false;
    // The whole conic's extremes: C -/+ r u for a circle.
    KyrGeoCurve2D whole = _element->GetCurve();
    whole = KyrGeoCurve2D::MakeEllipse(whole.GetCenter(), whole.GetAxis(), whole.GetRadius(), whole.GetMinorRadius(),
                                       0.0, kTwoPi);
    whole.Extremes(u, minus, plus);
    return true;
}

// Evaluates a stored code on the present element, so a recorded anchor follows the geometry when
// it changes. False, with the point untouched, for an empty geometry, a centre or side code on
// something other than a conic, a length that is not finite, or an unknown code.
bool KyrAnn2DGeometry::CodedPoint(const KyrAnnAssociativity& record, const KyrMathVector2D* direction,
                                  KyrMathPoint2D& point) const {
    if (!_element) return false;
    // Must be the same oriented normal as in GetAnchorPoint; with the opposite one, codes 8 and 9
    // would exchange sides.
    const KyrMathVector2D u = direction
                                  ? KyrAnnMathServices::AnnOrientNormal(Normal(*direction), _element->GetConfiguration())
                                  : KyrMathVector2D(1.0, 0.0);
    switch (record.GetInt(2)) {
        case 0:
            point = _element->GetStartPoint();
            return true;
        case 1:
            point = _element->GetEndPoint();
            return true;
        case 7:
            if (!AsCircle() && !AsEllipse()) return false;
            point = _element->GetCurve().GetCenter();
            return true;
        case 8:
        case 9: {
            KyrMathPoint2D minus, plus;
            if (!ConicSides(u, minus, plus)) return false;
            point = record.GetInt(2) == 8 ? minus : plus;
            return true;
        }
        case 10:
            if (!std::isfinite(record.GetReal(3))) return false;
            point = _element->GetPointAtParam(record.GetReal(3));
            return true;
        default:
            return false;
    }
}

// Chooses the anchor for a dimension type and records how to find it again. Types in BothAnchors
// take the two extremes, type 24 takes the middle and the extreme nearer the pick, and other types
// take one point and leave second alone. The second anchor is optional and may be null.
HRESULT KyrAnn2DGeometry::GetAnchorPoint(int type, const KyrMathPoint2D& pick, const KyrMathVector2D* direction,
                                         KyrMathPoint2D& anchor, KyrAnnAssociativity& record, const KyrAnn2DGeometry*,
                                         KyrMathPoint2D* second) const {
    if (!_element) return E_FAIL;
    const KyrAnnConfiguration& configuration = _element->GetConfiguration();
    if (const KyrAnnPoint2D* point = AsAnnPoint()) {
        anchor = point->GetPoint();
        // A point serves as both anchors, so they coincide.
        if (second && (BothAnchors(type) || type == 24)) *second = anchor;
        SetCode(record, 0);
        return S_OK;
    }
    const KyrMathPoint2D start = _element->GetStartPoint(), end = _element->GetEndPoint();
    const bool nearerEnd = pick.DistanceTo(end) < pick.DistanceTo(start);
    // The element's extremes: a line's or (without direction) any element's ends, a conic's sides, a curve's
    // extremes along u; the first with code 0, 8 or 10.
    KyrMathPoint2D first = start, last = end;
    int firstCode = 0, lastCode = 1;
    const KyrAnnLine2D* line = AsLine();
    if (direction && !line) {
        const KyrMathVector2D u = KyrAnnMathServices::AnnOrientNormal(Normal(*direction), configuration);
        if (ConicSides(u, first, last)) {
            firstCode = 8;
            lastCode = 9;
        } else {
            _element->GetCurve().Extremes(u, first, last);
            // A curve's extremes have no code of their own, so they are recorded as arc lengths.
            firstCode = lastCode = 10;
        }
    }
    const auto code = [&](int value, const KyrMathPoint2D& at) {
        // Code 10 has no meaning without its arc length, so this helper writes the two together.
        SetCode(record, value);
        if (value == 10) record.SetReal(3, _element->GetParam(at));
    };
    if (BothAnchors(type) || type == 24) {
        if (type == 24) {
            const bool lastNearer = pick.DistanceTo(last) < pick.DistanceTo(first);
            // The middle is measured along the element: for a length of 10 the recorded arc length
            // is 5.
            anchor = _element->GetPointAtParam(0.5 * _element->GetLength());
            code(10, anchor);
            if (second) *second = lastNearer ? last : first;
            return S_OK;
        }
        anchor = first;
        // The record describes the first anchor only; the second is not stored.
        code(firstCode, first);
        if (second) *second = last;
        return S_OK;
    }
    if (!direction) {
        anchor = nearerEnd ? end : start;
        SetCode(record, nearerEnd ? 1 : 0);
        return S_OK;
    }
    if (line) {
        // On a line parallel to the direction the anchor is the foot of the pick and may lie
        // anywhere along the line; otherwise it is one of the ends. A line reduced to a point has
        // no direction to compare.
        if (!line->IsPoint() && KyrAnnMathToolbox::AreVectorsParallel(line->GetDirection(), *direction, 1)) {
            anchor = line->ProjectPoint(pick);
            code(10, anchor);
            return S_OK;
        }
        anchor = nearerEnd ? end : start;
        SetCode(record, nearerEnd ? 1 : 0);
        return S_OK;
    }
    const bool lastNearer = pick.DistanceTo(last) < pick.DistanceTo(first);
    // At equal distances the first extreme wins.
    anchor = lastNearer ? last : first;
    code(lastNearer ? lastCode : firstCode, anchor);
    return S_OK;
}

// Finds an anchor again from its record. For types with a single anchor, a record that cannot be
// evaluated gives E_FAIL and leaves the anchor unchanged.
HRESULT KyrAnn2DGeometry::GetAnchorPoint(int type, const KyrAnnAssociativity& record, const KyrMathVector2D* direction,
                                         KyrMathPoint2D& anchor, const KyrAnn2DGeometry* other,
                                         KyrMathPoint2D* second) const {
    if (!_element) return E_FAIL;
    if (BothAnchors(type) || type == 24) {
        // Both anchors are the element's own: the record selects only the extreme of type 24.
        KyrAnnAssociativity scratch = record;
        KyrMathPoint2D near;
        // The coded point stands in for the pick. If the record yields none, the start is used
        // instead of failing.
        if (type == 24 && !CodedPoint(record, direction, near)) near = _element->GetStartPoint();
        // The pick version writes to its record, so it gets the scratch copy and the caller's
        // record stays as it was.
        return GetAnchorPoint(type, type == 24 ? near : _element->GetStartPoint(), direction, anchor, scratch, other,
                              second);
    }
    KyrMathPoint2D point;
    if (!CodedPoint(record, direction, point)) return E_FAIL;
    anchor = point;
    return S_OK;
}

// Works in the opposite sense to GetPositioningData: anchor (1, 1), direction (0, 2) and offset 5
// give (1, 6).
HRESULT KyrAnn2DGeometry::GetRefPoint(int, const KyrMathPoint2D& anchor, const KyrMathVector2D& direction,
                                      double offset, int, const KyrAnnAssociativity&, KyrMathPoint2D& point) const {
    // An empty geometry has no positioning point.
    if (!_element) return E_FAIL;
    // The offset is a length along the direction, whatever the direction's own length.
    point = anchor + UnitOrNull(direction) * offset;
    return S_OK;
}

HRESULT KyrAnn2DGeometry::GetPositioningData(int, const KyrMathPoint2D& point, const KyrMathVector2D& direction,
                                             const KyrAnnAssociativity& record, double& offset, int& domain) const {
    if (!_element) return E_FAIL;
    KyrMathPoint2D anchor;
    // Without a usable record the offset is measured from the point's own foot on the element.
    if (!CodedPoint(record, &direction, anchor)) anchor = _element->ProjectPoint(point);
    offset = (point - anchor).Dot(UnitOrNull(direction));
    // The domain follows the sign of the offset, and zero counts as domain 1. From anchor (1, 1)
    // along (0, 2), the point (4, -1) has offset -2 and domain 2; its shift across the direction
    // is ignored.
    domain = offset >= 0.0 ? 1 : 2;
    return S_OK;
}

// Without a direction this finds the nearest foot, with an offset that is never negative. With one
// it looks for a hit along the direction, and the offset is signed.
HRESULT KyrAnn2DGeometry::ProjectPoint(const KyrMathPoint2D& point, const KyrMathVector2D* direction,
                                       KyrMathPoint2D& foot, KyrMathVector2D& tangent, double& offset) const {
    if (!_element) return E_FAIL;
    const KyrGeoCurve2D& curve = _element->GetCurve();
    if (!direction) {
        double length = 0.0;
        foot = curve.Foot(point, length);
        tangent = curve.TangentAt(length);
        offset = (point - foot).Norm();
        return S_OK;
    }
    KyrMathPoint2D hit;
    const int found =
        KyrGeoDistance2D::HitAlong(curve, point, *direction, _element->GetConfiguration().GetTolerance(1), hit);
    // No output has been written yet, so a miss leaves the caller's values alone.
    if (found == 0) return E_FAIL;
    KyrMathVector2D unit = *direction;
    unit.Normalize();
    foot = hit;
    tangent = KyrGeoDistance2D::SupportTangent(curve, hit);
    // Positive when the point lies ahead of the hit in the given direction: point (0, 5), hit (0,
    // 0) and direction (0, 1) give 5.
    offset = (point - hit).Dot(unit);
    return found == 2 ? S_OK : S_FALSE;
}

// With a normal of positive Z the result is 1 for a point left of the tangent at its foot and -1
// for one on the right; a negative Z swaps them. Points within t1 of the element give 0.
int KyrAnn2DGeometry::SideSign(const KyrMathPoint2D& point, const KyrMathVector& normal) const {
    if (!_element) return 0;
    const KyrGeoCurve2D& curve = _element->GetCurve();
    double length = 0.0;
    const KyrMathPoint2D foot = curve.Foot(point, length);
    const KyrMathVector2D away = point - foot;
    if (away.Norm() <= _element->GetConfiguration().GetTolerance(1)) return 0;
    const KyrMathVector2D tangent = curve.TangentAt(length);
    // The Z part of tangent cross away: tangent (1, 0) and away (0, 2) give 2, so the point is on
    // the left.
    const double side = (tangent.GetX() * away.GetY() - tangent.GetY() * away.GetX()) * normal.GetZ();
    return side > 0.0 ? 1 : side < 0.0 ? -1 : 0;
}

HRESULT KyrAnn2DGeometry::GetTheTwoExtremums(const KyrMathVector2D& u, KyrMathPoint2D& least,
                                             KyrMathPoint2D& greatest) const {
    // A null direction cannot rank the points, so it is refused.
    if (!_element || u.SquareNorm() == 0.0) return E_FAIL;
    _element->GetCurve().Extremes(u, least, greatest);
    return S_OK;
}

HRESULT KyrAnn2DGeometry::GetExtremitiesNormals(KyrMathVector2D& startNormal, KyrMathVector2D& endNormal) const {
    // A point has no tangent from which to take a normal.
    if (!_element || _type == 1) return E_FAIL;
    const KyrGeoCurve2D& curve = _element->GetCurve();
    const KyrMathVector2D start = curve.TangentAt(0.0), end = curve.TangentAt(curve.GetLength());
    // A quarter turn clockwise, the opposite sense to Normal(): tangent (1, 0) gives (0, -1).
    startNormal = KyrMathVector2D(start.GetY(), -start.GetX());
    endNormal = KyrMathVector2D(end.GetY(), -end.GetX());
    return S_OK;
}

HRESULT KyrAnn2DGeometry::GetLength(double& length) const {
    if (!_element) return E_FAIL;
    length = _element->GetLength();
    return S_OK;
}

HRESULT KyrAnn2DGeometry::GetMinDistance(const KyrAnn2DGeometry& other, KyrMathPoint2D& onThis,
                                         KyrMathPoint2D& onOther, double& distance) const {
    if (!_element || !other._element) return E_FAIL;
    // Results go to locals first, so the outputs change only on success.
    KyrMathPoint2D a, b;
    // The tolerance comes from this geometry; the configuration of the other is not consulted.
    const double d = KyrGeoDistance2D::MinDistance(_element->GetCurve(), other._element->GetCurve(),
                                                   _element->GetConfiguration().GetTolerance(1), a, b);
    if (d < 0.0) return E_FAIL;
    onThis = a;
    onOther = b;
    distance = d;
    return S_OK;
}

namespace {
// A p-curve as the modeler's bounded 2D element, in its plane's parameters.
KyrGeoCurve2D FromPCurve(const KyrPCurve& curve) {
    KyrCrvLimits limits;
    curve.GetLimits(limits);
    const double low = limits.GetLow().GetParam(), high = limits.GetHigh().GetParam();
    if (const auto* circle = dynamic_cast<const KyrPCircle*>(&curve)) {
        KyrSurParam centre;
        circle->GetCenter(centre);
        const double r = circle->GetRadius();
        // The limits are used as arc lengths, so dividing by the radius gives angles: with radius
        // 2, limits 2 and 6 mean a start of 1 radian and a sweep of 2.
        return KyrGeoCurve2D::MakeCircle(KyrMathPoint2D(centre.GetU(), centre.GetV()), r, low / r, (high - low) / r);
    }
    // Any kind but a circle is measured as the straight segment between its limit points.
    return KyrGeoCurve2D::MakeLine(curve.PointAt(low), curve.PointAt(high));
}
}  // namespace

// Measures in the parameters of the p-curves under the default configuration, since no annotation
// element is there to supply one.
HRESULT KyrAnn2DGeometry::GetMinDistance(KyrPCurve* first, KyrPCurve* second, KyrMathPoint2D& onFirst,
                                         KyrMathPoint2D& onSecond, double& distance) {
    if (!first || !second || !first->GetSurface() || !second->GetSurface()) return E_FAIL;
    KyrMathPoint2D a, b;
    const double d = KyrGeoDistance2D::MinDistance(FromPCurve(*first), FromPCurve(*second),
                                                   KyrAnnConfiguration::Default.GetTolerance(1), a, b);
    if (d < 0.0) return E_FAIL;
    onFirst = a;
    onSecond = b;
    distance = d;
    return S_OK;
}

// Makes a p-curve on the plane, using the 2D coordinates as its parameters. S_FALSE means a point,
// which has no p-curve, and kinds other than line and circle give E_FAIL. Callers must test the
// curve as well as the result, because the failure switch returns S_OK with null.
HRESULT KyrAnn2DGeometry::GetPCurve(KyrGeoFactory* factory, KyrPlane* plane, KyrPCurve*& curve) const {
    curve = nullptr;
    if (!_element || !factory || !plane) return E_FAIL;
    const KyrGeoCurve2D& own = _element->GetCurve();
    switch (own.GetKind()) {
        case KyrGeoCurve2D::Point:
            return S_FALSE;
        case KyrGeoCurve2D::Line:
        case KyrGeoCurve2D::Circle:
            // The session's failure switch: reported made, yet none.
            if (KyrGeoModelerFailures::NullPCurvesGiven()) return S_OK;
            break;
        default:
            break;
    }
    switch (own.GetKind()) {
        case KyrGeoCurve2D::Line: {
            const KyrMathPoint2D start = own.GetStart(), end = own.GetEnd();
            curve = factory->CreatePLine(KyrSurParam(start.GetX(), start.GetY()), KyrSurParam(end.GetX(), end.GetY()),
                                         plane);
            break;
        }
        case KyrGeoCurve2D::Circle: {
            const KyrMathPoint2D centre = own.GetCenter();
            // The factory takes an end angle and not a sweep: start 1 and sweep 2 are passed as 1
            // and 3.
            curve = factory->CreatePCircle(own.GetRadius(), KyrSurParam(centre.GetX(), centre.GetY()),
                                           own.GetStartAngle(), own.GetStartAngle() + own.GetSweep(), plane);
            break;
        }
        default:
            break;
    }
    return curve ? S_OK : E_FAIL;
}

// Offers the possible anchors with a record for each, at the same index in both lists. The order
// is fixed: plus side, minus side and centre for a conic, start and end for a line or curve, and a
// point alone.
HRESULT KyrAnn2DGeometry::GetListOfAnchorPoint(int, const KyrMathVector2D& direction,
                                               std::vector<KyrMathPoint2D>& anchors,
                                               std::vector<KyrAnnAssociativity>& records) const {
    anchors.clear();
    records.clear();
    if (!_element) return E_FAIL;
    const auto add = [&](const KyrMathPoint2D& point, int code) {
        KyrAnnAssociativity record;
        SetCode(record, code);
        anchors.push_back(point);
        records.push_back(record);
    };
    if (const KyrAnnPoint2D* point = AsAnnPoint()) {
        add(point->GetPoint(), 0);
        return S_OK;
    }
    KyrMathPoint2D minus, plus;
    // Built as in CodedPoint, so a side record read back with the same direction gives the same
    // point.
    const KyrMathVector2D u = KyrAnnMathServices::AnnOrientNormal(Normal(direction), _element->GetConfiguration());
    if (ConicSides(u, minus, plus)) {
        add(plus, 9);
        add(minus, 8);
        add(_element->GetCurve().GetCenter(), 7);
        return S_OK;
    }
    add(_element->GetStartPoint(), 0);
    add(_element->GetEndPoint(), 1);
    return S_OK;
}

HRESULT KyrAnn2DGeometry::GetReferencePt(KyrMathPoint2D& point) const {
    if (!_element) return E_FAIL;
    if (const KyrAnnPoint2D* own = AsAnnPoint()) {
        point = own->GetPoint();
        return S_OK;
    }
    // Halfway along the element, not halfway between its ends: for a half circle this is the top
    // of the arc.
    point = _element->GetPointAtParam(_element->GetLength() / 2.0);
    return S_OK;
}

// Returns 0 when identical and 1 when different, so it must not be read as a truth value. Points
// are compared in order, and a segment with its ends exchanged counts as different.
int KyrAnn2DGeometry::IsIdentical(const KyrAnn2DGeometry& other) const {
    if (_type != other._type || _points.size() != other._points.size()) return 1;
    // An empty geometry has no tolerance to offer, so its points must match exactly.
    const double t1 = _element ? _element->GetConfiguration().GetTolerance(1) : 0.0;
    // The negated comparison makes a NaN distance count as a difference.
    for (size_t k = 0; k < _points.size(); ++k)
        if (!(_points[k].DistanceTo(other._points[k]) <= t1)) return 1;
    return 0;
}
