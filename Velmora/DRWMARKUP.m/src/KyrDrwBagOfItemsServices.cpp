#include "KyrDrwBagOfItemsServices.h"

#include <algorithm>
#include <cmath>

#include "IDMCircle2D.h"
#include "IDMLine2D.h"
#include "KyrAnn2DElement.h"
#include "KyrMathConstants.h"
#include "KyrAnnVersionServices.h"
#include "KyrDibTolerances.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\DRWMARKUP.m\\src\\KyrDrwBagOfItemsServices");

namespace {
bool IsFinite(const KyrMathPoint2D& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY());
}

// The foot of the point on the line through origin along the direction (the origin for a null direction).
KyrMathPoint2D FootOnLine(const KyrMathPoint2D& point, const KyrMathPoint2D& origin, const KyrMathVector2D& along) {
    const double square = along.SquareNorm();
    if (!(square > 0.0)) return origin;
    return origin + along * ((point - origin).Dot(along) / square);
}

// The tangent turned a quarter turn clockwise.
KyrMathVector2D NormalOf(const KyrMathVector2D& tangent) {
    return KyrMathVector2D(tangent.GetY(), -tangent.GetX());
}

// Whether the point lies on the arc, as the annotation circle built on it under the configuration of the level
// tells; a circle that gives no centre, radius or period includes nothing.
bool CircleIncludes(const IDMCircle2D_var& circle, const IDMCurve2D_var& curve, double s, double e,
                    const KyrMathPoint2D& point, int level) {
    KyrMathPoint2D center, first, last;
    double radius = 0.0, period = 0.0;
    if (FAILED(circle->GetCenter(center)) || FAILED(circle->GetRadius(radius)) ||
        FAILED(curve->GetCurvePeriod(period)) || FAILED(curve->GetEndPoints(first, last)) || !(radius > 0.0) ||
        !(period > 0.0))
        return false;
    const double start = std::atan2(first.GetY() - center.GetY(), first.GetX() - center.GetX());
    const double sweep = (e - s) / period * 2.0 * KyrPI;
    if (!std::isfinite(start) || !std::isfinite(sweep)) return false;
    const KyrAnnConfiguration configuration(level < 7 ? 51901 : 52000, 0, 1.0, 0);
    const KyrAnnCircle2D annCircle(center, radius, start, sweep, configuration);
    return annCircle.IsIncluded(point, 1) != 0;
}

// What the selection keeps of the item taken so far.
struct Selection {
    bool hasBest = false;
    double best = 0.0;     // distance of the best candidate
    double bestEnd = 0.0;  // its end distance
    bool insideMet = false;  // a candidate inside its bounds was met
};
}  // namespace

