// Where the end markers of a dimension are and whether its value stands outside its extension lines, from the
// symbols its legacy element draws and the dimension's stored extension-line points.
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrMathPoint2D.h"

class KyrIAnnMarker;

class KyrDrwDimMarkerServices {
public:
    // Marker 1 is the drawn symbol strictly nearer to the reference point (the first extension-line point, the
    // second for a radius), marker 2 the one strictly farther; on a tie both are symbol 2. (0, 0) after a failure.
    static KyrMathPoint2D GetMarkerPosition(int index, KyrIDrwDimDimension_var dimension);
    // Whether the marker (of that index) points inward: 1 when its symbol's tail lies toward the middle of the
    // reference points (within their angle on an arc), 0 when not, -1 when undecided (no dimension line drawn).
    static HRESULT GetOrientationState(KyrIAnnMarker* marker, KyrIDrwDimDimension_var dimension, int index, int& state);
    // Whether the value of a dimension with at most one marker projects outside its reference points.
    static bool IsValueOutside(KyrIDrwDimDimension_var dimension);
    // The markers of a dimension line of that representation drawing that many symbols: a line drawn apart
    // (representations 2 and 3) draws one symbol more than it has markers when it draws two or more.
    static int MarkerCount(int symbols, int representation);

    KyrDrwDimMarkerServices() = delete;
};
