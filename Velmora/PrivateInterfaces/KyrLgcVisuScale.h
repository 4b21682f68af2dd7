// Scale and rotation of the current legacy visualisation, shared by the legacy text and dimension elements.
#pragma once
#include <cmath>

#include "KyrLgcRoutines.h"

namespace KyrLgcVisuScale {
// The scale and angle of the current visualisation, single-precision values widened to double.
inline void Get(double& scale, double& angle) {
    float s = 0.0f, factor = 0.0f, matrix[15] = {0};
    double pair[2] = {0.0, 0.0};
    int window[6] = {0};
    unsigned char flag1 = 0, flag2 = 0;
    tcvcol(&s, &factor, matrix, pair, window, &flag1, &flag2);
    scale = s;
    float a = 0.0f, other = 0.0f;
    angfen(&a, &other);
    angle = a;
}

// Sets the current visualisation to that scale and angle (radians).
inline void Set(double scale, double angle) {
    float s = static_cast<float>(scale);
    float factor = 1.0f;
    float matrix[15] = {static_cast<float>(std::cos(angle)),
                        static_cast<float>(-std::sin(angle)),
                        0.0f,
                        static_cast<float>(std::sin(angle)),
                        static_cast<float>(std::cos(angle)),
                        0.0f,
                        0.0f,
                        0.0f,
                        0.0f,
                        0.0f,
                        0.0f,
                        0.0f,
                        0.0f,
                        0.0f,
                        0.0f};
    double pair[2] = {2458.5, 1808.0};
    int window[6] = {-32767, 32767, -32767, 32767, -32767, 32767};
    unsigned char flag1 = 1, flag2 = 0;
    tcvcor(&s, &factor, matrix, pair, window, &flag1, &flag2);
}
}  // namespace KyrLgcVisuScale
