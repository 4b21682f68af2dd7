/*
 * Finds where two curves meet nearest to a reference point, as a parameter on the second curve.
 * Kyr2DIntersect first reads both curves as lines or circles, intersects these as if unbounded and
 * keeps the points that fall within both curves' ranges. When either curve cannot be read that
 * way, both are sampled and compared point by point instead. Finding no intersection is a success
 * with a negative status, not a failure.
 */
#include "KyrI2DGeometricOperators.h"

#include <cmath>
#include <optional>
#include <vector>

#include "IDMCircle2D.h"
#include "IDMLine2D.h"

const KyrIID IID_KyrI2DGeometricOperators = {
    0x2f84d1c6, 0x03ba, 0x4e6d, {0x8b, 0x57, 0xe9, 0x14, 0x6a, 0x20, 0xc1, 0x7d}};
KyrImplementInterface(KyrI2DGeometricOperators, IID_KyrI2DGeometricOperators);

namespace {
constexpr double kTolerance = 1.0e-9;

// A curve read as a line (origin, unit direction) or a circle (centre, radius), with its parameter range.
struct Carrier {
    bool line = false;
    KyrMathPoint2D origin;
    KyrMathVector2D direction;
    double radius = 0.0;
    // For a circle the range counts arc length, angle times radius: with radius 2, a quarter turn
    // spans pi.
    double start = 0.0, end = 0.0;
};

// An empty result sends the caller to sampling: the curve is neither a line nor a circle, one of
// its queries failed, or its radius is not positive.
std::optional<Carrier> Read(IDMCurve2D* curve) {
    Carrier carrier;
    if (FAILED(curve->GetParamExtremities(carrier.start, carrier.end))) return std::nullopt;
    if (IDMLine2D_var line{static_cast<KyrBaseUnknown*>(curve)}) {
        KyrMathDirection2D direction;
        if (FAILED(line->GetOrigin(carrier.origin)) || FAILED(line->GetDirection(direction))) return std::nullopt;
        carrier.line = true;
        carrier.direction = direction;
        return carrier;
    }
    if (IDMCircle2D_var circle{static_cast<KyrBaseUnknown*>(curve)}) {
        if (FAILED(circle->GetCenter(carrier.origin)) || FAILED(circle->GetRadius(carrier.radius)) ||
            !(carrier.radius > 0.0))
            return std::nullopt;
        return carrier;
    }
    return std::nullopt;
}

// The parameter of a point of the carrier, when it lies within the curve's range.
std::optional<double> ParameterOf(const Carrier& carrier, const KyrMathPoint2D& point) {
    double parameter = 0.0;
    if (carrier.line) {
        // The direction has unit length, so the dot product is the signed distance from the
        // origin.
        parameter = (point - carrier.origin).Dot(carrier.direction);
    } else {
        const KyrMathVector2D radial = point - carrier.origin;
        double angle = std::atan2(radial.GetY(), radial.GetX());
        // atan2 answers between -pi and pi, so the angle is moved by whole turns into the turn
        // that begins at the start angle. With radius 2 and start 2 pi, the start angle is pi; a
        // point at -pi/2 becomes 3 pi/2, which gives the parameter 3 pi.
        const double startAngle = carrier.start / carrier.radius;
        while (angle < startAngle - kTolerance) angle += 2.0 * M_PI;
        while (angle > startAngle + 2.0 * M_PI) angle -= 2.0 * M_PI;
        parameter = angle * carrier.radius;
    }
    // The slack grows with the end parameter, since rounding does too: an end of 999 allows 1e-6.
    // The parameter is returned unclamped, so it may lie outside the range by that much.
    const double slack = kTolerance * (1.0 + std::fabs(carrier.end));
    if (parameter < carrier.start - slack || parameter > carrier.end + slack) return std::nullopt;
    return parameter;
}

std::vector<KyrMathPoint2D> CarrierIntersections(const Carrier& a, const Carrier& b) {
    std::vector<KyrMathPoint2D> points;
    if (a.line && b.line) {
        const double cross = a.direction.GetX() * b.direction.GetY() - a.direction.GetY() * b.direction.GetX();
        // With unit directions this is the sine of the angle between the lines. Parallel lines,
        // coincident ones included, give no point, which also keeps the division below away from
        // zero.
        if (std::fabs(cross) < kTolerance) return points;
        const KyrMathVector2D between = b.origin - a.origin;
        // Distance along a to the crossing. For a from (0,0) along (1,0) and b from (3,-2) along
        // (0,1), cross is 1 and t is 3, so the point is (3,0).
        const double t = (between.GetX() * b.direction.GetY() - between.GetY() * b.direction.GetX()) / cross;
        points.push_back(a.origin + a.direction * t);
        return points;
    }
    if (a.line != b.line) {
        const Carrier& line = a.line ? a : b;
        const Carrier& circle = a.line ? b : a;
        const KyrMathVector2D toCentre = circle.origin - line.origin;
        const double along = toCentre.Dot(line.direction);
        const KyrMathPoint2D foot = line.origin + line.direction * along;
        const double distance2 = (circle.origin - foot).SquareNorm();
        // Square of half the chord the circle cuts from the line: radius 5 at distance 3 leaves
        // 16, so the points lie 4 either side of the foot. A value just below zero counts as
        // tangency and is raised to zero, giving a single point.
        const double half2 = circle.radius * circle.radius - distance2;
        if (half2 < -kTolerance) return points;
        const double half = std::sqrt(std::fmax(half2, 0.0));
        points.push_back(foot - line.direction * half);
        if (half > 0.0) points.push_back(foot + line.direction * half);
        return points;
    }
    const KyrMathVector2D between = b.origin - a.origin;
    const double d = std::sqrt(between.SquareNorm());
    // No points for concentric circles, circles too far apart, or one lying inside the other; the
    // first test also protects the divisions by d.
    if (d < kTolerance || d > a.radius + b.radius + kTolerance || d < std::fabs(a.radius - b.radius) - kTolerance)
        return points;
    // Distance from a's centre to the chord common to both circles. Radii 5 and 5 with centres 8
    // apart give along 4 and half 3.
    const double along = (a.radius * a.radius - b.radius * b.radius + d * d) / (2.0 * d);
    const double half = std::sqrt(std::fmax(a.radius * a.radius - along * along, 0.0));
    const KyrMathVector2D unit = between * (1.0 / d), normal(-unit.GetY(), unit.GetX());
    const KyrMathPoint2D middle = a.origin + unit * along;
    points.push_back(middle + normal * half);
    if (half > 0.0) points.push_back(middle - normal * half);
    return points;
}

// Other curves: of the points where both curves, sampled finely, nearly meet, the one nearest to the reference.
HRESULT Approximate(IDMCurve2D* first, IDMCurve2D* second, const KyrMathPoint2D& reference, int& status,
                    double& parameterOnSecond) {
    constexpr int kSamples = 512;
    constexpr double kNear = 1.0e-2;
    double s1 = 0, e1 = 0, s2 = 0, e2 = 0;
    if (FAILED(first->GetParamExtremities(s1, e1)) || FAILED(second->GetParamExtremities(s2, e2))) return E_FAIL;
    std::vector<KyrMathPoint2D> onFirst(kSamples + 1);
    for (int i = 0; i <= kSamples; ++i)
        if (FAILED(first->EvalPoint(s1 + (e1 - s1) * i / kSamples, onFirst[i]))) return E_FAIL;
    std::vector<KyrMathPoint2D> onSecond(kSamples + 1);
    for (int j = 0; j <= kSamples; ++j)
        if (FAILED(second->EvalPoint(s2 + (e2 - s2) * j / kSamples, onSecond[j]))) return E_FAIL;
    // Samples this far apart may straddle the crossing: points within a step of each other nearly meet.
    double near = kNear;
    // The threshold becomes the longest step between neighbouring samples on either curve, and
    // never drops below kNear.
    for (int i = 1; i <= kSamples; ++i)
        near =
            std::fmax(near, std::fmax(onFirst[i].DistanceTo(onFirst[i - 1]), onSecond[i].DistanceTo(onSecond[i - 1])));
    double best = 0.0;
    status = -1;
    for (int j = 0; j <= kSamples; ++j) {
        const double parameter = s2 + (e2 - s2) * j / kSamples;
        const KyrMathPoint2D& point = onSecond[j];
        for (const KyrMathPoint2D& other : onFirst) {
            // Candidates are ranked by the second curve's sample alone, so the answer is one of
            // its sampled parameters, not refined between samples.
            if (point.DistanceTo(other) >= near) continue;
            const double fromReference = point.DistanceTo(reference);
            if (status < 0 || fromReference < best) {
                best = fromReference;
                status = 1;
                parameterOnSecond = parameter;
            }
        }
    }
    return S_OK;
}
}  // namespace

HRESULT Kyr2DIntersect(IDMCurve2D* first, IDMCurve2D* second, const KyrMathPoint2D& reference, int& status,
                       double& parameterOnSecond) {
    status = -1;
    if (!first || !second) return E_INVALIDARG;
    const std::optional<Carrier> a = Read(first), b = Read(second);
    if (!a || !b) return Approximate(first, second, reference, status, parameterOnSecond);
    double best = 0.0;
    for (const KyrMathPoint2D& point : CarrierIntersections(*a, *b)) {
        // The carriers are unbounded, so a crossing counts only when it lies within the range of
        // both curves.
        const std::optional<double> onFirst = ParameterOf(*a, point), onSecond = ParameterOf(*b, point);
        if (!onFirst || !onSecond) continue;
        const double distance = point.DistanceTo(reference);
        // A status of 0 also marks that best holds a distance; at equal distances the first point
        // found stays.
        if (status == 0 && distance >= best) continue;
        status = 0;
        best = distance;
        parameterOnSecond = *onSecond;
    }
    return S_OK;
}
