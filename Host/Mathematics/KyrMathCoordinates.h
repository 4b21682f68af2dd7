// The coordinates that points and vectors share, with their accessors.
#pragma once

// Serves as a base for the double-precision 2D types. Its destructor is not virtual, so derived
// objects must be deleted through their own type.
class KyrMathCoordinates2D {
  public:
    KyrMathCoordinates2D() = default;
    KyrMathCoordinates2D(double x, double y) : _x(x), _y(y) {}

    double GetX() const { return _x; }
    double GetY() const { return _y; }
    void SetX(double x) { _x = x; }
    void SetY(double y) { _y = y; }
    void SetCoord(double x, double y) {
        _x = x;
        _y = y;
    }
    void GetCoord(double& x, double& y) const {
        x = _x;
        y = _y;
    }

  protected:
    // Protected, so derived types can compute on the coordinates directly; the zero defaults make
    // a default-built point the origin.
    double _x = 0.0, _y = 0.0;
};

// Unlike the 2D class, this one has no setter for a single coordinate: SetCoord replaces all
// three.
class KyrMathCoordinates3D {
  public:
    KyrMathCoordinates3D() = default;
    KyrMathCoordinates3D(double x, double y, double z) : _x(x), _y(y), _z(z) {}

    double GetX() const { return _x; }
    double GetY() const { return _y; }
    double GetZ() const { return _z; }
    void SetCoord(double x, double y, double z) {
        _x = x;
        _y = y;
        _z = z;
    }
    void GetCoord(double& x, double& y, double& z) const {
        x = _x;
        y = _y;
        z = _z;
    }

  protected:
    double _x = 0.0, _y = 0.0, _z = 0.0;
};
