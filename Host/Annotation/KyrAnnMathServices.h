// Orientation services of the annotation modeler.
#pragma once
#include "KyrMathVector2D.h"

class KyrAnnMathServices {
public:
    // Brings the vector to its canonical orientation, the half plane x > 0 (x = 0 within the length tolerance:
    // y >= 0), reversing it when needed; answers 1 when it was canonical, -1 when it was reversed, 0 for a null
    // vector. Two vectors of one orientation class answer the same code.
    static int AnnOrientVector(KyrMathVector2D& vector);
};
