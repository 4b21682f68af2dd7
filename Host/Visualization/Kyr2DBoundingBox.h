// A 2D box, in the coordinates of a view: given by its x pair and its y pair, each in any order.
#pragma once

class Kyr2DBoundingBox {
  public:
    // An empty box: widening it gives the other box.
    Kyr2DBoundingBox() = default;
    Kyr2DBoundingBox(float x1, float x2, float y1, float y2);

    bool IsEmpty() const { return _empty; }
    float GetXMin() const { return _xMin; }
    float GetXMax() const { return _xMax; }
    float GetYMin() const { return _yMin; }
    float GetYMax() const { return _yMax; }
    // Widens the box by a point.
    void Add(float x, float y);
    // The union of both boxes.
    Kyr2DBoundingBox& operator+=(const Kyr2DBoundingBox& other);
    bool operator==(const Kyr2DBoundingBox& o) const {
        return _empty == o._empty && _xMin == o._xMin && _xMax == o._xMax && _yMin == o._yMin && _yMax == o._yMax;
    }

  private:
    bool _empty = true;
    float _xMin = 0.0f, _xMax = 0.0f, _yMin = 0.0f, _yMax = 0.0f;
};
