/*
 * Turns the arcs of one drawing curve into factory-made circles or lines, clips them and creates
 * their graphic primitives. Creation fills one ordered list, with an entry per circle or polyline
 * segment, and a first and a last drawn index select the part in use. A position is an entry index
 * plus a parameter, so points can be projected, intersected and compared along the whole curve.
 * Clipping cuts one entry and moves one of the two indices, so it has to run before primitives or
 * end lines are asked for if these are to show the cut.
 */
#include "Kyr2DAnnotationGPBuilderElemCurve.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "Kyr2DAnnotationRepToolkit.h"
#include "Kyr2DRepCurveInfo.h"
#include "KyrCartesianPoint.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimDisplayTraces.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathPoint2Df.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "KyrSysLog.h"
#include "KyrTrace.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilderElemCurve");

namespace {
double Tolerance(int kind) {
    return KyrDibTolerances().GetDibTolerance(kind);
}

// A point the factory makes, guarded; null when it is not made.
KyrCartesianPoint* MakePoint(KyrGeoFactory* factory, double x, double y) {
    KyrCartesianPoint* point = nullptr;
    KyrGuarded([&] {
        GkxTkCompatCtx context;
        point = factory->CreateCartesianPoint(x, y, 0.0);
    });
    return point;
}

// Takes a temporary object out of the factory's container.
void Drop(KyrGeoFactory* factory, KyrBaseUnknown* object) {
    if (factory && object) factory->Remove(object);
}
}  // namespace

// Indices are one-based: 0 or anything above the list's size gives null, so callers test the
// answer and not the index.
Kyr2DRepCurveInfo* Kyr2DAnnotationGPBuilderElemCurve::Info(int index) const {
    if (index < 1 || index > _curves.Size()) return nullptr;
    return static_cast<Kyr2DRepCurveInfo*>(_curves[index]);
}

// ---- creation ---------------------------------------------------------------------------------------------

Kyr2DAnnotationGPBuilderElemCurve* Kyr2DAnnotationGPBuilderElemCurve::createKyr2DAnnotationGPBuilderElemCurve(
    int elementIndex, KyrPlane* plane, KyrGeoFactory* factory, KyrRawCollPV* masks, int version) {
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace,
                                      "Kyr2DAnnotationGPBuilderElemCurve::createKyr2DAnnotationGPBuilderElemCurve");
    trace.TraPrint("iElemIndex=%d, Version=%d\n", elementIndex, version);
    int type = 2, index = elementIndex, arcs = 0;
    tcvcoh(&type, &index, &arcs);
    if (arcs < 1) return nullptr;
    auto* builder = new (std::nothrow) Kyr2DAnnotationGPBuilderElemCurve(plane, factory, masks, version);
    if (!KyrCheckPointer(builder, "")) return nullptr;
    trace.TraPrint("%sLa courbe est composée des %d arcs suivants:\n", scope.Indentation(), arcs);

    for (int arc = 1; arc <= arcs; ++arc) {
        int kind = 0, allocated = 0;
        tcvcog(&type, &index, &arc, &kind, &allocated);
        if (allocated < 1) continue;
        // At least the five values of a circle, so that a short circle is read as zeros rather than past the
        // array.
        double* values = new (std::nothrow) double[static_cast<size_t>(std::max(allocated, 5))]();
        if (!KyrCheckPointer(values, "")) continue;
        int written = allocated;
        tcvcoi(&type, &index, &arc, values, &written);
        // The routine may answer more values than the array it was given holds: only those it filled count.
        int count = std::clamp(written, 0, allocated);
        int dataKind = kind == 2 ? 2 : kind;
        // The count goes in by address and is read again afterwards: a circle must then have 5,
        // while AppendPolyline takes it as a number of points, two floats each.
        float* data = Kyr2DAnnotationRepToolkit::ConvertToPolylineData(&dataKind, values, &count);
        if (kind == 2)
            builder->AppendCircle(count == 5 ? data : nullptr);
        else
            builder->AppendPolyline(count, data);
        delete[] data;
        delete[] values;
    }
    // The index counts list entries, not arcs read: a curve made of one polyline of 4 points has 3
    // entries, so 3 is its last drawn index.
    builder->_lastDrawnArc = builder->_curves.Size();
    if (builder->_lastDrawnArc == 0) {
        delete builder;
        return nullptr;
    }
    return builder;
}

Kyr2DAnnotationGPBuilderElemCurve::~Kyr2DAnnotationGPBuilderElemCurve() {
    // The list holds untyped pointers, and without the cast no destructor would run.
    for (void* info : _curves) delete static_cast<Kyr2DRepCurveInfo*>(info);
    _curves.RemoveAll();
}

