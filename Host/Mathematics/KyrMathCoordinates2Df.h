// The coordinates that single-precision points and vectors share, with their accessors.
#pragma once

class KyrMathCoordinates2Df {
  public:
    KyrMathCoordinates2Df() = default;
    KyrMathCoordinates2Df(float x, float y) : _x(x), _y(y) {}

    float GetX() const { return _x; }
    float GetY() const { return _y; }
    void SetCoord(float x, float y) {
        _x = x;
        _y = y;
    }
    void GetCoord(float& x, float& y) const {
        x = _x;
        y = _y;
    }

  protected:
    float _x = 0.0f, _y = 0.0f;
};
