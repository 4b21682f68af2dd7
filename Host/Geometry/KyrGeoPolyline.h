// Measures the 2D and 3D curves share, for either point type: the foot on a segment, a polyline's length, its
// point at an arc length, the foot of a point on it and its vertices between two arc lengths; and the
// golden-section search for the minimum of a function on an interval.
#pragma once
#include <algorithm>
#include <vector>

namespace KyrGeoPolyline {
// The point of [start, end] nearest the point, with its parameter t in [0, 1] (0 on a segment of no length).
template <class P>
P SegmentFoot(const P& point, const P& start, const P& end, double& t) {
    const auto along = end - start;
    const double square = along.SquareNorm();
    t = square == 0.0 ? 0.0 : std::clamp((point - start).Dot(along) / square, 0.0, 1.0);
    return start + along * t;
}

template <class P>
double Length(const std::vector<P>& points) {
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i) length += points[i - 1].DistanceTo(points[i]);
    return length;
}

// The point at the arc length from the first vertex (within the polyline's length).
template <class P>
P PointAt(const std::vector<P>& points, double length) {
    for (size_t i = 1; i < points.size(); ++i) {
        const double piece = points[i - 1].DistanceTo(points[i]);
        if (length <= piece && piece > 0.0) return points[i - 1] + (points[i] - points[i - 1]) * (length / piece);
        length -= piece;
    }
    return points.back();
}

// The point of the polyline nearest the point (the first vertex on a tie), its arc length in length.
template <class P>
P Foot(const std::vector<P>& points, const P& point, double& length) {
    P best = points[0];
    double bestDistance = (point - best).SquareNorm(), along = 0.0;
    for (size_t i = 1; i < points.size(); ++i) {
        double t = 0.0;
        const P foot = SegmentFoot(point, points[i - 1], points[i], t);
        const double piece = points[i - 1].DistanceTo(points[i]);
        const double d = (point - foot).SquareNorm();
        if (d < bestDistance) {
            bestDistance = d;
            best = foot;
            length = along + t * piece;
        }
        along += piece;
    }
    return best;
}

// The vertices of the part between two arc lengths, in the order first to second.
template <class P>
std::vector<P> Between(const std::vector<P>& points, double first, double second) {
    const double total = Length(points);
    const double low = std::clamp(std::min(first, second), 0.0, total);
    const double high = std::clamp(std::max(first, second), 0.0, total);
    std::vector<P> part = {PointAt(points, low)};
    double along = 0.0;
    for (size_t i = 1; i < points.size(); ++i) {
        along += points[i - 1].DistanceTo(points[i]);
        if (along > low && along < high) part.push_back(points[i]);
    }
    part.push_back(PointAt(points, high));
    if (first > second) std::reverse(part.begin(), part.end());
    return part;
}

// The middle of the interval golden-section search narrows round the minimum of f in that many steps.
template <class F>
double GoldenMinimum(F f, double low, double high, int steps) {
    const double ratio = 0.6180339887498949;
    for (int i = 0; i < steps; ++i) {
        const double x1 = high - ratio * (high - low), x2 = low + ratio * (high - low);
        if (f(x1) < f(x2))
            high = x2;
        else
            low = x1;
    }
    return 0.5 * (low + high);
}
}  // namespace KyrGeoPolyline