void Kyr2DAnnotationGPBuilderElemCurve::AppendCircle(const float* data) {
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DAnnotationGPBuilderElemCurve::AppendCircle");
    // _curveKind is 0 until something is appended, then 1 for lines or 2 for circles. A curve
    // holds one kind only, so a circle after a polyline is refused.
    if (!KyrCheckPointer(_plane, "") || !KyrCheckPointer(_GeoFact, "") || !KyrCheckBool(_curveKind != 1, "")) return;
    if (_curveKind == 0) _curveKind = 2;
    if (!KyrCheckPointer(data, "")) return;
    trace.TraPrint("%sUn cercle de centre (%.6f, %.6f), de rayon %.6f, StartAngle = %.6f et EndAngle = %.6f\n",
                   scope.Indentation(), data[0], data[1], data[2], data[3], data[4]);
    KyrSurParam centre;
    // The circle is made from its centre in the plane's own parameters, so x and y are converted
    // first.
    _plane->GetParam(KyrMathPoint(data[0], data[1], 0.0), centre);
    KyrPCircle* circle = nullptr;
    KyrGuarded([&] {
        GkxTkCompatCtx context;
        circle = _GeoFact->CreatePCircle(data[2], centre, data[3], data[4], _plane);
    });
    if (!circle) return;
    _curves.Append(new (std::nothrow) Kyr2DRepCurveInfoCircular(circle, _version));
}

void Kyr2DAnnotationGPBuilderElemCurve::AppendPolyline(int count, const float* points) {
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DAnnotationGPBuilderElemCurve::AppendPolyline");
    if (!KyrCheckBool(_curveKind != 2, "") || !KyrCheckPointer(points, "")) return;
    if (_curveKind == 0) _curveKind = 1;
    trace.TraPrint("%sUne polyline de %d points: ", scope.Indentation(), count);
    // Each pair of neighbouring points becomes its own entry: P0, P1, P2 give P0-P1 and P1-P2.
    // Fewer than two points give none, and a segment without a line is skipped and takes up no
    // index.
    for (int k = 0; k + 1 < count; ++k) {
        trace.TraPrint("%s(%.6f, %.6f) ", "", points[2 * k], points[2 * k + 1]);
        KyrPLine* line = Kyr2DAnnotationRepToolkit::CreateLineOnPlane(
            points[2 * k], points[2 * k + 1], points[2 * k + 2], points[2 * k + 3], _plane, _GeoFact);
        if (line) _curves.Append(new (std::nothrow) Kyr2DRepCurveInfoLinear(line, _version));
    }
    trace.TraPrint("\n");
}

// ---- element-builder operations ------------------------------------------------------------------------------

HRESULT Kyr2DAnnotationGPBuilderElemCurve::CreateGPs(KyrRawCollPV* primitives, Kyr2DBoundingBox** box) {
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DAnnotationGPBuilderElemCurve::CreateGPs");
    trace.TraPrint("%sApplication du clipping et creation des GPs pour les differents arcs\n", scope.Indentation());
    for (int i = _firstDrawnArc; i <= _lastDrawnArc; ++i)
        if (Kyr2DRepCurveInfo* info = Info(i)) info->CreateEcretedGPs(primitives, box, _masks, _GeoFact);
    // In the two-part case ApplyDimClip sets _firstArcFlag, and the cut may then move the first
    // drawn index past entry 1, which must still show. With a range of 2 to 3, entries 2, 3 and
    // then 1 go out. Testing the index against 1 keeps that entry from being drawn twice.
    if (_firstDrawnArc != 1 && _lastDrawnArc != 0 && _firstArcFlag)
        if (Kyr2DRepCurveInfo* info = Info(1)) info->CreateEcretedGPs(primitives, box, _masks, _GeoFact);
    return S_OK;
}

