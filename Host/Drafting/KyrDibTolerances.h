// Drafting tolerances and scales: one tolerance table per process (a session may set a kind to another value, as
// a drafting setting would), and the drafting scale of an object (per view or context, 1 unless a test or the
// drawing set another).
#pragma once
#include "KyrBaseUnknown.h"

class KyrDibTolerances {
public:
    KyrDibTolerances() = default;
    explicit KyrDibTolerances(KyrBaseUnknown* object) : _object(object) {}
    // The drafting scale of the object the tolerances were built on.
    double GetScale() const { return GetScaleFromObject(_object); }
    static double GetScaleFromObject(KyrBaseUnknown* object);
    // Kinds 0 to 4: 1.0e6, 1.0e-3, 1.0e-4, 1.0e-6, 1.0e-2; kinds 6 and 7 (the smallest and largest scale a view
    // is drawn at): 1.0e-3 and 1.0e2; any other kind answers 0.
    static double GetTolerance(int kind);
    // Sets the tolerance of a kind (0 to 7) for this session; GetDibTolerance of types 0 to 3 follows it.
    static void SetTolerance(int kind, double value);
    double GetDibTolerance(int kind) const { return GetTolerance(kind); }
    // Sets the scale of an object for this session.
    static void SetScaleOf(KyrBaseUnknown* object, double scale);

private:
    KyrBaseUnknown* _object = nullptr;
};

// The drafting tolerance of a type, as the move and placement services read it: types 0 to 3 as
// KyrDibTolerances (set values included), type 4 (an angle, in radians) 1.0e-6; any other type answers 0.
double GetDibTolerance(int type);
