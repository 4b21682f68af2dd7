#include "Kyr2DRepGomette.h"

#include <algorithm>
#include <cmath>

#include "Kyr2DRepInfoIntersect.h"
#include "KyrAnnMathToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrIPGMIntersectionPCrvPCrv.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrMathSetOfPointsND.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrSoftwareConfiguration.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DRepGomette");

namespace {
KyrPCurve* CurveAt(const KyrRawCollPV& list, int position) {
    return static_cast<KyrPCurve*>(list[position]);
}

KyrMathPoint2D Point2D(const KyrSurParam& param) {
    return {param.GetU(), param.GetV()};
}

KyrMathPoint2D PointOf(const KyrPCurve* curve, const KyrCrvParam& param) {
    KyrSurParam point;
    curve->Eval(param, point);
    return Point2D(point);
}

// The tangent of a circle at one of its points: the radius there turned by +90 degrees.
KyrMathVector2D CircleTangent(const KyrPCurve* curve, const KyrMathPoint2D& point) {
    const KyrPCircle* circle = dynamic_cast<const KyrPCircle*>(curve);
    if (!circle) return {};
    KyrSurParam center;
    circle->GetCenter(center);
    KyrMathVector2D radius = point - Point2D(center);
    return {-radius.GetY(), radius.GetX()};
}

bool IsLine(const KyrPCurve* curve) {
    return curve->IsA("KyrPLine");
}

bool Parallel(const KyrMathVector2D& a, const KyrMathVector2D& b) {
    return KyrAnnMathToolbox::AreVectorsParallel(a, b, 1) != 0;
}

// Whether the curve only touches the boundary element at the point (a single intersection point): then the
// point is not a crossing. Two lines are never tangent.
bool Touches(const KyrPCurve* curve, int curveType, const KyrPCurve* element, const KyrMathPoint2D& point,
             double tolerance) {
    bool elementIsLine = IsLine(element);
    if (curveType == 2) {
        KyrMathVector2D tangent = CircleTangent(curve, point);
        if (const KyrPLine* line = elementIsLine ? dynamic_cast<const KyrPLine*>(element) : nullptr) {
            KyrSurParam start, end;
            line->GetStartPoint(start);
            line->GetEndPoint(end);
            KyrMathPoint2D towards = Point2D(start);
            if (towards.DistanceTo(point) <= tolerance) towards = Point2D(end);
            return Parallel(tangent, towards - point);
        }
        return Parallel(tangent, CircleTangent(element, point));
    }
    const KyrPLine* line = dynamic_cast<const KyrPLine*>(curve);
    if (!elementIsLine && curveType == 1 && line) {
        KyrSurParam start, end;
        line->GetStartPoint(start);
        line->GetEndPoint(end);
        return Parallel(Point2D(end) - Point2D(start), CircleTangent(element, point));
    }
    return false;
}
}  // namespace

Kyr2DRepGomette::Kyr2DRepGomette(KyrMathSetOfPointsND* polygon, KyrRawCollPV* geometries, int version, double scale)
    : _gommetteGeomList(geometries), _polygon(polygon), _tolerance(0.0), _version(version) {
    if (!geometries) KyrFatalError("iPGeoList", __FILE__, __LINE__);
    const double t1 = KyrDibTolerances::GetTolerance(1);
    if (version < 62140)
        _tolerance = t1;
    else if (version < 64210)
        _tolerance = 10.0 * t1;
    else if (version < 64230)
        _tolerance = scale == 1.0 ? t1 : 10.0 * t1;
    else
        _tolerance = version == 64240 && scale != 1.0 ? std::max(2.0 * scale, 10.0) * t1 : t1;

    if (polygon) {
        // No edge may be shorter than ten tolerances (older masks take a tiny one below a hundred T1).
        for (int i = 1; i < polygon->GetNumberOfPoints(); ++i) {
            const double* a = polygon->GetPoint(i);
            const double* b = polygon->GetPoint(i + 1);
            double length = std::hypot(b[0] - a[0], b[1] - a[1]);
            if (version >= 1 && version <= 51999) {
                if (length < 100.0 * t1) _tolerance = 0.001 * t1;
            } else {
                while (10.0 * _tolerance > length) _tolerance *= 0.1;
            }
        }
    } else if (geometries->Size() == 1) {
        KyrPCurve* element = CurveAt(*geometries, 1);
        if (!element) KyrFatalError("Circle", __FILE__, __LINE__);
        if (const KyrPCircle* circle = dynamic_cast<const KyrPCircle*>(element)) {
            double radius = circle->GetRadius();
            if (version < 64190) {
                if (radius < 100.0 * t1) _tolerance = 0.001 * t1;
            } else {
                while (1000.0 * _tolerance > radius) _tolerance *= 0.1;
            }
        }
    }
    if (version >= 64230 && scale >= 25.0) _tolerance *= scale;
}

Kyr2DRepGomette::~Kyr2DRepGomette() {
    delete _gommetteGeomList;
    delete _polygon;
}

