// Services of the annotation modeler on 2D curves: the p-curves of the geometric modeler (copy, translation,
// offset, length, relimitation), made by the factory given and owned by its container.
#pragma once
#include <vector>

#include "IDMCurve2D.h"
#include "KyrMathPoint2D.h"
#include "KyrMathVector2D.h"

class KyrGeoFactory;
class KyrPCurve;

class KyrAnnCurvesServices {
public:
    // Moves the curve by the vector: a p-curve of the geometric modeler is moved in place (its limits stay);
    // other curves (the sketcher's) keep their geometry. Every call is recorded for the session (Translations).
    // S_OK; E_INVALIDARG for a null curve or a vector that is not finite.
    static HRESULT PCurveTranslate(IDMCurve2D* curve, const KyrMathVector2D& vector);
    // A new curve of the factory: the curve moved by the vector from one point to the other (the offset
    // selects nothing). S_OK with it; E_INVALIDARG, null, for a missing factory or curve or points that are not
    // finite; E_FAIL, null, when the factory makes none.
    static HRESULT PCurveTranslate(KyrGeoFactory* factory, KyrPCurve* curve, const KyrMathPoint2D& from,
                                   const KyrMathPoint2D& to, double offset, KyrPCurve*& moved);
    // A new curve of the factory: the curve offset by the distance to the right of its sense (a circle's
    // radius changes by it). S_OK with it; E_INVALIDARG, null, for a missing factory or curve; E_FAIL, null,
    // when no such curve exists (a circle's radius would not stay above 0, a distance that is not finite).
    static HRESULT PCurveOffset(KyrGeoFactory* factory, KyrPCurve* curve, double distance, KyrPCurve*& offset);
    // A new curve of the factory, a copy of the curve. S_OK; E_INVALIDARG, null, for a missing factory or curve.
    static HRESULT CloneTheCurve(KyrGeoFactory* factory, KyrPCurve* curve, KyrPCurve*& copy);
    // The length of the curve between its limits. S_OK; E_INVALIDARG, length untouched, for null.
    static HRESULT GetLength(KyrPCurve* curve, double& length);
    // The points of the curve at its two limits, in its plane's parameters. S_OK; E_INVALIDARG, both untouched,
    // for null.
    static HRESULT GetEndPoints(KyrPCurve* curve, KyrMathPoint2D& start, KyrMathPoint2D& end);
    // Relimits the curve between the feet of the two points on its support. A line runs from the lower to the
    // higher of the two parameters, taken within its current limits in mode 1 and anywhere on its support in
    // mode 2. A circle's part: in mode 1 the shorter of the two arcs between the feet, in mode 2 the arc from
    // the first foot to the second in the curve's sense, however far round that goes. S_OK; E_INVALIDARG, limits kept,
    // for null, points that are not finite or another mode; E_FAIL, limits kept, for two feet at the same parameter.
    static HRESULT RelimitCurve(KyrPCurve* curve, const KyrMathPoint2D& first, const KyrMathPoint2D& second, int mode);

    struct Translation {
        KyrBaseUnknown* curve;  // the curve's implementation, for comparison only
        KyrMathVector2D vector;
    };
    // The in-place translations asked in this session, in order.
    static const std::vector<Translation>& Translations();
};