int Kyr2DAnnotationGPBuilderElemCurve::GetEndLines(KyrMathPoint2Df** points, KyrMathDirection2Df** directions) {
    // Neither output is written on this exit, whereas the later exits answer 0 with the arrays
    // already handed over. A caller that frees them whatever the answer must start from null
    // pointers.
    if (!KyrCheckPointer(_GeoFact, "") || !KyrCheckBool(_lastDrawnArc != 0, "")) return 0;
    auto* ends = new KyrMathPoint2Df[2];
    auto* tangents = new KyrMathDirection2Df[2];
    // Handed over at once: the caller frees them whatever the answer.
    if (points) {
        *points = ends;
    } else {
        delete[] ends;
        ends = nullptr;
    }
    if (directions) {
        *directions = tangents;
    } else {
        delete[] tangents;
        tangents = nullptr;
    }
    Kyr2DRepCurveInfo* first = Info(_firstDrawnArc);
    if (!KyrCheckPointer(first, "")) return 0;
    first->GetEndPointAndTangent(0, ends ? &ends[0] : nullptr, tangents ? &tangents[0] : nullptr);
    Kyr2DRepCurveInfo* last = Info(_lastDrawnArc);
    if (!KyrCheckPointer(last, "")) return 0;
    last->GetEndPointAndTangent(1, ends ? &ends[1] : nullptr, tangents ? &tangents[1] : nullptr);
    return 2;
}

HRESULT Kyr2DAnnotationGPBuilderElemCurve::IsFrameCandidate() {
    // A circle qualifies even alone, straight segments only from two entries on.
    return _curveKind == 2 || _curves.Size() > 1 ? S_OK : E_FAIL;
}

// ---- positions ------------------------------------------------------------------------------------------------

bool Kyr2DAnnotationGPBuilderElemCurve::IsBefore(const Kyr2DRepCurvePosition& a, const Kyr2DRepCurvePosition& b) const {
    // The entry decides first, and parameters count only within the same entry: entry 1 at 9.0
    // comes before entry 2 at 0.5.
    if (a.arc != b.arc) return a.arc < b.arc;
    // Parameters closer than the tolerance count as equal, and then neither position is before the
    // other. A false answer therefore does not prove the reverse order.
    return a.param < b.param && std::abs(a.param - b.param) > Tolerance(1);
}

Kyr2DRepCurvePosition Kyr2DAnnotationGPBuilderElemCurve::ProjectPoint(double x, double y) {
    if (!_GeoFact) KyrFatalError("_GeoFact", __FILE__, __LINE__);
    Kyr2DRepCurvePosition answer;
    KyrCartesianPoint* point = MakePoint(_GeoFact, x, y);
    if (!point) return answer;
    // Starting from a tolerance and not from a huge number limits the reach of the projection: if
    // no entry is nearer than this, the answer stays empty.
    double best = Tolerance(0);
    const double resolution = Tolerance(1);
    for (int i = _firstDrawnArc; i <= _lastDrawnArc; ++i) {
        Kyr2DRepCurveInfo* info = Info(i);
        if (!info) continue;
        KyrCrvParam param;
        double distance = info->ComputeDistance(point, &param, _GeoFact);
        // The strict comparison keeps the earlier entry when two are equally near, as at the joint
        // of entries 1 and 2.
        if (distance < best) {
            answer.arc = i;
            answer.param = param;
            best = distance;
        }
        if (distance < resolution) break;
    }
    // The point only served for measuring; without this each projection would leave one behind in
    // the factory's container.
    Drop(_GeoFact, point);
    return answer;
}

// Finds the crossing met first from a start position, walking back along the curve for direction 1
// and forward otherwise. The start entry is tried from the start parameter, then its neighbours up
// to the end of the drawn range. From entry 3 in a range of 1 to 5, direction 1 tries 3, 2, 1 and
// direction 2 tries 3, 4, 5.
bool Kyr2DAnnotationGPBuilderElemCurve::IntersectSegment(double x1, double y1, double x2, double y2,
                                                         const Kyr2DRepCurvePosition& from, Kyr2DRepCurvePosition& out,
                                                         int direction) {
    out = Kyr2DRepCurvePosition();
    if (!_GeoFact || !_plane || from.IsEmpty()) return false;
    KyrPLine* line =
        Kyr2DAnnotationRepToolkit::CreateLineOnPlane(static_cast<float>(x1), static_cast<float>(y1),
                                                     static_cast<float>(x2), static_cast<float>(y2), _plane, _GeoFact);
    if (!line) return false;
    KyrCrvParam start = from.param, found;
    Kyr2DRepCurveInfo* info = Info(from.arc);
    if (info && info->IntersectOnSide(line, direction, &start, &found, _GeoFact) == S_OK) {
        out.arc = from.arc;
        out.param = found;
    } else if (direction == 1) {
        // Before the start arc: the last intersection along the nearest arc that has one.
        for (int i = from.arc - 1; i >= _firstDrawnArc && out.IsEmpty(); --i) {
            Kyr2DRepCurveInfo* before = Info(i);
            if (before && before->IntersectFirstOrLast(line, 2, &found, _GeoFact) == S_OK) out = {i, found};
        }
    } else {
        // Walking forward, the first intersection on an entry is the one met first, hence 1 where
        // the backward walk asks for 2.
        for (int i = from.arc + 1; i <= _lastDrawnArc && out.IsEmpty(); ++i) {
            Kyr2DRepCurveInfo* after = Info(i);
            if (after && after->IntersectFirstOrLast(line, 1, &found, _GeoFact) == S_OK) out = {i, found};
        }
    }
    Drop(_GeoFact, line);
    return !out.IsEmpty();
}

