// Geometric properties the fuzz targets check on what they are answered.
#pragma once
#include <cmath>

#include "KyrMathPoint2D.h"

// Both coordinates finite: no NaN or infinity reached the point.
inline bool Finite(const KyrMathPoint2D& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY());
}
