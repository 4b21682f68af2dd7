#include "KyrLgcViewAxisTransform.h"

#include <cmath>
#include <utility>

#include "KyrLgcDrawRoutines.h"
#include "KyrMathConstants.h"
#include "KyrMathVector2D.h"

KyrLgcViewAxisTransform::KyrLgcViewAxisTransform() {
    int found = 0;
    float axis[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    tcvcow(&found, axis);
    if (!found) return;
    // The legacy axes run with the second component of the first one and the first of the second reversed.
    SetComponents(KyrMathVector2Df(axis[0], -axis[1]), KyrMathVector2Df(-axis[2], axis[3]),
                  KyrMathPoint2Df(axis[4], axis[5]));
    _active = 1;
}

void KyrLgcViewAxisTransform::TransformPoint(float& x, float& y) const {
    if (!_active) return;
    KyrMathPoint2Df point = (*this) * KyrMathPoint2Df(x, y);
    x = point.GetX();
    y = point.GetY();
}

void KyrLgcViewAxisTransform::TransformPoints(int count, float* points) const {
    if (!_active || !points) return;
    for (int i = 0; i < count; ++i) TransformPoint(points[2 * i], points[2 * i + 1]);
}

void KyrLgcViewAxisTransform::TransformLength(float& length) const {
    if (_active) length *= GetScaling();
}

void KyrLgcViewAxisTransform::TransformAngle(float& angle) const {
    if (!_active) return;
    KyrMathVector2Df turned = (*this) * KyrMathVector2Df(std::cos(angle), std::sin(angle));
    double result = KyrMathVector2D(1.0, 0.0).GetAngleTo(KyrMathVector2D(turned.GetX(), turned.GetY()));
    if (result < 0.0) result += Kyr2PI;
    angle = static_cast<float>(result);
}

template <class T>
void KyrLgcViewAxisTransform::TransformArcValues(T arc[5]) const {
    if (!_active) return;
    float length = static_cast<float>(arc[2]);
    TransformLength(length);
    float x = static_cast<float>(arc[0]), y = static_cast<float>(arc[1]);
    TransformPoint(x, y);
    float start = static_cast<float>(arc[3]);
    TransformAngle(start);
    T s = start;
    if (s < -0.00001) s += Kyr2PI;
    const float determinant = Determinant();
    const T sign = determinant < 0.0f ? -1 : 1;
    T e = (arc[4] - arc[3]) * sign + s;
    if (e < -0.00001) e += Kyr2PI;
    if (determinant < 0.0f) std::swap(s, e);
    if (s < 0) s += Kyr2PI;
    if (s > e) e += Kyr2PI;
    arc[0] = x;
    arc[1] = y;
    arc[2] = length;
    arc[3] = s;
    arc[4] = e;
}

void KyrLgcViewAxisTransform::TransformArc(float arc[5]) const {
    TransformArcValues(arc);
}

void KyrLgcViewAxisTransform::TransformArc(double arc[5]) const {
    TransformArcValues(arc);
}
