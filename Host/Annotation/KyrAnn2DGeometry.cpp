#include "KyrAnn2DGeometry.h"

KyrAnn2DGeometry::KyrAnn2DGeometry(int type, std::vector<KyrMathPoint2D> points)
    : _type(type), _points(std::move(points)) {
    if (_type == 2 && _points.size() >= 2) _line = KyrMathLine2D(_points[0], _points[1] - _points[0]);
}
