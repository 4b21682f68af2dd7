// A polyline handed between element builders (blanking polygons): points as x then y floats, owned by the
// record (allocated with new[]) and freed with it, and the number of points. Made from no points or a count of
// 0 it reports a failed check and still takes the values.
#pragma once

class Kyr2DRepPolyline {
public:
    Kyr2DRepPolyline(float* points, int count);
    Kyr2DRepPolyline(const Kyr2DRepPolyline&) = delete;
    Kyr2DRepPolyline& operator=(const Kyr2DRepPolyline&) = delete;
    virtual ~Kyr2DRepPolyline();

    float* points;
    int count;
};
