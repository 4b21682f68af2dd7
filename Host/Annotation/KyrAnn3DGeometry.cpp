#include "KyrAnn3DGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
double Length(const KyrMathVector& vector) {
    return std::sqrt(vector.SquareNorm());
}

double ToSegment(const KyrMathPoint& point, const KyrMathPoint& start, const KyrMathPoint& end) {
    const KyrMathVector along = end - start;
    const double square = along.SquareNorm();
    if (square == 0.0) return Length(point - start);
    const double t = std::clamp((point - start).Dot(along) / square, 0.0, 1.0);
    return Length(point - (start + along * t));
}
}  // namespace

KyrAnn3DGeometry::KyrAnn3DGeometry(int type, std::vector<KyrMathPoint> points)
    : _type(type), _points(std::move(points)) {
    if (_type == 2 && _points.size() >= 2) _line = KyrMathLine(_points[0], _points[1] - _points[0]);
}

int KyrAnn3DGeometry::IsDegenerateToPoint() const {
    return GetLine() && _line.GetDirection().SquareNorm() == 0.0 ? 1 : 0;
}

HRESULT KyrAnn3DGeometry::GetSupportPlane(KyrMathPlane& plane) const {
    if (!_hasPlane) return E_FAIL;
    plane = _plane;
    return S_OK;
}

double KyrAnn3DGeometry::DistanceToPoint(const KyrMathPoint& point) const {
    switch (_type) {
        case 1:
            if (_points.size() < 1) return -1.0;
            return Length(point - _points[0]);
        case 2:
            if (_points.size() < 2) return -1.0;
            return ToSegment(point, _points[0], _points[1]);
        case 3: {
            if (_points.size() < 2) return -1.0;
            return std::fabs(Length(point - _points[0]) - Length(_points[1] - _points[0]));
        }
        case 4: {
            if (_points.empty()) return -1.0;
            double best = Length(point - _points[0]);
            for (size_t i = 1; i < _points.size(); ++i)
                best = std::min(best, ToSegment(point, _points[i - 1], _points[i]));
            return best;
        }
        default:
            return -1.0;
    }
}