// ---- orientation and clipping --------------------------------------------------------------------------------

bool Kyr2DAnnotationGPBuilderElemCurve::IsOrientedLikeDimLine(const KyrIDrwDimDimensionLine_var& line,
                                                              const KyrIDrwDimExtensionLine_var& extension) {
    // With nothing to compare, the curve counts as running the same way; the same holds below when
    // a point or an entry is missing.
    if (!line || !_GeoFact) return true;
    double e1[2] = {0.0, 0.0}, e2[2] = {0.0, 0.0};
    line->GetPoints(e1, e2, nullptr);
    KyrCartesianPoint* p1 = MakePoint(_GeoFact, e1[0], e1[1]);
    KyrCartesianPoint* p2 = MakePoint(_GeoFact, e2[0], e2[1]);
    Kyr2DRepCurveInfo* first = Info(_firstDrawnArc);
    Kyr2DRepCurveInfo* last = Info(_lastDrawnArc);
    bool answer = true;
    if (p1 && p2 && first && last) {
        KyrIDrwDimExtensionLineLinear_var linear(extension.get());
        KyrCrvParam t1, t2;
        if (linear && linear->HasFunnel()) {
            // With a funnel both ends are projected on the first drawn entry and only the order of
            // their parameters decides; the distances are ignored.
            first->ComputeDistance(p1, &t1, _GeoFact);
            first->ComputeDistance(p2, &t2, _GeoFact);
            answer = t1 < t2;
        } else {
            const double resolution = Tolerance(1);
            double d1 = first->ComputeDistance(p1, &t1, _GeoFact);
            double d2 = last->ComputeDistance(p2, &t2, _GeoFact);
            bool distinct = _firstDrawnArc != _lastDrawnArc;
            // With a single entry the first end must lie on it and come before the second:
            // parameters 0 and 10 answer true, 10 and 0 false. With several, it is enough that the
            // first end lies on the first entry or the second end on the last.
            answer = (d1 <= resolution && (distinct || t1 < t2)) || (d2 <= resolution && distinct);
        }
    }
    Drop(_GeoFact, p1);
    Drop(_GeoFact, p2);
    return answer;
}

