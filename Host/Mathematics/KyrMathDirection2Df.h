// A unit 2D vector in single precision. Built from a null vector it stays null (no direction).
#pragma once
#include "KyrMathVector2Df.h"

class KyrMathDirection2Df : public KyrMathVector2Df {
  public:
    KyrMathDirection2Df() : KyrMathVector2Df(1.0f, 0.0f) {}
    KyrMathDirection2Df(float x, float y) : KyrMathVector2Df(x, y) { Normalize(); }
    KyrMathDirection2Df(const KyrMathVector2Df& v) : KyrMathVector2Df(v) { Normalize(); }
};
