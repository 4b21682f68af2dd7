// An axis-aligned 2D box, empty until a point is added.
#pragma once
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
    const KyrMathPoint2D& GetLow() const { return _low; }
    const KyrMathPoint2D& GetHigh() const { return _high; }

private:
    bool _empty = true;
    KyrMathPoint2D _low, _high;
};
