// An axis-aligned 2D box, empty until a point is added.
#pragma once
#include <utility>
#include <algorithm>

#include "KyrMathPoint2D.h"

class KyrMathBox2D {
public:
    KyrMathBox2D() = default;
    // The box spanned by two corners, in any order.
    KyrMathBox2D(const KyrMathPoint2D& corner, const KyrMathPoint2D& opposite) {
        AddPoint(corner);
        AddPoint(opposite);
    }
    int IsEmpty() const { return _empty ? 1 : 0; }
    void AddPoint(const KyrMathPoint2D& point) {
        if (_empty) {
            _low = _high = point;
            _empty = false;
            return;
        }
        _low = KyrMathPoint2D(std::min(_low.GetX(), point.GetX()), std::min(_low.GetY(), point.GetY()));
        _high = KyrMathPoint2D(std::max(_high.GetX(), point.GetX()), std::max(_high.GetY(), point.GetY()));
    }
    // 1 when the point lies in the box, its edges included; 0 for an empty box.
    int IsContaining(const KyrMathPoint2D& point) const {
        return !_empty && point.GetX() >= _low.GetX() && point.GetX() <= _high.GetX() && point.GetY() >= _low.GetY() &&
                       point.GetY() <= _high.GetY()
                   ? 1
                   : 0;
    }
    // 1 when the segment from start to end meets the box, its edges included; 0 for an empty box.
    int IsIntersectingSegment(const KyrMathPoint2D& start, const KyrMathPoint2D& end) const {
        if (_empty) return 0;
        // Clips the segment's parameter range [0, 1] by each slab of the box.
        double low = 0.0, high = 1.0;
        const double from[2] = {start.GetX(), start.GetY()},
                     along[2] = {end.GetX() - start.GetX(), end.GetY() - start.GetY()};
        const double lower[2] = {_low.GetX(), _low.GetY()}, upper[2] = {_high.GetX(), _high.GetY()};
        for (int axis = 0; axis < 2; ++axis) {
            if (along[axis] == 0.0) {
                if (from[axis] < lower[axis] || from[axis] > upper[axis]) return 0;
                continue;
            }
            double t1 = (lower[axis] - from[axis]) / along[axis], t2 = (upper[axis] - from[axis]) / along[axis];
            if (t1 > t2) std::swap(t1, t2);
            low = std::max(low, t1);
            high = std::min(high, t2);
            if (low > high) return 0;
        }
        return 1;
    }
    const KyrMathPoint2D& GetLow() const { return _low; }
    const KyrMathPoint2D& GetHigh() const { return _high; }

private:
    bool _empty = true;
    KyrMathPoint2D _low, _high;
};
