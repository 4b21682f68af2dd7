// A 3D affine transformation in single precision: three axes and an origin, the four columns of a 4x4 matrix
// whose last row is (0, 0, 0, 1). A point p maps to origin + p.x * first + p.y * second + p.z * third.
#pragma once

class Kyr4x4Matrix {
  public:
    // The identity.
    Kyr4x4Matrix();
    // From the three axes and the origin, each three floats.
    Kyr4x4Matrix(const float first[3], const float second[3], const float third[3], const float origin[3]);
    virtual ~Kyr4x4Matrix() = default;

    void GetComponents(float first[3], float second[3], float third[3], float origin[3]) const;
    bool IsIdentity() const;
    float Determinant() const;

    // The point (x, y, z), in place.
    void TransformPoint(float& x, float& y, float& z) const;
    // The vector (x, y, z), in place: turned and scaled, never moved.
    void TransformVector(float& x, float& y, float& z) const;
    // A * B applies B first.
    Kyr4x4Matrix operator*(const Kyr4x4Matrix& b) const;
    bool operator==(const Kyr4x4Matrix& o) const;

  private:
    float _columns[4][3];
};
