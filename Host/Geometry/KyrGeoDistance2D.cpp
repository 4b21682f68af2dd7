#include "KyrGeoDistance2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double kTwoPi = 6.283185307179586476925286766559;
// Samples of an ellipse a turn before refining.
constexpr int kEllipseSamples = 1440;

KyrMathVector2D Across(const KyrMathVector2D& v) {
    return KyrMathVector2D(-v.GetY(), v.GetX());
}

// The conic's own angle of a point (the ellipse's parameter; a circle's polar angle).
double ConicAngle(const KyrGeoCurve2D& conic, const KyrMathPoint2D& point) {
    const KyrMathVector2D offset = point - conic.GetCenter();
    if (conic.GetKind() == KyrGeoCurve2D::Circle) return std::atan2(offset.GetY(), offset.GetX());
    const KyrMathVector2D axis = conic.GetAxis();
    return std::atan2(offset.Dot(Across(axis)) / conic.GetMinorRadius(), offset.Dot(axis) / conic.GetRadius());
}

KyrMathPoint2D ConicPoint(const KyrGeoCurve2D& conic, double angle) {
    if (conic.GetKind() == KyrGeoCurve2D::Circle)
        return conic.GetCenter() + KyrMathVector2D(std::cos(angle), std::sin(angle)) * conic.GetRadius();
    const KyrMathVector2D axis = conic.GetAxis();
    return conic.GetCenter() + axis * (conic.GetRadius() * std::cos(angle)) +
           Across(axis) * (conic.GetMinorRadius() * std::sin(angle));
}

// Whether the conic's angle lies within its limits.
bool WithinArc(const KyrGeoCurve2D& conic, double angle) {
    if (conic.IsWhole()) return true;
    double turned = std::fmod(angle - conic.GetStartAngle(), kTwoPi);
    if (turned < 0.0) turned += kTwoPi;
    return turned <= conic.GetSweep() + 1e-12 || turned >= kTwoPi - 1e-12;
}

// The pieces an element is measured on: points, segments and circular arcs; an ellipse as a fine polyline.
std::vector<KyrGeoCurve2D> Pieces(const KyrGeoCurve2D& curve) {
    const std::vector<KyrMathPoint2D>& points = curve.GetVertices();
    switch (curve.GetKind()) {
        case KyrGeoCurve2D::Point:
        case KyrGeoCurve2D::Line:
        case KyrGeoCurve2D::Circle:
            return {curve};
        case KyrGeoCurve2D::Polyline: {
            if (points.size() == 1) return {KyrGeoCurve2D::MakePoint(points[0])};
            std::vector<KyrGeoCurve2D> pieces;
            for (size_t i = 1; i < points.size(); ++i) pieces.push_back(KyrGeoCurve2D::MakeLine(points[i - 1], points[i]));
            return pieces;
        }
        case KyrGeoCurve2D::Ellipse: {
            const int samples = std::max(4, int(std::ceil(kEllipseSamples * curve.GetSweep() / kTwoPi)));
            std::vector<KyrGeoCurve2D> pieces;
            for (int i = 1; i <= samples; ++i)
                pieces.push_back(KyrGeoCurve2D::MakeLine(
                    ConicPoint(curve, curve.GetStartAngle() + curve.GetSweep() * (i - 1) / samples),
                    ConicPoint(curve, curve.GetStartAngle() + curve.GetSweep() * i / samples)));
            return pieces;
        }
        default:
            return {};
    }
}

// The intersections of a segment or circle with another, appended.
void Intersections(const KyrGeoCurve2D& a, const KyrGeoCurve2D& b, std::vector<KyrMathPoint2D>& hits) {
    using K = KyrGeoCurve2D;
    if (a.GetKind() == K::Line && b.GetKind() == K::Line) {
        const KyrMathPoint2D p = a.GetVertices()[0], q = b.GetVertices()[0];
        const KyrMathVector2D r = a.GetVertices()[1] - p, s = b.GetVertices()[1] - q;
        const double d = r.Cross(s);
        if (d == 0.0) return;
        const double t = (q - p).Cross(s) / d, u = (q - p).Cross(r) / d;
        if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0) hits.push_back(p + r * t);
        return;
    }
    if (a.GetKind() == K::Circle && b.GetKind() == K::Line) return Intersections(b, a, hits);
    if (a.GetKind() == K::Line && b.GetKind() == K::Circle) {
        const KyrMathPoint2D p = a.GetVertices()[0];
        const KyrMathVector2D r = a.GetVertices()[1] - p, f = p - b.GetCenter();
        const double qa = r.SquareNorm(), qb = 2.0 * f.Dot(r), qc = f.SquareNorm() - b.GetRadius() * b.GetRadius();
        const double disc = qb * qb - 4.0 * qa * qc;
        if (qa == 0.0 || disc < 0.0) return;
        for (double sign : {-1.0, 1.0}) {
            const double t = (-qb + sign * std::sqrt(disc)) / (2.0 * qa);
            const KyrMathPoint2D x = p + r * t;
            if (t >= 0.0 && t <= 1.0 && WithinArc(b, ConicAngle(b, x))) hits.push_back(x);
        }
        return;
    }
    if (a.GetKind() == K::Circle && b.GetKind() == K::Circle) {
        const KyrMathVector2D d = b.GetCenter() - a.GetCenter();
        const double l = d.Norm(), r1 = a.GetRadius(), r2 = b.GetRadius();
        if (l == 0.0 || l > r1 + r2 || l < std::fabs(r1 - r2)) return;
        const double x = (l * l + r1 * r1 - r2 * r2) / (2.0 * l), h = std::sqrt(std::max(0.0, r1 * r1 - x * x));
        const KyrMathVector2D u = d / l;
        for (double sign : {-1.0, 1.0}) {
            const KyrMathPoint2D hit = a.GetCenter() + u * x + Across(u) * (sign * h);
            if (WithinArc(a, ConicAngle(a, hit)) && WithinArc(b, ConicAngle(b, hit))) hits.push_back(hit);
        }
    }
}

