// The unit vectors of the 2D axes.
#pragma once
#include "KyrMathVector2D.h"

inline const KyrMathVector2D KyrMathI2D(1.0, 0.0);
inline const KyrMathVector2D KyrMathJ2D(0.0, 1.0);