HRESULT KyrDrwBagOfItemsServices::ComputeProjection(const KyrMathPoint2D& point, KyrIDrwBagOfItems* bag,
                                                    unsigned char mode, int level, int endFlag,
                                                    KyrMathPoint2D& projected, KyrMathVector2D& normal,
                                                    KyrMathPoint2D& startPoint, KyrMathPoint2D& endPoint,
                                                    KyrIDrawItem_var& item) {
    if (!KyrCheckPointer(bag, "")) return E_UNEXPECTED;
    const int count = bag->GetNumberOfItems();
    if (count <= 0) return E_FAIL;

    const double t = GetDibTolerance(1);
    HRESULT status = E_FAIL;
    Selection selection;
    bool segmentMet = false, insideCurveMet = false;
    const bool nearest = mode == 0;

    auto take = [&](const KyrIDrawItem_var& taken, const KyrMathPoint2D& q, const KyrMathVector2D& n,
                    const KyrMathPoint2D& first, const KyrMathPoint2D& last) {
        item = taken;
        projected = q;
        normal = n;
        startPoint = first;
        endPoint = last;
    };

    for (int position = 1; position <= count; ++position) {
        KyrIDrawItem_var current = bag->GetItem(position);
        if (!KyrCheckPointer(current, KYR_CHECK_NULL_HANDLER)) continue;

        if (current->GetItemType() == 1) {
            IDMPoint2D_var pointItem(current.get());
            if (!pointItem) continue;
            KyrMathPoint2D at;
            if (!KyrCheckBool(SUCCEEDED(pointItem->GetCoordinates(at)), "")) continue;
            const double d = point.DistanceTo(at);
            if (!std::isfinite(d)) continue;
            if (level < 6 || !selection.hasBest || d < selection.best - t) {
                take(current, at, KyrMathVector2D(1.0, 0.0), at, at);
                status = S_OK;
                if (level >= 6) {
                    selection.hasBest = true;
                    selection.best = selection.bestEnd = d;
                }
            }
            continue;
        }

        IDMCurve2D_var curve(current.get());
        if (!curve) continue;
        // A curve that cannot give its projection, point, tangent or ends is passed over.
        double s = 0.0, e = 0.0, p = 0.0;
        KyrMathVector2D tangent;
        KyrMathPoint2D q, first, last;
        if (FAILED(curve->GetParamExtremities(s, e)) || FAILED(curve->GetParamOnCurve(point, p, 1)) ||
            FAILED(curve->EvalFirstDeriv(p, tangent)) || FAILED(curve->EvalPoint(p, q)) ||
            FAILED(curve->GetEndPoints(first, last)))
            continue;

        const bool segment = IDMLine2D_var(current.get()) != nullptr;
        IDMCircle2D_var circle(current.get());
        bool inside = false;
        if (segment) {
            inside = s <= p && p <= e;
        } else if (circle) {
            inside = CircleIncludes(circle, curve, s, e, q, level);
            if (!inside) q = FootOnLine(point, q, tangent);
        } else {
            inside = s < p && p < e;
            const bool stays = level >= 15 && (p == s || p == e) && endFlag == 0;
            if (!inside && !stays) q = FootOnLine(point, q, tangent);
        }

        const double d = point.DistanceTo(q);
        const double endDistance = std::min(q.DistanceTo(first), q.DistanceTo(last));
        if (!IsFinite(q) || !std::isfinite(d) || !std::isfinite(endDistance)) continue;

        if (segment) {
            // The first segment competes as the first candidate unless a curve it fell inside of came first.
            if (!segmentMet && !insideCurveMet) selection.hasBest = false;
            segmentMet = true;
            status = S_OK;
        } else if (inside) {
            insideCurveMet = true;
            status = S_OK;
        } else {
            if (segmentMet || insideCurveMet) continue;
            status = S_FALSE;
        }

        bool taken = false;
        const double b = selection.best, bestEnd = selection.bestEnd;
        if (!selection.hasBest) {
            taken = true;
        } else if (nearest) {
            if (d < b - t)
                taken = true;
            else if (d < b + t)
                taken = inside || (!selection.insideMet && d > b - t && endDistance + t < bestEnd);
        } else if (inside) {
            taken = d < b + t || !selection.insideMet;
        } else {
            taken = !selection.insideMet && (d < b - t || (b - t < d && d < b + t && endDistance + t < bestEnd));
        }
        if (inside) selection.insideMet = true;
        if (taken) {
            take(current, q, NormalOf(tangent), first, last);
            selection.hasBest = true;
            selection.best = d;
            selection.bestEnd = endDistance;
        }
    }
    return status;
}

