// The host's dimension services for markups: the dimension geometry of a dimension, from its stored line points.
#pragma once
#include "KyrIDrwAssociativePosition.h"
#include "KyrIDrwDimDimension.h"

class KyrDrwDimDimensionServices {
public:
    // The dimension geometry for a projecting mode (6, 7, 8 and 11): the line's first and second points and its
    // third point (the centre of an arc); kind 1 for a straight geometry, 2 for the arc of an angle. E_FAIL,
    // outputs untouched, without dimension or dimension line, or for a null output.
    static HRESULT GetPtsOfLDC(const KyrIDrwDimDimension_var& dimension, int mode, double* first, double* second,
                               double* third, int& kind);
    // A point relative to that geometry: along a straight one the ratio of its projection from the first to the
    // second point and its signed distance to the left; about an angle's centre the fraction of a whole turn from
    // the first point and the radial offset. E_FAIL, outputs untouched, for no geometry or a degenerate one.
    static HRESULT GetLDCRatioAndDelta(const KyrIDrwDimDimension_var& dimension, int mode,
                                       KyrAssPositioningBehavior behavior, const KyrMathPoint2D& point, double& ratio,
                                       double& delta);
    // The point back from ratio and delta.
    static HRESULT GetLDCViewPoint(const KyrIDrwDimDimension_var& dimension, int mode,
                                   KyrAssPositioningBehavior behavior, double& ratio, const double& delta,
                                   KyrMathPoint2D& viewPoint);
};
