#include <algorithm>
#include <cmath>

#include "KyrCartesianPoint.h"
#include "KyrGeoFactory.h"
#include "KyrIPGMIntersectionPCrvPCrv.h"
#include "KyrPCircle.h"
#include "KyrPGMDistanceMin.h"
#include "KyrPLine.h"
#include "KyrPlane.h"

namespace {
KyrMathPoint2D CenterOf(const KyrPCircle& circle) {
    KyrSurParam center;
    circle.GetCenter(center);
    return {center.GetU(), center.GetV()};
}

// The parameter of a point of the support on the bounded curve, allowing the tolerance beyond the limits; a
// periodic support is tried one period back too. False when the point lies outside the curve.
bool ParamOnCurve(const KyrPCurve& curve, const KyrMathPoint2D& point, double tolerance, double& param) {
    KyrCrvLimits limits;
    curve.GetLimits(limits);
    double low = limits.GetLow().GetParam(), high = limits.GetHigh().GetParam();
    param = curve.SupportParam(point);
    if (param >= low - tolerance && param <= high + tolerance) return true;
    double period = curve.GetPeriod();
    if (period > 0.0 && param - period >= low - tolerance && param - period <= high + tolerance) {
        param -= period;
        return true;
    }
    return false;
}
}  // namespace

KyrIPGMIntersectionPCrvPCrv::KyrIPGMIntersectionPCrvPCrv(KyrPCurve* first, KyrPCurve* second, double tolerance)
    : _first(first), _second(second), _tolerance(tolerance), _tangency(tolerance) {
    Run();
}

void KyrIPGMIntersectionPCrvPCrv::Add(double u, double v, int tangent) {
    KyrMathPoint2D point(u, v);
    Point found{0.0, 0.0, u, v, tangent};
    if (!ParamOnCurve(*_first, point, _tolerance, found.first) ||
        !ParamOnCurve(*_second, point, _tolerance, found.second))
        return;
    _points.push_back(found);
}

void KyrIPGMIntersectionPCrvPCrv::Run() {
    _points.clear();
    _overlap = 0;
    KyrPLine* line1 = dynamic_cast<KyrPLine*>(_first);
    KyrPLine* line2 = dynamic_cast<KyrPLine*>(_second);
    KyrPCircle* circle1 = dynamic_cast<KyrPCircle*>(_first);
    KyrPCircle* circle2 = dynamic_cast<KyrPCircle*>(_second);
    if (line1 && line2) {
        KyrMathPoint2D p1 = line1->PointAt(0.0), p2 = line2->PointAt(0.0);
        KyrMathVector2D d1 = line1->GetDirection(), d2 = line2->GetDirection();
        double denominator = d1.Cross(d2);
        if (std::fabs(denominator) < 1e-12) {
            if (std::fabs(d1.Cross(p2 - p1)) <= _tolerance) _overlap = 1;
        } else {
            double t = (p2 - p1).Cross(d2) / denominator;
            KyrMathPoint2D at = p1 + d1 * t;
            Add(at.GetX(), at.GetY(), 0);
        }
    } else if ((line1 && circle2) || (circle1 && line2)) {
        KyrPLine* line = line1 ? line1 : line2;
        KyrPCircle* circle = circle1 ? circle1 : circle2;
        KyrMathPoint2D center = CenterOf(*circle);
        double r = circle->GetRadius();
        KyrMathPoint2D foot = line->PointAt(line->SupportParam(center));
        double d = foot.DistanceTo(center);
        if (std::fabs(d - r) <= _tangency) {
            KyrMathPoint2D at = d > 0.0 ? center + (foot - center) * (r / d) : foot;
            Add(at.GetX(), at.GetY(), 1);
        } else if (d < r) {
            double half = std::sqrt(r * r - d * d);
            KyrMathVector2D dir = line->GetDirection();
            KyrMathPoint2D a = foot - dir * half, b = foot + dir * half;
            Add(a.GetX(), a.GetY(), 0);
            Add(b.GetX(), b.GetY(), 0);
        }
    } else if (circle1 && circle2) {
        KyrMathPoint2D c1 = CenterOf(*circle1), c2 = CenterOf(*circle2);
        double r1 = circle1->GetRadius(), r2 = circle2->GetRadius();
        double d = c1.DistanceTo(c2);
        if (d <= _tolerance) {
            if (std::fabs(r1 - r2) <= _tolerance) _overlap = 1;
        } else if (std::fabs(d - (r1 + r2)) <= _tangency || std::fabs(d - std::fabs(r1 - r2)) <= _tangency) {
            // Touching from outside or inside: the point lies on the line of centres.
            KyrMathVector2D axis = (c2 - c1) / d;
            double along = std::fabs(d - (r1 + r2)) <= _tangency ? r1 : (r1 > r2 ? r1 : -r1);
            KyrMathPoint2D at = c1 + axis * along;
            Add(at.GetX(), at.GetY(), 1);
        } else if (d < r1 + r2 && d > std::fabs(r1 - r2)) {
            double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
            double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
            KyrMathVector2D axis = (c2 - c1) / d;
            KyrMathVector2D across(-axis.GetY(), axis.GetX());
            KyrMathPoint2D base = c1 + axis * a;
            KyrMathPoint2D p = base + across * h, q = base - across * h;
            Add(p.GetX(), p.GetY(), 0);
            Add(q.GetX(), q.GetY(), 0);
        }
    }
    std::stable_sort(_points.begin(), _points.end(), [](const Point& a, const Point& b) { return a.first < b.first; });
}

