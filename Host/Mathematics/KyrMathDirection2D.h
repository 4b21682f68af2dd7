// A unit 2D vector. Built from a null vector it stays null (no direction), which callers can test with Norm.
#pragma once
#include "KyrMathVector2D.h"

class KyrMathDirection2D : public KyrMathVector2D {
  public:
    KyrMathDirection2D() : KyrMathVector2D(1.0, 0.0) {}
    KyrMathDirection2D(double x, double y) : KyrMathVector2D(x, y) { Normalize(); }
    KyrMathDirection2D(const KyrMathVector2D& v) : KyrMathVector2D(v) { Normalize(); }
};
