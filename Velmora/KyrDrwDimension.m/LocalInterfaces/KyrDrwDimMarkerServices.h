// Where the end markers of a dimension are and whether its value stands outside its extension lines, from the
// symbols its legacy element draws and the dimension's stored extension-line points.
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrMathPoint2D.h"

class KyrDrwDimMarkerServices {
public:
    // Marker 1 is the drawn symbol strictly nearer to the reference point (the first extension-line point, the
    // second for a radius), marker 2 the one strictly farther; on a tie both are symbol 2. (0, 0) after a failure.
    static KyrMathPoint2D GetMarkerPosition(int index, KyrIDrwDimDimension_var dimension);
    // Whether the value of a dimension with at most one marker projects outside its reference points.
    static bool IsValueOutside(KyrIDrwDimDimension_var dimension);

    KyrDrwDimMarkerServices() = delete;
};
