// An axis system: an origin and three directions, the absolute one by default.
#pragma once
#include "KyrMathDirection.h"
#include "KyrMathPoint.h"

class KyrMathAxis {
  public:
    KyrMathAxis() : _i(1.0, 0.0, 0.0), _j(0.0, 1.0, 0.0), _k(0.0, 0.0, 1.0) {}
    KyrMathAxis(const KyrMathPoint& origin, const KyrMathDirection& i, const KyrMathDirection& j,
                const KyrMathDirection& k)
        : _origin(origin), _i(i), _j(j), _k(k) {}

    const KyrMathPoint& GetOrigin() const { return _origin; }
    const KyrMathDirection& GetFirstDirection() const { return _i; }
    const KyrMathDirection& GetSecondDirection() const { return _j; }
    const KyrMathDirection& GetThirdDirection() const { return _k; }
    void SetOrigin(const KyrMathPoint& origin) { _origin = origin; }
    void SetDirections(const KyrMathDirection& i, const KyrMathDirection& j, const KyrMathDirection& k) {
        _i = i;
        _j = j;
        _k = k;
    }

  private:
    KyrMathPoint _origin;
    KyrMathDirection _i, _j, _k;
};

// The absolute axis system: origin (0, 0, 0) and the directions I, J, K.
extern const KyrMathAxis KyrMathOIJK;
