// A unit 3D vector. Built from a null vector it stays null (no direction).
#pragma once
#include "KyrMathVector.h"

class KyrMathDirection : public KyrMathVector {
  public:
    KyrMathDirection() : KyrMathVector(1.0, 0.0, 0.0) {}
    KyrMathDirection(double x, double y, double z) : KyrMathVector(x, y, z) { Normalize(); }
    KyrMathDirection(const KyrMathVector& v) : KyrMathVector(v) { Normalize(); }
};
