#include "KyrAssocPosToolbox.h"

#include "IDMCurve2D.h"
#include "KyrDrwMarkupableElement.h"

#include <cmath>
#include <set>

#include "KyrHostSession.h"
#include "KyrIDrwAssociativeOrientation.h"
#include "KyrIDrwAssociativePosition.h"

namespace {
struct RefusedReferences : KyrSessionState {
    std::set<const KyrBaseUnknown*> refused;
};
}  // namespace

int KyrAssocPosToolbox::DoGetAssociatedAnnGeometryConfiguration(KyrBaseUnknown* reference,
                                                                KyrAnnConfiguration& configuration) {
    if (!reference) return 1;
    if (KyrHostSession::State<RefusedReferences>().refused.count(reference->GetImpl())) return 1;
    int version = configuration.GetVersion();
    if (KyrIDrwAssociativePosition_var position = reference)
        version = position->GetVersion();
    else if (KyrIDrwAssociativeOrientation_var orientation = reference)
        version = orientation->GetVersion();
    configuration = KyrAnnConfiguration(version, 0, 1.0, configuration.IsNullDimAvailable());
    return 0;
}

void KyrAssocPosToolbox::Refuse(KyrBaseUnknown* reference) {
    if (reference) KyrHostSession::State<RefusedReferences>().refused.insert(reference->GetImpl());
}

namespace {
constexpr double kTurn = 2.0 * 3.14159265358979323846;

// The centre and radius of the circle through three points; false for points on one line.
bool Circle(const KyrMathPoint2D& a, const KyrMathPoint2D& b, const KyrMathPoint2D& c, KyrMathPoint2D& centre,
            double& radius) {
    const double ax = a.GetX(), ay = a.GetY(), bx = b.GetX(), by = b.GetY(), cx = c.GetX(), cy = c.GetY();
    const double d = 2.0 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (!(std::fabs(d) > 1e-12)) return false;
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    centre.SetCoord((a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d,
                    (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d);
    radius = (a - centre).Norm();
    return std::isfinite(radius);
}
}  // namespace

HRESULT KyrAssocPosToolbox::GetRatioAndDeltaFromLinearEdge(const KyrAssPositioningBehavior&,
                                                           const KyrMathPoint2D& start, const KyrMathPoint2D& end,
                                                           const KyrMathPoint2D& point, KyrMathPoint2D&, double& ratio,
                                                           double& delta, unsigned char) {
    const KyrMathVector2D edge = end - start;
    const double length = edge.Norm();
    if (!(length > 0.0) || !std::isfinite(length)) return E_FAIL;
    const KyrMathVector2D p = point - start;
    ratio = p.Dot(edge) / (length * length);
    delta = edge.Cross(p) / length;
    return S_OK;
}

HRESULT KyrAssocPosToolbox::GetViewPointFromLinearEdge(const KyrAssPositioningBehavior&, const KyrMathPoint2D& start,
                                                       const KyrMathPoint2D& end, double ratio, double delta,
                                                       const KyrMathPoint2D&, KyrMathPoint2D& viewPoint) {
    const KyrMathVector2D edge = end - start;
    const double length = edge.Norm();
    if (!(length > 0.0) || !std::isfinite(length)) return E_FAIL;
    const KyrMathVector2D normal(-edge.GetY() / length, edge.GetX() / length);
    viewPoint = start + edge * ratio + normal * delta;
    return S_OK;
}

HRESULT KyrAssocPosToolbox::GetRatioAndDeltaFromCircularEdge(const KyrAssPositioningBehavior&,
                                                             const KyrMathPoint2D& first, const KyrMathPoint2D& second,
                                                             const KyrMathPoint2D& third, const KyrMathPoint2D& point,
                                                             double& ratio, double& delta, KyrMathPoint2D&,
                                                             unsigned char) {
    KyrMathPoint2D centre;
    double radius = 0.0;
    if (!Circle(first, second, third, centre, radius)) return E_FAIL;
    const KyrMathVector2D from = first - centre, to = point - centre;
    double turn = std::atan2(from.Cross(to), from.Dot(to));
    if (turn < 0) turn += kTurn;
    ratio = turn / kTurn;
    delta = to.Norm() - radius;
    return S_OK;
}

HRESULT KyrAssocPosToolbox::GetViewPointFromCircularEdge(const KyrAssPositioningBehavior&, const KyrMathPoint2D& first,
                                                         const KyrMathPoint2D& second, const KyrMathPoint2D& third,
                                                         double ratio, double delta, KyrMathPoint2D& viewPoint) {
    KyrMathPoint2D centre;
    double radius = 0.0;
    if (!Circle(first, second, third, centre, radius)) return E_FAIL;
    const KyrMathVector2D from = (first - centre) / radius;
    const double turn = ratio * kTurn, r = radius + delta;
    viewPoint = centre + KyrMathVector2D(std::cos(turn) * from.GetX() - std::sin(turn) * from.GetY(),
                                         std::sin(turn) * from.GetX() + std::cos(turn) * from.GetY()) *
                             r;
    return S_OK;
}

namespace {
// A 2D curve annotations can be placed on: the markupable element at its start, running to its last point.
class MarkupableCurve : public KyrDrwMarkupableElement, public IDMCurve2D {
public:
    MarkupableCurve(const KyrMathPoint2D& start, const KyrMathPoint2D& end)
        : KyrDrwMarkupableElement(start.GetX(), start.GetY()), _start(start), _end(end) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
        return KyrDrwMarkupableElement::QueryOwnInterface(iid);
    }
    HRESULT GetParamExtremities(double& start, double& end) override {
        start = 0.0;
        end = 1.0;
        return S_OK;
    }
    HRESULT GetEndPoints(KyrMathPoint2D& start, KyrMathPoint2D& end) override {
        start = _start;
        end = _end;
        return S_OK;
    }

private:
    KyrMathPoint2D _start, _end;
};
}  // namespace

HRESULT KyrAssocPosToolbox::GetGeomFromAnn2DGeometry(const KyrAnn2DGeometry& geometry, KyrBaseUnknown_var& object) {
    object = nullptr;
    const std::vector<KyrMathPoint2D>& points = geometry.GetPoints();
    if (points.empty()) return E_FAIL;
    if (geometry.GetGeometryType() == 1 || points.size() < 2)
        object = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIDrwMarkupable*>(new KyrDrwMarkupableElement(points[0].GetX(), points[0].GetY()))));
    else
        object = KyrAdopt(static_cast<KyrBaseUnknown*>(
            static_cast<KyrIDrwMarkupable*>(new MarkupableCurve(points.front(), points.back()))));
    return S_OK;
}