HRESULT KyrDrwBagOfItemsServices::GetObjectFromPoint(KyrIDrwBagOfItems* bag, const KyrMathPoint2D& point,
                                                     unsigned char local, const double& offset, int level,
                                                     KyrBaseUnknown** result) {
    if (!KyrCheckPointer(result, "")) return E_UNEXPECTED;
    if (!KyrCheckPointer(bag, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    *result = nullptr;

    unsigned char mode = 1;
    KyrMathPoint2D viewPoint = point;
    if (local) {
        if (FAILED(bag->ComputeViewCoordinates(point, viewPoint))) return E_FAIL;
        if (offset != 0.0) mode = 0;
    }
    KyrMathPoint2D projected, first, last;
    KyrMathVector2D normal;
    KyrIDrawItem_var item;
    ComputeProjection(viewPoint, bag, mode, level, 0, projected, normal, first, last, item);
    if (!item) return E_FAIL;
    return item->QueryInterface(IID_KyrBaseUnknown, reinterpret_cast<void**>(result));
}

HRESULT KyrDrwBagOfItemsServices::GetRealProjectionOnGenItem(const KyrIDrawItem_var& item,
                                                             const KyrMathPoint2D& point, KyrMathPoint2D& projected,
                                                             KyrMathVector2D& normal) {
    if (!KyrCheckPointer(item, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (item->GetItemType() == 1) return GetRealProjectionOnPoint(IDMPoint2D_var(item.get()), point, projected, normal);
    return GetRealProjectionOnCurve(IDMCurve2D_var(item.get()), point, projected, normal);
}

HRESULT KyrDrwBagOfItemsServices::GetRealProjectionOnPoint(const IDMPoint2D_var& pointItem, const KyrMathPoint2D&,
                                                           KyrMathPoint2D& projected, KyrMathVector2D& normal) {
    if (!KyrCheckPointer(pointItem, "")) return E_UNEXPECTED;
    KyrMathPoint2D at;
    if (!KyrCheckBool(SUCCEEDED(pointItem->GetCoordinates(at)), "")) return E_UNEXPECTED;
    projected = at;
    normal = KyrMathVector2D(1.0, 0.0);
    return S_OK;
}

HRESULT KyrDrwBagOfItemsServices::GetRealProjectionOnCurve(const IDMCurve2D_var& curve, const KyrMathPoint2D& point,
                                                           KyrMathPoint2D& projected, KyrMathVector2D& normal) {
    if (!KyrCheckPointer(curve, "")) return E_UNEXPECTED;
    const double coordinates[2] = {point.GetX(), point.GetY()};
    double p = ComputeParamAtPoint(curve, coordinates);
    double s = 0.0, e = 0.0;
    if (!KyrCheckBool(SUCCEEDED(curve->GetParamExtremities(s, e)), "")) return E_UNEXPECTED;
    if (p < s) p = s;
    if (p > e) p = e;
    KyrMathPoint2D at;
    if (!KyrCheckBool(SUCCEEDED(curve->EvalPoint(p, at)), "")) return E_UNEXPECTED;
    KyrMathVector2D tangent;
    if (!KyrCheckBool(SUCCEEDED(curve->EvalFirstDeriv(p, tangent)), "")) return E_UNEXPECTED;
    projected = at;
    normal = NormalOf(tangent);
    return S_OK;
}

double KyrDrwBagOfItemsServices::ComputeParamAtPoint(const IDMCurve2D_var& curve, const double point[2]) {
    if (!KyrCheckPointer(curve, KYR_CHECK_NULL_HANDLER)) return 0.0;
    double p = 0.0;
    // A failed projection leaves the parameter at 0.
    if (FAILED(curve->GetParamOnCurve(KyrMathPoint2D(point[0], point[1]), p, 1))) p = 0.0;
    IDMCircle2D_var circle(curve.get());
    if (!circle) return p;
    KyrMathPoint2D center;
    double radius = 0.0;
    if (!KyrCheckBool(SUCCEEDED(circle->GetCenter(center)) && SUCCEEDED(circle->GetRadius(radius)), "")) return 0.0;

    double s = 0.0, e = 0.0, period = 0.0;
    if (FAILED(curve->GetParamExtremities(s, e))) s = e = 0.0;
    if (FAILED(curve->GetCurvePeriod(period))) period = 0.0;
    // Bringing the parameter into one turn only ends for a positive, finite period and finite parameters.
    if (!KyrCheckBool(period > 0.0 && std::isfinite(period) && std::isfinite(p) && std::isfinite(s) &&
                          std::isfinite(e),
                      ""))
        return p;
    // Whole turns are taken off (or added) at once, exactly: the result is that of turning one period at a time.
    if (p > s + period || p < s) {
        double rest = std::fmod(p - s, period);
        if (rest < 0.0) rest += period;
        if (rest == 0.0 && p > s) rest = period;
        p = s + rest;
    }
    if (p > e && p - e > (s + period) - p) p -= period;
    return p;
}