void KyrIPGMIntersectionPCrvPCrv::GetParamOnFirst(int position, KyrCrvParam& param) const {
    if (position >= 1 && position <= GetNumberOfPoints()) param.SetParam(_points[position - 1].first);
}

void KyrIPGMIntersectionPCrvPCrv::GetParamOnSecond(int position, KyrCrvParam& param) const {
    if (position >= 1 && position <= GetNumberOfPoints()) param.SetParam(_points[position - 1].second);
}

void KyrIPGMIntersectionPCrvPCrv::GetPoint(int position, KyrSurParam& point) const {
    if (position >= 1 && position <= GetNumberOfPoints())
        point.SetParam(_points[position - 1].u, _points[position - 1].v);
}

int KyrIPGMIntersectionPCrvPCrv::IsTangent(int position) const {
    return position >= 1 && position <= GetNumberOfPoints() ? _points[position - 1].tangent : 0;
}

KyrIPGMIntersectionPCrvPCrv* KyrPGMCreateIntersection(KyrGeoFactory* factory, KyrSoftwareConfiguration*,
                                                      KyrPCurve* first, KyrPCurve* second, int) {
    if (!factory || !first || !second || first->GetSurface() != second->GetSurface()) return nullptr;
    return new KyrIPGMIntersectionPCrvPCrv(first, second, factory->GetResolution());
}

KyrIPGMIntersectionPCrvPCrv* KyrGkxCreateIntersection(KyrGeoFactory* factory, KyrSoftwareConfiguration* config,
                                                      KyrPCurve* first, KyrPCurve* second, int skill) {
    return KyrPGMCreateIntersection(factory, config, first, second, skill);
}

KyrPGMDistanceMin::KyrPGMDistanceMin(const KyrCartesianPoint& point, const KyrPCurve& curve) {
    KyrPlane* plane = curve.GetSurface();
    KyrSurParam onPlane;
    plane->GetParam(point.GetMathPoint(), onPlane);
    KyrMathPoint2D flat(onPlane.GetU(), onPlane.GetV());
    KyrCrvLimits limits;
    curve.GetLimits(limits);
    double low = limits.GetLow().GetParam(), high = limits.GetHigh().GetParam();
    double param = curve.SupportParam(flat);
    if (param < low || param > high) {
        // Beyond the limits (a periodic support also one period back): the nearer end.
        double period = curve.GetPeriod();
        if (period > 0.0 && param - period >= low && param - period <= high) {
            param -= period;
        } else {
            double toLow = curve.PointAt(low).DistanceTo(flat), toHigh = curve.PointAt(high).DistanceTo(flat);
            param = toLow <= toHigh ? low : high;
        }
    }
    KyrMathPoint2D at = curve.PointAt(param);
    _param.SetParam(param);
    _distance = plane->EvalPoint(KyrSurParam(at.GetX(), at.GetY())).DistanceTo(point.GetMathPoint());
}

KyrPGMDistanceMin* KyrPGMCreateDistanceMin(KyrGeoFactory* factory, KyrSoftwareConfiguration*, KyrCartesianPoint* point,
                                           KyrPCurve* curve, int) {
    if (!factory || !point || !curve || !curve->GetSurface()) return nullptr;
    return new KyrPGMDistanceMin(*point, *curve);
}