int Kyr2DRepGomette::ComputePointStatus(double u, double v) const {
    GkxTkCompatCtx guard;
    (void)guard;
    const double point[2] = {u, v};
    if (_polygon) {
        if (_polygon->IsContaining(point, _tolerance) == 1) return 2;
        // The angle under which the closed chain is seen from the point: about 2 pi inside, 0 outside.
        double sum = 0.0;
        for (int i = 1; i < _polygon->GetNumberOfPoints(); ++i) {
            const double* p = _polygon->GetPoint(i);
            const double* q = _polygon->GetPoint(i + 1);
            double ax = p[0] - u, ay = p[1] - v, bx = q[0] - u, by = q[1] - v;
            sum += std::atan2(ax * by - bx * ay, bx * ax + ay * by);
        }
        return std::fabs(sum) < KyrPIBY2 ? 1 : 0;
    }
    if (!_gommetteGeomList || _gommetteGeomList->Size() != 1) return 1;
    KyrPCurve* element = CurveAt(*_gommetteGeomList, 1);
    if (!element) KyrFatalError("Circle", __FILE__, __LINE__);
    const KyrPCircle* circle = dynamic_cast<const KyrPCircle*>(element);
    if (!circle) return 1;
    KyrSurParam center;
    circle->GetCenter(center);
    double distance = std::hypot(u - center.GetU(), v - center.GetV());
    if (std::fabs(distance - circle->GetRadius()) < _tolerance) return 2;
    return distance >= circle->GetRadius() ? 1 : 0;
}

KyrRawCollPV Kyr2DRepGomette::ComputeIntersects(KyrPCurve* curve, int curveType, KyrGeoFactory* factory) const {
    if (!curve || !_gommetteGeomList || !factory)
        KyrFatalError("Curve && _GommetteGeomList && iGeoFact", __FILE__, __LINE__);
    KyrRawCollPV result;
    KyrCrvParam curveStart;
    curve->GetStartParam(curveStart);
    KyrSoftwareConfiguration* config = new KyrSoftwareConfiguration;
    const int count = _gommetteGeomList->Size();
    for (int j = 1; j <= count; ++j) {
        KyrPCurve* element = CurveAt(*_gommetteGeomList, j);
        if (!element) KyrFatalError("IntersectingElt", __FILE__, __LINE__);
        KyrIPGMIntersectionPCrvPCrv* op = nullptr;
        KyrGuarded([&] { op = KyrPGMCreateIntersection(factory, config, curve, element, 1); });
        if (!op) continue;
        op->SetTolerance(_tolerance);
        op->SetTangencyTolerance(_tolerance);
        op->Run();
        const int points = op->GetNumberOfPoints();
        for (int i = 1; i <= points; ++i) {
            KyrCrvParam param, onElement;
            op->GetParamOnFirst(i, param);
            op->GetParamOnSecond(i, onElement);
            KyrMathPoint2D at = PointOf(curve, param);
            if (points == 1 && Touches(curve, curveType, element, at, _tolerance)) continue;
            if (std::fabs(param - curveStart) <= _tolerance) continue;
            Kyr2DRepInfoIntersect* record = new Kyr2DRepInfoIntersect(param, 0);
            record->SetStatus(1);
            if (curveType == 1 || curveType == 2) {
                KyrCrvParam low, high;
                element->GetStartParam(low);
                element->GetEndParam(high);
                bool atStart = std::fabs(onElement - low) < _tolerance;
                bool atEnd = std::fabs(onElement - high) < _tolerance;
                if (atStart || atEnd) {
                    // A vertex of the boundary: the neighbouring element across it, wrapping first and last.
                    int across = atStart ? (j == 1 ? count : j - 1) : (j == count ? 1 : j + 1);
                    KyrPCurve* neighbour = CurveAt(*_gommetteGeomList, across);
                    if (!neighbour) KyrFatalError("OtherElt", __FILE__, __LINE__);
                    if (const KyrPLine* other = IsLine(neighbour) ? dynamic_cast<KyrPLine*>(neighbour) : nullptr) {
                        KyrSurParam farEnd;
                        if (atStart)
                            other->GetStartPoint(farEnd);
                        else
                            other->GetEndPoint(farEnd);
                        KyrMathVector2D toNeighbour = Point2D(farEnd) - at;
                        KyrMathVector2D toElement = PointOf(element, atStart ? high : low) - at;
                        KyrMathVector2D direction;
                        if (const KyrPLine* line = curveType == 1 ? dynamic_cast<KyrPLine*>(curve) : nullptr) {
                            KyrSurParam start;
                            line->GetStartPoint(start);
                            direction = Point2D(start) - at;
                        } else {
                            direction = CircleTangent(curve, at) * 10.0;
                        }
                        if (!Parallel(direction, toElement) && !Parallel(direction, toNeighbour) &&
                            direction.Cross(toElement) * direction.Cross(toNeighbour) > 0.0)
                            record->SetStatus(0);  // both edges on one side: the curve only touches the vertex
                    }
                }
            }
            result.Append(record);
        }
        op->Release();
    }
    config->Release();
    return result;
}
