/*
 * Holds a float array taken over from the caller, which must come from new[] because the
 * destructor frees it with delete[].
 */
#include "Kyr2DRepPolyline.h"

#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DRepPolyline");

Kyr2DRepPolyline::Kyr2DRepPolyline(float* values, int number) : points(values), count(number) {
    KyrCheckBool(values && number != 0, "");
}

Kyr2DRepPolyline::~Kyr2DRepPolyline() {
    delete[] points;
}
