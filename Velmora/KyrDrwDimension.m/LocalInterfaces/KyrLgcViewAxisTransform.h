// The transformation from the coordinates of the current legacy view to those of the drafting view, read once
// from the legacy model when made, applied to points, lengths, angles and arcs of legacy geometry. Without a
// legacy view axis it is the identity and inactive: every operation then leaves its input unchanged.
#pragma once
#include "Kyr3x3Matrix.h"

class KyrLgcViewAxisTransform : public Kyr3x3Matrix {
public:
    KyrLgcViewAxisTransform();
    ~KyrLgcViewAxisTransform() override = default;

    int IsActive() const { return _active; }
    void TransformPoint(float& x, float& y) const;
    // The count points given as x, y pairs, in place; nothing for a count below 1.
    void TransformPoints(int count, float* points) const;
    void TransformLength(float& length) const;
    // An angle in radians, brought into [0, 2 pi).
    void TransformAngle(float& angle) const;
    // Centre x, centre y, radius, start and end angle (radians); a mirroring axis runs the arc the other way.
    void TransformArc(float arc[5]) const;
    void TransformArc(double arc[5]) const;

private:
    template <class T>
    void TransformArcValues(T arc[5]) const;

    int _active = 0;
};
