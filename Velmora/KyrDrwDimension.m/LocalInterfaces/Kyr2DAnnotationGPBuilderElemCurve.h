// The element builder of one curve sub-element of a legacy annotation: a chain of arcs, each a line segment or
// a circle on the support plane, wrapped in curve informations that cut it around the annotation's masks. For
// the dimension line of a clipped dimension, ApplyDimClip keeps the part of the chain on one side of the clip
// point, moved to the value's frame when the value would otherwise be left detached.
#pragma once
#include "Kyr2DAnnotationGPBuilderElem.h"
#include "KyrCrvParam.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrLists.h"
#include "KyrTypes.h"

class Kyr2DRepCurveInfo;
class KyrGeoFactory;
class KyrPlane;

// A position on the chain: an arc index (0: no position) and a parameter on that arc's curve.
struct Kyr2DRepCurvePosition {
    int arc = 0;
    KyrCrvParam param;
    bool IsEmpty() const { return arc == 0; }
};

class Kyr2DAnnotationGPBuilderElemCurve : public Kyr2DAnnotationGPBuilderElem {
public:
    // The builder of curve sub-element (type 2, index) of the open legacy element, or null when the curve has
    // no arc or no arc could be made. The plane, factory and masks stay the caller's.
    static Kyr2DAnnotationGPBuilderElemCurve* createKyr2DAnnotationGPBuilderElemCurve(int elementIndex, KyrPlane* plane,
                                                                                      KyrGeoFactory* factory,
                                                                                      KyrRawCollPV* masks, int version);
    ~Kyr2DAnnotationGPBuilderElemCurve() override;

    // Adds arcs: a circle from 5 floats (centre x, centre y, radius, start and end angle); a polyline of count
    // points (x, y pairs), one arc per segment of non-zero length.
    void AppendCircle(const float* data);
    void AppendPolyline(int count, const float* points);

    HRESULT CreateGPs(KyrRawCollPV* primitives, Kyr2DBoundingBox** box) override;
    int GetEndLines(KyrMathPoint2Df** points, KyrMathDirection2Df** directions) override;
    HRESULT IsFrameCandidate() override;

    // Side 1 keeps the chain from its start to the cut, side 2 from the cut to its end, 0 leaves it whole. The
    // frame is the four corners (x, y) of the value's text block in order around it.
    void ApplyDimClip(const KyrIDrwDimDimension_var& dimension, int side, const float frame[8]);
    // Whether the chain runs from the dimension line's first end point towards its second.
    bool IsOrientedLikeDimLine(const KyrIDrwDimDimensionLine_var& line, const KyrIDrwDimExtensionLine_var& extension);

    // The nearest drawn arc to a point within the tolerance of kind 0 and the parameter there, else empty.
    Kyr2DRepCurvePosition ProjectPoint(double x, double y);
    // The intersection of the segment with the chain nearest to the start position on the side of the direction
    // (2: at or after it, 1: strictly before it).
    bool IntersectSegment(double x1, double y1, double x2, double y2, const Kyr2DRepCurvePosition& from,
                          Kyr2DRepCurvePosition& out, int direction);
    bool IsBefore(const Kyr2DRepCurvePosition& a, const Kyr2DRepCurvePosition& b) const;

    // 0 no arc yet, 1 polylines, 2 circles.
    int GetCurveKind() const { return _curveKind; }
    int GetFirstDrawnArc() const { return _firstDrawnArc; }
    int GetLastDrawnArc() const { return _lastDrawnArc; }
    bool GetFirstArcFlag() const { return _firstArcFlag; }
    // The curve informations, from 1; an entry may be null.
    const KyrRawCollPV& GetCurveInfos() const { return _curves; }

private:
    Kyr2DAnnotationGPBuilderElemCurve(KyrPlane* plane, KyrGeoFactory* factory, KyrRawCollPV* masks, int version)
        : _plane(plane), _GeoFact(factory), _masks(masks), _version(version) {}
    Kyr2DRepCurveInfo* Info(int index) const;

    KyrPlane* _plane;
    KyrGeoFactory* _GeoFact;
    KyrRawCollPV _curves;
    KyrRawCollPV* _masks;
    int _version;
    int _curveKind = 0;
    int _firstDrawnArc = 1;
    int _lastDrawnArc = 0;
    bool _firstArcFlag = false;
};