// Points of a piece where the distance to the other may be least: its ends, and for an arc its points towards
// and away from the other's centre (or the other segment's foot of its centre).
std::vector<KyrMathPoint2D> Candidates(const KyrGeoCurve2D& piece, const KyrGeoCurve2D& other) {
    using K = KyrGeoCurve2D;
    std::vector<KyrMathPoint2D> points;
    if (piece.GetKind() == K::Point) return {piece.GetVertices()[0]};
    if (!piece.IsWhole()) points = {piece.GetStart(), piece.GetEnd()};
    if (piece.GetKind() == K::Circle) {
        KyrMathPoint2D towards;
        if (other.GetKind() == K::Circle)
            towards = other.GetCenter();
        else {
            double length = 0.0;
            towards = other.Foot(piece.GetCenter(), length);
        }
        KyrMathVector2D u = towards - piece.GetCenter();
        if (u.Normalize())
            for (double sign : {-1.0, 1.0}) {
                const KyrMathPoint2D point = piece.GetCenter() + u * (sign * piece.GetRadius());
                if (WithinArc(piece, ConicAngle(piece, point))) points.push_back(point);
            }
        if (piece.IsWhole()) points.push_back(piece.GetStart());
    }
    return points;
}

double PieceDistance(const KyrGeoCurve2D& a, const KyrGeoCurve2D& b, KyrMathPoint2D& onA, KyrMathPoint2D& onB) {
    std::vector<KyrMathPoint2D> hits;
    Intersections(a, b, hits);
    if (!hits.empty()) {
        onA = onB = hits[0];
        return 0.0;
    }
    double best = -1.0, length = 0.0;
    for (const KyrMathPoint2D& point : Candidates(a, b)) {
        const KyrMathPoint2D foot = b.Foot(point, length);
        const double d = point.DistanceTo(foot);
        if (best < 0.0 || d < best) best = d, onA = point, onB = foot;
    }
    for (const KyrMathPoint2D& point : Candidates(b, a)) {
        const KyrMathPoint2D foot = a.Foot(point, length);
        const double d = point.DistanceTo(foot);
        if (best < 0.0 || d < best) best = d, onA = foot, onB = point;
    }
    return best;
}

// Refines the nearest point of an ellipse to the other element around a sampled one (golden sections on the
// ellipse's angle, to the tolerance).
void RefineOnEllipse(const KyrGeoCurve2D& ellipse, const KyrGeoCurve2D& other, double tolerance, KyrMathPoint2D& onEllipse,
                     KyrMathPoint2D& onOther, double& best) {
    const double step = kTwoPi / kEllipseSamples;
    const double at = ConicAngle(ellipse, onEllipse);
    double low = at - step, high = at + step, length = 0.0;
    auto away = [&](double t) { return ConicPoint(ellipse, t).DistanceTo(other.Foot(ConicPoint(ellipse, t), length)); };
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < 200 && (high - low) * std::max(ellipse.GetRadius(), 1.0) > 0.01 * tolerance; ++i) {
        const double a = high - ratio * (high - low), b = low + ratio * (high - low);
        if (away(a) < away(b))
            high = b;
        else
            low = a;
    }
    const double t = 0.5 * (low + high);
    if (!WithinArc(ellipse, t)) return;
    const KyrMathPoint2D point = ConicPoint(ellipse, t);
    const KyrMathPoint2D foot = other.Foot(point, length);
    if (point.DistanceTo(foot) < best) {
        best = point.DistanceTo(foot);
        onEllipse = point;
        onOther = foot;
    }
}
}  // namespace

