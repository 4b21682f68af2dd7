// A point of a surface given by its two surface parameters (u, v). On a plane they are the coordinates along
// the plane's two unit directions from its origin.
#pragma once

class KyrSurParam {
public:
    KyrSurParam() = default;
    KyrSurParam(double u, double v) : _u(u), _v(v) {}
    void GetParam(double& u, double& v) const {
        u = _u;
        v = _v;
    }
    void SetParam(double u, double v) {
        _u = u;
        _v = v;
    }
    double GetU() const { return _u; }
    double GetV() const { return _v; }
    bool IsEqual(const KyrSurParam& other) const { return _u == other._u && _v == other._v; }

private:
    double _u = 0.0, _v = 0.0;
};
