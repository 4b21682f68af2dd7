// The move of a dimension's three defining points: a translation, a change of radius about the third point (an
// angle dimension's arc through a new point) or a turn about the third point (radius and diameter lines).
#pragma once
#include "KyrMathPoint2D.h"

class KyrDrwDimMove {
public:
    KyrDrwDimMove(const KyrMathPoint2D& a, const KyrMathPoint2D& b, const KyrMathPoint2D& c);

    // Moves A and B by the vector.
    void Translate(const double vector[2]);
    // Puts A and B on the circle about C through A moved by the vector, each on its own ray from C; a point on
    // C stays where it is.
    void Scale(const double vector[2]);
    // Turns A and B about C by the angle (radians, counter-clockwise).
    void RotateRadius(double angle);

    const KyrMathPoint2D& PtA() const { return _a; }
    const KyrMathPoint2D& PtB() const { return _b; }
    const KyrMathPoint2D& PtC() const { return _c; }

private:
    KyrMathPoint2D _a, _b, _c;
};
