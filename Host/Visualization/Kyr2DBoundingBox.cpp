#include "Kyr2DBoundingBox.h"

#include <algorithm>

Kyr2DBoundingBox::Kyr2DBoundingBox(float x1, float x2, float y1, float y2)
    : _empty(false),
      _xMin(std::min(x1, x2)),
      _xMax(std::max(x1, x2)),
      _yMin(std::min(y1, y2)),
      _yMax(std::max(y1, y2)) {}

void Kyr2DBoundingBox::Add(float x, float y) {
    *this += Kyr2DBoundingBox(x, x, y, y);
}

Kyr2DBoundingBox& Kyr2DBoundingBox::operator+=(const Kyr2DBoundingBox& other) {
    if (other._empty) return *this;
    if (_empty) return *this = other;
    _xMin = std::min(_xMin, other._xMin);
    _xMax = std::max(_xMax, other._xMax);
    _yMin = std::min(_yMin, other._yMin);
    _yMax = std::max(_yMax, other._yMax);
    return *this;
}