int KyrGeoDistance2D::HitAlong(const KyrGeoCurve2D& curve, const KyrMathPoint2D& point,
                               const KyrMathVector2D& direction, double tolerance, KyrMathPoint2D& hit) {
    KyrMathVector2D v = direction;
    if (!v.Normalize()) return 0;
    using K = KyrGeoCurve2D;
    const std::vector<KyrMathPoint2D>& points = curve.GetVertices();
    struct Found {
        KyrMathPoint2D at;
        bool on;
    };
    std::vector<Found> found;
    switch (curve.GetKind()) {
        case K::Point:
            if (std::fabs((points[0] - point).Cross(v)) <= tolerance) found.push_back({point + v * (points[0] - point).Dot(v), true});
            break;
        case K::Line:
        case K::Polyline:
            for (size_t i = 1; i < points.size(); ++i) {
                const KyrMathVector2D s = points[i] - points[i - 1];
                const double d = v.Cross(s);
                if (d == 0.0) continue;
                const double u = (points[i - 1] - point).Cross(v) / d;
                const double reach = s.Norm() > 0.0 ? tolerance / s.Norm() : 0.0;
                const bool on = u >= -reach && u <= 1.0 + reach;
                if (on || curve.GetKind() == K::Line) found.push_back({points[i - 1] + s * u, on});
            }
            break;
        case K::Circle:
        case K::Ellipse: {
            // In the conic's frame scaled to a unit circle, the line stays a line.
            const KyrMathVector2D axis = curve.GetKind() == K::Circle ? KyrMathVector2D(1.0, 0.0) : curve.GetAxis();
            const double a = curve.GetRadius(), b = curve.GetKind() == K::Circle ? curve.GetRadius() : curve.GetMinorRadius();
            if (a == 0.0 || b == 0.0) break;
            const KyrMathVector2D f = point - curve.GetCenter();
            const KyrMathVector2D p(f.Dot(axis) / a, f.Dot(Across(axis)) / b), w(v.Dot(axis) / a, v.Dot(Across(axis)) / b);
            const double qa = w.SquareNorm(), qb = 2.0 * p.Dot(w), qc = p.SquareNorm() - 1.0;
            const double disc = qb * qb - 4.0 * qa * qc;
            if (disc < 0.0) break;
            for (double sign : {-1.0, 1.0}) {
                const double t = (-qb + sign * std::sqrt(disc)) / (2.0 * qa);
                const KyrMathPoint2D x = point + v * t;
                found.push_back({x, WithinArc(curve, ConicAngle(curve, x))});
            }
            break;
        }
        default:
            break;
    }
    int answer = 0;
    double best = 0.0;
    for (const Found& f : found) {
        const int rank = f.on ? 2 : 1;
        const double d = point.DistanceTo(f.at);
        if (rank > answer || (rank == answer && d < best)) answer = rank, best = d, hit = f.at;
    }
    return answer;
}

KyrMathVector2D KyrGeoDistance2D::SupportTangent(const KyrGeoCurve2D& curve, const KyrMathPoint2D& point) {
    using K = KyrGeoCurve2D;
    if (curve.GetKind() == K::Circle || curve.GetKind() == K::Ellipse) {
        const double t = ConicAngle(curve, point);
        const KyrMathVector2D axis = curve.GetKind() == K::Circle ? KyrMathVector2D(1.0, 0.0) : curve.GetAxis();
        const double b = curve.GetKind() == K::Circle ? curve.GetRadius() : curve.GetMinorRadius();
        KyrMathVector2D tangent = axis * (-curve.GetRadius() * std::sin(t)) + Across(axis) * (b * std::cos(t));
        tangent.Normalize();
        return tangent;
    }
    double length = 0.0;
    curve.Foot(point, length);
    return curve.TangentAt(length);
}

double KyrGeoDistance2D::MinDistance(const KyrGeoCurve2D& first, const KyrGeoCurve2D& second, double tolerance,
                                     KyrMathPoint2D& onFirst, KyrMathPoint2D& onSecond) {
    if (first.GetKind() == KyrGeoCurve2D::None || second.GetKind() == KyrGeoCurve2D::None) return -1.0;
    double best = -1.0;
    for (const KyrGeoCurve2D& a : Pieces(first))
        for (const KyrGeoCurve2D& b : Pieces(second)) {
            KyrMathPoint2D pa, pb;
            const double d = PieceDistance(a, b, pa, pb);
            if (d >= 0.0 && (best < 0.0 || d < best)) best = d, onFirst = pa, onSecond = pb;
        }
    if (best > 0.0 && first.GetKind() == KyrGeoCurve2D::Ellipse) RefineOnEllipse(first, second, tolerance, onFirst, onSecond, best);
    if (best > 0.0 && second.GetKind() == KyrGeoCurve2D::Ellipse) RefineOnEllipse(second, first, tolerance, onSecond, onFirst, best);
    return best;
}
