// A parameter on a curve of the geometric modeler. Every p-curve is parameterised by arc length, so parameter
// differences are lengths. Parameters compare by value.
#pragma once

class KyrCrvParam {
public:
    KyrCrvParam() = default;
    explicit KyrCrvParam(double value) : _value(value) {}
    double GetParam() const { return _value; }
    void SetParam(double value) { _value = value; }

    KyrCrvParam operator+(double step) const { return KyrCrvParam(_value + step); }
    KyrCrvParam operator-(double step) const { return KyrCrvParam(_value - step); }
    double operator-(const KyrCrvParam& other) const { return _value - other._value; }
    bool operator<(const KyrCrvParam& o) const { return _value < o._value; }
    bool operator>(const KyrCrvParam& o) const { return _value > o._value; }
    bool operator<=(const KyrCrvParam& o) const { return _value <= o._value; }
    bool operator>=(const KyrCrvParam& o) const { return _value >= o._value; }
    bool operator==(const KyrCrvParam& o) const { return _value == o._value; }
    bool operator!=(const KyrCrvParam& o) const { return _value != o._value; }

private:
    double _value = 0.0;
};
