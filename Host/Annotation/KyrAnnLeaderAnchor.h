// Where a leader meets its annotation: the anchor and its delta (the offset along the annotation's edge).
#pragma once
#include "KyrBaseUnknown.h"

class KyrAnnLeaderAnchor : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    explicit KyrAnnLeaderAnchor(double delta = 0.0) : _delta(delta) {}
    double GetDelta() const { return _delta; }
    void SetDelta(double delta) { _delta = delta; }

private:
    double _delta;
};
