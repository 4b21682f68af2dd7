#include "KyrMathProjection.h"

#include <algorithm>
#include <cmath>

#include "KyrMathConstants.h"

namespace {
// An angle brought into [0, 2π).
double Turn(double angle) {
    angle = std::fmod(angle, Kyr2PI);
    return angle < 0.0 ? angle + Kyr2PI : angle;
}

// Whether the arc from start over span (0 < span ≤ 2π) passes the angle.
bool Passes(double start, double span, double angle) {
    return Turn(angle - start) <= span;
}
}  // namespace

namespace KyrMathProjection {
KyrMathPoint2D Point(const KyrMathPlane& plane, const KyrMathPoint& point) {
    return plane.To2D(point);
}

KyrMathFlatFigure Segment(const KyrMathPlane& plane, const KyrMathPoint& start, const KyrMathPoint& end,
                          double tolerance) {
    KyrMathFlatFigure figure;
    const KyrMathPoint2D first = Point(plane, start), second = Point(plane, end);
    if (first.DistanceTo(second) < tolerance) {
        figure.kind = 1;
        figure.points = {first};
        return figure;
    }
    figure.kind = 2;
    figure.points = {first, second};
    return figure;
}

KyrMathFlatFigure Conic(const KyrMathPlane& plane, const KyrMathPoint& centre, const KyrMathVector& first,
                        const KyrMathVector& second, double start, double end, bool closed, double tolerance) {
    KyrMathFlatFigure figure;
    const KyrMathPoint2D c = Point(plane, centre);
    const KyrMathVector2D p = plane.To2D(first), q = plane.To2D(second);
    // The image is c + M·(cos t, sin t) with M = [p q]: its semi-axes are the singular values of M, the major
    // axis the eigenvector of M·Mᵀ of the larger eigenvalue.
    const double s00 = p.GetX() * p.GetX() + q.GetX() * q.GetX();
    const double s11 = p.GetY() * p.GetY() + q.GetY() * q.GetY();
    const double s01 = p.GetX() * p.GetY() + q.GetX() * q.GetY();
    const double disc = std::hypot(s00 - s11, 2.0 * s01);
    const double major = std::sqrt(std::max(0.0, (s00 + s11 + disc) / 2.0));
    const double minor = std::sqrt(std::max(0.0, (s00 + s11 - disc) / 2.0));
    const double phi = 0.5 * std::atan2(2.0 * s01, s00 - s11);
    KyrMathVector2D u(std::cos(phi), std::sin(phi));

    const double span = closed ? Kyr2PI : std::clamp(end - start, 0.0, Kyr2PI);
    auto at = [&](double t) { return c + p * std::cos(t) + q * std::sin(t); };
    figure.centre = c;
    figure.closed = closed;

    if (minor < tolerance) {
        // Edge-on: the curve runs along u, its coordinate there being R·cos(t − ψ).
        const double pu = p.Dot(u), qu = q.Dot(u);
        const double reach = std::hypot(pu, qu), psi = std::atan2(qu, pu);
        double low = std::min(std::cos(start - psi), std::cos(start + span - psi));
        double high = std::max(std::cos(start - psi), std::cos(start + span - psi));
        if (Passes(start, span, psi)) high = 1.0;
        if (Passes(start, span, psi + KyrPI)) low = -1.0;
        if (reach * (high - low) < tolerance) {
            figure.kind = 1;
            figure.points = {c + u * (reach * low)};
            return figure;
        }
        figure.kind = 2;
        figure.points = {c + u * (reach * low), c + u * (reach * high)};
        return figure;
    }

    const bool round = major - minor < tolerance;
    // A circle keeps the direction of its first semi-diameter as its axis.
    if (round) u = p / p.Norm();
    const KyrMathVector2D v(-u.GetY(), u.GetX());
    figure.kind = round ? 3 : 4;
    figure.major = round ? (major + minor) / 2.0 : major;
    figure.minor = round ? figure.major : minor;
    figure.axis = u;
    // The limits in the figure's own parameter, counter-clockwise: a mirrored image (det M < 0) runs the other way.
    auto parameter = [&](const KyrMathPoint2D& point) {
        const KyrMathVector2D offset = point - c;
        return Turn(std::atan2(offset.Dot(v) / figure.minor, offset.Dot(u) / figure.major));
    };
    const bool mirrored = p.Cross(q) < 0.0;
    if (closed) {
        figure.start = 0.0;
        figure.end = Kyr2PI;
    } else {
        figure.start = parameter(at(mirrored ? start + span : start));
        figure.end = figure.start + span;
    }
    figure.points = {c, at(mirrored ? start + span : start), at(mirrored ? start : start + span)};
    return figure;
}

KyrMathFlatFigure Polyline(const KyrMathPlane& plane, const std::vector<KyrMathPoint>& vertices, bool closed) {
    KyrMathFlatFigure figure;
    if (vertices.empty()) return figure;
    figure.kind = 5;
    figure.closed = closed;
    for (const KyrMathPoint& vertex : vertices) figure.points.push_back(Point(plane, vertex));
    return figure;
}
}  // namespace KyrMathProjection