// Cuts the curve at the dimension's clip point: side 1 keeps the part up to the cut, side 2 the
// part from it on. The projections loop over the drawn range, which changes only at the very end,
// so a second call works on what the first one left.
void Kyr2DAnnotationGPBuilderElemCurve::ApplyDimClip(const KyrIDrwDimDimension_var& dimension, int side,
                                                     const float frame[8]) {
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DAnnotationGPBuilderElemCurve::ApplyDimClip");
    const char* indent = scope.Indentation();
    if (!dimension || side == 0) return;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!line) return;
    double clip[2] = {0.0, 0.0};
    int indicator = 0;
    dimension->GetClipping(clip, indicator);
    if (indicator == 0) return;

    double e1[2] = {0.0, 0.0}, e2[2] = {0.0, 0.0};
    line->GetPoints(e1, e2, nullptr);
    const Kyr2DRepCurvePosition q1 = ProjectPoint(e1[0], e1[1]);
    const Kyr2DRepCurvePosition q2 = ProjectPoint(e2[0], e2[1]);
    Kyr2DRepCurvePosition value;
    const int representation = line->GetRepresentation();
    if (representation == 0) {
        double anchor[2] = {0.0, 0.0};
        tcvacc(anchor);
        trace.TraPrint(
            "%sCas ligne de cote 1 partie. Le point d'ancrage de la valeur sur la dimline (ptcour) est (%.6f, %.6f)\n",
            indent, anchor[0], anchor[1]);
        const Kyr2DRepCurvePosition a = ProjectPoint(anchor[0], anchor[1]);
        if ((IsBefore(a, q1) && IsBefore(a, q2)) || (IsBefore(q1, a) && IsBefore(q2, a))) {
            // The value lies beyond the dimension line.
            value = a;
        } else {
            // The frame's edges met from the anchor on the kept side, taken in the order 3, 0, 1, 2.
            const int order[4] = {3, 0, 1, 2};
            // Side 1 keeps what comes before the cut, so the far edge of the value is sought
            // forward from the anchor; side 2 seeks it backward.
            const int direction = side == 1 ? 2 : 1;
            Kyr2DRepCurvePosition candidates[4];
            bool any = false;
            for (int k : order) {
                const float* from = frame + 2 * k;
                const float* to = frame + 2 * ((k + 1) % 4);
                // The compound assignment still calls IntersectSegment once an edge has been
                // found. A short-circuiting test would leave the later candidates empty. For k = 3
                // the modulo closes the frame, from corner 3 to corner 0.
                any |= IntersectSegment(from[0], from[1], to[0], to[1], a, candidates[k], direction);
            }
            // No edge is met on that side, so the projections of the frame's corners serve as
            // candidates instead.
            if (!any)
                for (int k : order) candidates[k] = ProjectPoint(frame[2 * k], frame[2 * k + 1]);
            for (int k : order) {
                const Kyr2DRepCurvePosition& c = candidates[k];
                if (c.IsEmpty()) continue;
                // Of the candidates on the kept side, the nearest to the anchor wins. On one
                // entry, with the anchor at 5 and crossings at 3 and 7, side 1 takes 7 and side 2
                // takes 3.
                if (side == 1 && IsBefore(a, c) && (value.IsEmpty() || IsBefore(c, value))) value = c;
                if (side == 2 && IsBefore(c, a) && (value.IsEmpty() || IsBefore(value, c))) value = c;
            }
        }
    } else if (representation == 1) {
        double overrun = 0.0;
        int secondary = 0;
        line->GetDimLineSecondaryPartInfos(overrun, secondary);
        trace.TraPrint("%son est dans le cas ldc 2 parties avec cote %d et overrun de %.6f\n", indent, secondary,
                       overrun);
        // Only the side equal to secondary is clipped; for the other, side becomes 0 and the
        // method returns below without a cut.
        if (secondary != side)
            side = 0;
        else if (_firstDrawnArc < _lastDrawnArc)
            _firstArcFlag = true;
    } else {
        double middle[2] = {0.0, 0.0};
        if (line->GetMiddlePoint(middle) == S_OK) {
            trace.TraPrint("%son est dans le cas leader. Le point milieu de la ldc est (%.6f, %.6f)\n", indent,
                           middle[0], middle[1]);
            value = ProjectPoint(middle[0], middle[1]);
        }
    }

    Kyr2DRepCurvePosition cut = ProjectPoint(clip[0], clip[1]);
    // A single drawn arc: the clip point is kept within the dimension line's two ends.
    if ((representation == 0 || representation == 1) && _firstDrawnArc == _lastDrawnArc && !cut.IsEmpty() &&
        !q1.IsEmpty() && !q2.IsEmpty()) {
        // With ends at 2 and 8, a clip at 11 becomes 8 and one at 1 becomes 2. The inner test is
        // needed because the dimension line may run against the curve, with q2 before q1.
        if (IsBefore(q1, cut) && IsBefore(q2, cut))
            cut = IsBefore(q1, q2) ? q2 : q1;
        else if (IsBefore(cut, q1) && IsBefore(cut, q2))
            cut = IsBefore(q1, q2) ? q1 : q2;
    }
    if (side == 0) {
        trace.TraPrint("%sFinalement, on ne clippe pas notre repcurve\n", indent);
        return;
    }
    // The cut must not eat into the value. For side 1 with the value limit at 7, a clip at 6 moves
    // to 7 and one at 9 stays; side 2 mirrors this.
    bool atValue = !value.IsEmpty() && ((side == 2 && IsBefore(value, cut)) || (side == 1 && IsBefore(cut, value)));
    if (atValue) cut = value;
    trace.TraPrint("%sOn va clipper au niveau du point %s\n", indent,
                   atValue ? "la valeur selectionne" : "de clipping demande");
    if (cut.IsEmpty() || cut.arc < _firstDrawnArc || cut.arc > _lastDrawnArc) return;
    // The entry itself is cut, then those beyond it leave the range: with 1 to 5 drawn and the cut
    // on 3, side 1 leaves 1 to 3 and side 2 leaves 3 to 5.
    if (Kyr2DRepCurveInfo* info = Info(cut.arc)) info->Relimit(&cut.param, side);
    if (side == 1)
        _lastDrawnArc = cut.arc;
    else
        _firstDrawnArc = cut.arc;
}
