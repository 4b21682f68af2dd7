// The orientation a dimension gives the markups placed next to it: by projecting mode, the point snapped onto
// its extension lines or arcs, its dimension line, its box or its dimension geometry, and the direction there.
#pragma once
#include <vector>

#include "KyrIDrwDimDimension.h"
#include "KyrIDrwOrientable.h"
#include "KyrMetaClass.h"

class KyrDrwDimDimensionForOrientable : public KyrIDrwOrientable {
    KyrDeclareClass;

public:
    // A new object made with the component allocator; null when the allocation fails.
    static KyrDrwDimDimensionForOrientable* CreateInstance();

    int HasOwnOrientation() override;
    int ComputeOrientation(const KyrMathPoint2D& point, double angle, KyrRawCollPV& points, KyrRawCollPV& directions,
                           int mode, const int& version) override;
    int ResetOrientation() override;

    // The segments of the drawn extension lines a choice works on, the chosen one and the point moved onto it.
    struct Segments {
        std::vector<KyrMathPoint2D> starts, ends;  // one entry per kept segment
    };
    struct Choice {
        KyrMathPoint2D point;
        int index = 0;  // 1-based in the segments, 0 for none
        Segments segments;
    };
    // The choice from version 7: the segments sorted by leg and kept along the extension-line direction.
    static void OrientOnLegSegments(const KyrIDrwDimDimension_var& dimension, Choice& choice, double tol);
    // The choice of earlier versions: the plain list and a case analysis of its size.
    static void OrientOnSegments(const KyrIDrwDimDimension_var& dimension, Choice& choice, double tol);
};
