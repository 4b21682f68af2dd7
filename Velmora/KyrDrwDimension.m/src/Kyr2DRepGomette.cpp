/*
 * Builds masks (closed outlines such as polylines, circles and slots) from annotation data read
 * through the tcvc routines, then tells where a point lies relative to a mask and where a curve
 * meets its outline. CreateGometteList walks the numbered masks and has Create2DRepGomette make
 * each one, adding a text box for some rough annotations. A mask keeps two descriptions of one
 * outline: a list of plane curves, which ComputeIntersects uses, and a closed polygon of points,
 * which ComputePointStatus uses. A lone circle has no polygon and is classified by its radius. The
 * constructor takes both over and derives the tolerance that the two queries share.
 */
#include "Kyr2DRepGomette.h"

#include <algorithm>
#include <cmath>

#include "Kyr2DAnnotationRepToolkit.h"
#include "Kyr2DRepInfoIntersect.h"
#include "KyrDrwDimDisplayTraces.h"
#include "KyrAnnMathToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrIPGMIntersectionPCrvPCrv.h"
#include "KyrIDrwRough.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDrawRoutines.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcViewAxisTransform.h"
#include "KyrMathConstants.h"
#include "KyrMathSetOfPointsND.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"
#include "KyrSoftwareConfiguration.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DRepGomette");

namespace {
// Positions start at 1, as in the loops below. The cast checks nothing, so the list may hold only
// KyrPCurve pointers; callers that can meet a null element test for it themselves.
KyrPCurve* CurveAt(const KyrRawCollPV& list, int position) {
    return static_cast<KyrPCurve*>(list[position]);
}

KyrMathPoint2D Point2D(const KyrSurParam& param) {
    return {param.GetU(), param.GetV()};
}

KyrMathPoint2D PointOf(const KyrPCurve* curve, const KyrCrvParam& param) {
    KyrSurParam point;
    curve->Eval(param, point);
    return Point2D(point);
}

// The tangent of a circle at one of its points: the radius there turned by +90 degrees.
KyrMathVector2D CircleTangent(const KyrPCurve* curve, const KyrMathPoint2D& point) {
    const KyrPCircle* circle = dynamic_cast<const KyrPCircle*>(curve);
    // A curve that is not a circle gives a default vector instead of a tangent.
    if (!circle) return {};
    KyrSurParam center;
    circle->GetCenter(center);
    KyrMathVector2D radius = point - Point2D(center);
    // The result keeps the length of the radius and is not a unit vector: for a centre (0, 0) and
    // a point (3, 0) it is (0, 3). Callers use its direction alone.
    return {-radius.GetY(), radius.GetX()};
}

bool IsLine(const KyrPCurve* curve) {
    return curve->IsA("KyrPLine");
}

// The box of a line segment, to tell segments too far apart for any intersection within a tolerance: their boxes,
// widened by twice the tolerance, do not meet (a point found within the tolerance of both lies in both widened
// boxes). A curve that is no line has no box, and is never said apart.
struct SegmentBox {
    // Stays false for a curve that is not a line, and Apart then answers false whatever the other
    // box is.
    bool valid = false;
    double lowU = 0.0, highU = 0.0, lowV = 0.0, highV = 0.0;

    explicit SegmentBox(const KyrPCurve* curve) {
        const auto* line = dynamic_cast<const KyrPLine*>(curve);
        if (!line) return;
        KyrSurParam start, end;
        line->GetStartPoint(start);
        line->GetEndPoint(end);
        // A segment may run in either direction, so the bounds are sorted here; Apart relies on
        // low not exceeding high.
        lowU = std::min(start.GetU(), end.GetU());
        highU = std::max(start.GetU(), end.GetU());
        lowV = std::min(start.GetV(), end.GetV());
        highV = std::max(start.GetV(), end.GetV());
        valid = true;
    }
    // One separated axis is enough. With a tolerance of 0.1 the margin is 0.2: a box ending at U =
    // 1.0 is apart from one starting at 1.3, since 1.2 < 1.3, but not from one starting at 1.15.
    bool Apart(const SegmentBox& other, double tolerance) const {
        if (!valid || !other.valid) return false;
        const double margin = 2.0 * tolerance;
        return highU + margin < other.lowU || other.highU + margin < lowU || highV + margin < other.lowV ||
               other.highV + margin < lowV;
    }
};

bool Parallel(const KyrMathVector2D& a, const KyrMathVector2D& b) {
    return KyrAnnMathToolbox::AreVectorsParallel(a, b, 1) != 0;
}

// Whether the curve only touches the boundary element at the point (a single intersection point): then the
// point is not a crossing. Two lines are never tangent.
bool Touches(const KyrPCurve* curve, int curveType, const KyrPCurve* element, const KyrMathPoint2D& point,
             double tolerance) {
    bool elementIsLine = IsLine(element);
    // Type 2 is handled as a circle and type 1 as a line. The tangent of the circle at the point
    // is compared with the direction of the element there.
    if (curveType == 2) {
        KyrMathVector2D tangent = CircleTangent(curve, point);
        if (const KyrPLine* line = elementIsLine ? dynamic_cast<const KyrPLine*>(element) : nullptr) {
            KyrSurParam start, end;
            line->GetStartPoint(start);
            line->GetEndPoint(end);
            KyrMathPoint2D towards = Point2D(start);
            // The direction of a line element is taken from the point to one of its ends. When the
            // start lies on the point that difference has no usable direction, so the other end
            // serves.
            if (towards.DistanceTo(point) <= tolerance) towards = Point2D(end);
            return Parallel(tangent, towards - point);
        }
        // Two circles touch where their tangents are parallel, which means that both centres and
        // the point lie on one line.
        return Parallel(tangent, CircleTangent(element, point));
    }
    const KyrPLine* line = dynamic_cast<const KyrPLine*>(curve);
    // The mirrored case, a line against a circular element; here the direction of the line comes
    // from its own two ends.
    if (!elementIsLine && curveType == 1 && line) {
        KyrSurParam start, end;
        line->GetStartPoint(start);
        line->GetEndPoint(end);
        return Parallel(Point2D(end) - Point2D(start), CircleTangent(element, point));
    }
    return false;
}
}  // namespace

// Takes ownership of both arguments. The curve list is required; a null polygon is accepted and
// marks a mask that only its curves describe. The tolerance is built in three steps whose order
// matters: a base value chosen by version and scale, a reduction to suit the smallest edge or the
// radius, then an enlargement for large scales.
Kyr2DRepGomette::Kyr2DRepGomette(KyrMathSetOfPointsND* polygon, KyrRawCollPV* geometries, int version, double scale)
    : _gommetteGeomList(geometries), _polygon(polygon), _tolerance(0.0), _version(version) {
    if (!geometries) KyrFatalError("iPGeoList", __FILE__, __LINE__);
    const double t1 = KyrDibTolerances::GetTolerance(1);
    // The thresholds are tried in rising order, so each branch covers the versions from the
    // previous limit up to its own. In the last one, version 64240 with a scale of 8 gives max(16,
    // 10) = 16 times t1, with a scale of 2 it gives 10 times t1, and other versions from 64230 on
    // keep t1.
    if (version < 62140)
        _tolerance = t1;
    else if (version < 64210)
        _tolerance = 10.0 * t1;
    else if (version < 64230)
        _tolerance = scale == 1.0 ? t1 : 10.0 * t1;
    else
        _tolerance = version == 64240 && scale != 1.0 ? std::max(2.0 * scale, 10.0) * t1 : t1;

    // The tolerance shrinks by tenths below an edge or radius; a scale out of range (infinite) makes it
    // infinite, which no tenth would ever bring down: such a tolerance is left as it is.
    auto shrinkable = [this] { return std::isfinite(_tolerance) && _tolerance > 0.0; };
    if (polygon) {
        // No edge may be shorter than ten tolerances (older masks take a tiny one below a hundred T1).
        for (int i = 1; i < polygon->GetNumberOfPoints(); ++i) {
            // Points are numbered from 1 and the loop stops one short of the last, so i + 1 stays
            // in range. The factory methods close the polygon on its first point, which brings the
            // closing edge into this loop too.
            const double* a = polygon->GetPoint(i);
            const double* b = polygon->GetPoint(i + 1);
            // For versions outside 1 to 51999 the tolerance drops by tenths until ten of it fit in
            // this edge: from 0.1 with an edge of 0.05 it goes to 0.01, then 0.001, where 0.01 no
            // longer exceeds 0.05. It carries over to the next edge, so the shortest edge decides.
            double length = std::hypot(b[0] - a[0], b[1] - a[1]);
            // These versions assign a fixed value instead of reducing step by step, so several
            // short edges have the same effect as one.
            if (version >= 1 && version <= 51999) {
                if (length < 100.0 * t1) _tolerance = 0.001 * t1;
            } else {
                while (shrinkable() && 10.0 * _tolerance > length) _tolerance *= 0.1;
            }
        }
    } else if (geometries->Size() == 1) {
        KyrPCurve* element = CurveAt(*geometries, 1);
        if (!element) KyrFatalError("Circle", __FILE__, __LINE__);
        // A single curve that is not a circle keeps the base tolerance.
        if (const KyrPCircle* circle = dynamic_cast<const KyrPCircle*>(element)) {
            double radius = circle->GetRadius();
            // From version 64190 the tolerance ends at no more than a thousandth of the radius:
            // for a radius of 5 it goes from 0.1 to 0.01 and then 0.001, where 1000 times 0.001 is
            // 1 and no longer exceeds 5.
            if (version < 64190) {
                if (radius < 100.0 * t1) _tolerance = 0.001 * t1;
            } else {
                while (shrinkable() && 1000.0 * _tolerance > radius) _tolerance *= 0.1;
            }
        }
    }
    // This must follow the reductions, which would otherwise take the enlargement back. A version
    // 64230 mask with a scale of 30 and no short edge goes from t1 to 30 times t1.
    if (version >= 64230 && scale >= 25.0) _tolerance *= scale;
}

// Frees the two containers received by the constructor, so both must come from new and must not be
// freed by whoever built the mask.
Kyr2DRepGomette::~Kyr2DRepGomette() {
    delete _gommetteGeomList;
    delete _polygon;
}

// Returns 0 for a point inside the mask, 1 for one outside and 2 for one on the outline within the
// tolerance. A mask that can't be classified answers 1.
int Kyr2DRepGomette::ComputePointStatus(double u, double v) const {
    GkxTkCompatCtx guard;
    (void)guard;
    const double point[2] = {u, v};
    if (_polygon) {
        // The outline has to be tested first: on an edge the angle sum is about pi, and the test
        // at the end would call the point inside.
        if (_polygon->IsContaining(point, _tolerance) == 1) return 2;
        // The angle under which the closed chain is seen from the point: about 2 pi inside, 0 outside.
        double sum = 0.0;
        for (int i = 1; i < _polygon->GetNumberOfPoints(); ++i) {
            const double* p = _polygon->GetPoint(i);
            const double* q = _polygon->GetPoint(i + 1);
            // The vectors from the point to two consecutive vertices.
            double ax = p[0] - u, ay = p[1] - v, bx = q[0] - u, by = q[1] - v;
            // The cross product over the dot product gives the signed angle between both vectors,
            // in (-pi, pi]. From the centre of a square each of the four edges adds pi / 2, which
            // makes 2 pi; from outside, the positive and negative angles cancel out.
            sum += std::atan2(ax * by - bx * ay, bx * ax + ay * by);
        }
        // The absolute value makes the direction in which the outline runs irrelevant. The
        // threshold leaves room for rounding on both expected values, 0 and 2 pi.
        return std::fabs(sum) < KyrPIBY2 ? 1 : 0;
    }
    // Without a polygon only a single circle can be classified; an empty list or several curves
    // count as outside.
    if (!_gommetteGeomList || _gommetteGeomList->Size() != 1) return 1;
    KyrPCurve* element = CurveAt(*_gommetteGeomList, 1);
    if (!element) KyrFatalError("Circle", __FILE__, __LINE__);
    const KyrPCircle* circle = dynamic_cast<const KyrPCircle*>(element);
    if (!circle) return 1;
    KyrSurParam center;
    circle->GetCenter(center);
    double distance = std::hypot(u - center.GetU(), v - center.GetV());
    // The whole circle is considered, whatever its start and end angles. With a radius of 10 and a
    // tolerance of 0.1, a distance of 10.05 gives 2, 9.5 gives 0 and 10.2 gives 1.
    if (std::fabs(distance - circle->GetRadius()) < _tolerance) return 2;
    return distance >= circle->GetRadius() ? 1 : 0;
}

// Returns one newly allocated Kyr2DRepInfoIntersect for each intersection kept, holding its
// parameter on the curve. Status 1 stands for a crossing and 0 for a curve that only touches a
// vertex. Points of simple tangency and points at the start of the curve get no record.
KyrRawCollPV Kyr2DRepGomette::ComputeIntersects(KyrPCurve* curve, int curveType, KyrGeoFactory* factory) const {
    if (!curve || !_gommetteGeomList || !factory)
        KyrFatalError("Curve && _GommetteGeomList && iGeoFact", __FILE__, __LINE__);
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DRepGomette::ComputeIntersects");
    if (trace.IsActive())
        trace.TraPrint("%sLa courbe a intersecter avec la gommette est un %s\n", scope.Indentation(),
                       curve->ClassName());
    KyrRawCollPV result;
    KyrCrvParam curveStart;
    // Kept for the test below that drops an intersection lying at the start of the curve.
    curve->GetStartParam(curveStart);
    // One configuration serves the operators of all elements, so it is released only after the
    // loop.
    KyrSoftwareConfiguration* config = new KyrSoftwareConfiguration;
    const int count = _gommetteGeomList->Size();
    // Computed once, as the curve stays the same while the elements change.
    const SegmentBox curveBox(curve);
    for (int j = 1; j <= count; ++j) {
        KyrPCurve* element = CurveAt(*_gommetteGeomList, j);
        if (!element) KyrFatalError("IntersectingElt", __FILE__, __LINE__);
        if (trace.IsActive())
            trace.TraPrint("%s* Intersection avec le sous elt %d / %d de la gomette\n", scope.Indentation(), j, count);
        // Segments far apart have nothing to intersect: the operator is not made for them.
        if (curveBox.valid && curveBox.Apart(SegmentBox(element), _tolerance)) {
            if (trace.IsActive())
                trace.TraPrint("%s    On a trouve %d intersections avec le sous elt %d de la gommette\n",
                               scope.Indentation(), 0, j);
            continue;
        }
        KyrIPGMIntersectionPCrvPCrv* op = nullptr;
        KyrGuarded([&] { op = KyrPGMCreateIntersection(factory, config, curve, element, 1); });
        // With no operator the element adds nothing, and the search goes on with the next one.
        if (!op) continue;
        // Both tolerances have to be in place before Run, which does the computation.
        op->SetTolerance(_tolerance);
        op->SetTangencyTolerance(_tolerance);
        op->Run();
        const int points = op->GetNumberOfPoints();
        if (trace.IsActive())
            trace.TraPrint("%s    On a trouve %d intersections avec le sous elt %d de la gommette\n",
                           scope.Indentation(), points, j);
        for (int i = 1; i <= points; ++i) {
            KyrCrvParam param, onElement;
            op->GetParamOnFirst(i, param);
            // The parameter on the curve goes into the record; the one on the element serves to
            // recognise a vertex of the outline.
            op->GetParamOnSecond(i, onElement);
            KyrMathPoint2D at = PointOf(curve, param);
            if (trace.IsActive())
                trace.TraPrint("%s      Intersection numero %d / %d est (%.6f, %.6f)\n", scope.Indentation(), i, points,
                               at.GetX(), at.GetY());
            // Only a lone point can be a tangency: a line that meets a circle in two points cuts
            // it. The test comes before the allocation, so a skipped point leaves nothing to free.
            if (points == 1 && Touches(curve, curveType, element, at, _tolerance)) continue;
            // The comparison is between parameters, not distances. The end of the curve gets no
            // such treatment.
            if (std::fabs(param - curveStart) <= _tolerance) continue;
            Kyr2DRepInfoIntersect* record = new Kyr2DRepInfoIntersect(param, 0);
            // A crossing is assumed; only the vertex test below can lower the status to 0.
            record->SetStatus(1);
            // The vertex test needs a direction of the curve at the point, which is worked out for
            // lines and circles alone. Other curve types keep status 1.
            if (curveType == 1 || curveType == 2) {
                KyrCrvParam low, high;
                element->GetStartParam(low);
                element->GetEndParam(high);
                // The element is met at one of its ends when its own parameter there is within the
                // tolerance of a limit.
                bool atStart = std::fabs(onElement - low) < _tolerance;
                bool atEnd = std::fabs(onElement - high) < _tolerance;
                if (atStart || atEnd) {
                    // A vertex of the boundary: the neighbouring element across it, wrapping first and last.
                    int across = atStart ? (j == 1 ? count : j - 1) : (j == count ? 1 : j + 1);
                    // With four elements, the start of element 1 leads to element 4 and the end of
                    // element 4 to element 1. This relies on the outline being stored in order and
                    // head to tail, so that the start of one element is the end of the previous
                    // one.
                    KyrPCurve* neighbour = CurveAt(*_gommetteGeomList, across);
                    if (!neighbour) KyrFatalError("OtherElt", __FILE__, __LINE__);
                    // A neighbour that is not a line leaves the status at 1.
                    if (const KyrPLine* other = IsLine(neighbour) ? dynamic_cast<KyrPLine*>(neighbour) : nullptr) {
                        // The neighbour touches the vertex with one end, and the opposite end is
                        // the one wanted. When the vertex is the start of the element, the
                        // neighbour comes before it and ends there, so its far end is its start.
                        KyrSurParam farEnd;
                        if (atStart)
                            other->GetStartPoint(farEnd);
                        else
                            other->GetEndPoint(farEnd);
                        KyrMathVector2D toNeighbour = Point2D(farEnd) - at;
                        // The element itself, seen from the vertex towards its other end. Both
                        // edge vectors thus leave from the same point, which the side test
                        // requires.
                        KyrMathVector2D toElement = PointOf(element, atStart ? high : low) - at;
                        KyrMathVector2D direction;
                        if (const KyrPLine* line = curveType == 1 ? dynamic_cast<KyrPLine*>(curve) : nullptr) {
                            KyrSurParam start;
                            line->GetStartPoint(start);
                            // The vector may point either way along the line: reversing it changes
                            // the sign of both cross products and leaves their product as it is.
                            direction = Point2D(start) - at;
                        } else {
                            direction = CircleTangent(curve, at) * 10.0;
                        }
                        // Two cross products of equal sign mean that both edges lie on one side of
                        // the curve. For a direction (1, 0), edges (1, 1) and (-1, 1) give 1 and
                        // 1, a mere touch; edges (1, 1) and (-1, -1) give 1 and -1, a crossing. An
                        // edge parallel to the curve is excluded because the sign of its product
                        // would be rounding noise.
                        if (!Parallel(direction, toElement) && !Parallel(direction, toNeighbour) &&
                            direction.Cross(toElement) * direction.Cross(toNeighbour) > 0.0)
                            record->SetStatus(0);  // both edges on one side: the curve only touches the vertex
                    }
                }
            }
            // Records follow the order of the elements, not their order along the curve. A vertex
            // found on both of its elements gives two records.
            result.Append(record);
        }
        // Released once its points have been read; the records hold copies of the parameters.
        op->Release();
    }
    config->Release();
    return result;
}

namespace {
// Adds a point to the polygon, made on first need.
void AddToPolygon(KyrMathSetOfPointsND*& polygon, double x, double y, double tolerance) {
    // The pointer is passed by reference, so a mask that adds no point keeps a null polygon. The
    // constructor and ComputePointStatus rely on that to recognise a lone circle.
    if (!polygon) polygon = new KyrMathSetOfPointsND(2);
    const double point[2] = {x, y};
    polygon->AddNewPoint(point, tolerance);
}

// Closes the polygon on its first point.
void ClosePolygon(KyrMathSetOfPointsND* polygon, double tolerance) {
    if (!polygon || polygon->GetNumberOfPoints() < 1) return;
    const double* first = polygon->GetPoint(1);
    // The coordinates are copied first, so that the addition does not depend on the pointer
    // staying valid while the polygon grows.
    const double point[2] = {first[0], first[1]};
    polygon->AddNewPoint(point, tolerance);
}
}  // namespace

// Reads mask number index, counted from 1, and returns a new mask that the caller owns. It returns
// null when the plane or the factory is missing or when the mask has no arcs.
Kyr2DRepGomette* Kyr2DRepGomette::Create2DRepGomette(int index, KyrPlane* surface, KyrGeoFactory* factory, int version,
                                                     double scale) {
    if (!surface || !factory) return nullptr;
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DRepGomette::Create2DRepGomette");
    // Much finer than the tolerance of the mask itself; it is used only while adding points to the
    // polygon.
    const double pointTolerance = 0.001 * KyrDibTolerances::GetTolerance(1);
    int type = 4, arcs = 0;
    tcvcoh(&type, &index, &arcs);
    // Leaving here needs no cleanup, as nothing has been allocated yet.
    if (arcs <= 0) return nullptr;
    auto* geometries = new KyrRawCollPV;
    KyrMathSetOfPointsND* polygon = nullptr;
    const KyrLgcViewAxisTransform axis;
    for (int j = 1; j <= arcs; ++j) {
        int kind = 0, count = 0;
        // The kind and the number of values come first, because the array for tcvcoi has to be
        // sized before that call.
        tcvcog(&type, &index, &j, &kind, &count);
        if (count <= 0) continue;
        std::vector<double> values(count);
        // Passed in as the room available and read back as the number of values reported.
        int written = count;
        tcvcoi(&type, &index, &j, values.data(), &written);
        // The routine may report more values than the array it was given holds: use what was allocated.
        const int used = std::min(std::max(written, 0), count);
        if (kind == 1) {
            // Values are coordinate pairs: ten of them make five points and four sides, and an odd
            // value at the end is ignored.
            const int points = used / 2;
            std::vector<float> xy(values.begin(), values.begin() + 2 * points);
            // Converts the points in place, so it has to run before both the sides and the polygon
            // are made from them.
            axis.TransformPoints(points, xy.data());
            if (trace.IsActive())
                trace.TraPrint("%sGomette de type polyline de %d sommets: ", scope.Indentation(), points);
            for (int k = 0; k + 1 < points; ++k) {
                KyrPLine* side = Kyr2DAnnotationRepToolkit::CreateLineOnPlane(xy[2 * k], xy[2 * k + 1], xy[2 * k + 2],
                                                                              xy[2 * k + 3], surface, factory);
                // A side that can't be made is left out together with its start point, so the
                // curves and the polygon skip the same place.
                if (!side) continue;
                geometries->Append(side);
                AddToPolygon(polygon, xy[2 * k], xy[2 * k + 1], pointTolerance);
                if (trace.IsActive()) trace.TraPrint("%s(%.6f, %.6f) ", "", xy[2 * k], xy[2 * k + 1]);
            }
            if (trace.IsActive()) trace.TraPrint("\n");
            // The loop adds the start of each side only, so the last vertex is still to be added.
            if (points > 0) AddToPolygon(polygon, xy[2 * points - 2], xy[2 * points - 1], pointTolerance);
        } else if (kind == 2 && KyrCheckBool(used >= 5, "")) {
            // The arc is converted in place before its values are read: centre, radius, then start
            // and end angle, which is why five values are required.
            axis.TransformArc(values.data());
            const double cx = values[0], cy = values[1], r = values[2], start = values[3], end = values[4];
            if (trace.IsActive())
                trace.TraPrint(
                    "%sGomette de type cercle: Centre = (%.6f, %.6f), rayon = %.6f, angdeb = %.6f, "
                    "angfin = %.6f\n",
                    scope.Indentation(), cx, cy, r, start, end);
            KyrSurParam center;
            surface->GetParam(KyrMathPoint(cx, cy, 0.0), center);
            KyrPCircle* circle = nullptr;
            KyrGuarded([&] { circle = factory->CreatePCircle(r, center, start, end, surface); });
            // An arc that could not be created is left out of the list, though a slot still gets
            // its polygon points below.
            if (circle) geometries->Append(circle);
            // With a single arc the polygon stays null and points are classified on the exact
            // circle.
            if (arcs > 1) {
                // A slot: the half circle is discretised between the ends its straight sides give.
                if (trace.IsActive())
                    trace.TraPrint("%sLa gomette est un trou oblong, le 1/2 arc de cercle est discretise\n",
                                   scope.Indentation());
                // Gives the points at 30, 60, 90, 120 and 150 degrees past the start. With centre
                // (0, 0), radius 2 and start 0, the third is (0, 2). The points at 0 and 180
                // degrees are left to the neighbouring sides.
                for (int step = 1; step <= 5; ++step) {
                    const double angle = start + 30.0 * step * KyrDegreeToRadian;
                    const double x = cx + r * std::cos(angle), y = cy + r * std::sin(angle);
                    AddToPolygon(polygon, x, y, pointTolerance);
                    if (trace.IsActive()) {
                        trace.TraPrint("%s Point[0] = %.6f\n", scope.Indentation(), x);
                        trace.TraPrint("%s Point[1] = %.6f\n", scope.Indentation(), y);
                    }
                }
            }
        } else if (kind != 2) {
            // An unknown kind is reported and skipped, and the arcs after it are still read.
            KyrReportInternalCheck("", "Geometrie de gomette non supportée", kyrCheckSource, __LINE__);
        }
        // Below version 62120 the first point is added again after each arc, so in a mask of
        // several arcs this also happens midway. Later versions do it once, after the loop.
        if (version < 62120) ClosePolygon(polygon, pointTolerance);
    }
    if (version >= 62120) ClosePolygon(polygon, pointTolerance);
    return new Kyr2DRepGomette(polygon, geometries, version, scale);
}

// Makes a rectangular mask around the text of a roughness symbol, or returns null when one of its
// sides can't be made. The caller owns the result.
Kyr2DRepGomette* Kyr2DRepGomette::CreateRoughnessGomette(KyrPlane* surface, KyrGeoFactory* factory, int version) {
    if (!surface || !factory) KyrFatalError("iSurface&&iGeoFact", __FILE__, __LINE__);
    int type = 2, index = 1, id = 0;
    tcvcoj(&type, &index, &id);
    int text = 1, a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    float position[2] = {0.0f, 0.0f}, height = 0.0f, angle = 0.0f, r1 = 0.0f, r2 = 0.0f, characterAngle = 0.0f;
    // Of the values read, only the position, the height and the angle are used below.
    tcvcoz(&text, position, &height, &a1, &a2, &a3, &a4, &angle, &r1, &r2, &characterAngle);
    // The angle is in degrees and is converted for the trigonometric functions.
    const float c = std::cos(angle * static_cast<float>(KyrDegreeToRadian));
    const float s = std::sin(angle * static_cast<float>(KyrDegreeToRadian));
    // With angle 0, position (10, 20) and height 2, the corners below are (10, 19), (19, 19), (19,
    // 25) and (10, 25): counterclockwise from the lower left.
    const float x = position[0], y = position[1], h = height;
    // 4.5 h along the text from its position, from 0.5 h below its base line to 2.5 h above it.
    const float corners[4][2] = {
        {x + 0.5f * h * s, y - 0.5f * h * c},
        {x + 0.5f * h * s + 4.5f * h * c, y - 0.5f * h * c + 4.5f * h * s},
        {x - 2.5f * h * s + 4.5f * h * c, y + 2.5f * h * c + 4.5f * h * s},
        {x - 2.5f * h * s, y + 2.5f * h * c},
    };
    auto* geometries = new KyrRawCollPV;
    for (int k = 0; k < 4; ++k) {
        const float* from = corners[k];
        // The modulo joins the fourth corner to the first, so the sides form a closed chain in
        // order, as the neighbour search in ComputeIntersects expects.
        const float* to = corners[(k + 1) % 4];
        // A side the plane does not make (a text of height 0) is left out.
        if (KyrPLine* side =
                Kyr2DAnnotationRepToolkit::CreateLineOnPlane(from[0], from[1], to[0], to[1], surface, factory))
            geometries->Append(side);
    }
    // Without its four sides the text has no mask.
    if (geometries->Size() < 4) {
        // The polygon is made only after this test, so the list is the one thing to free here.
        delete geometries;
        return nullptr;
    }
    auto* polygon = new KyrMathSetOfPointsND(2);
    const double t1 = KyrDibTolerances::GetTolerance(1);
    // Five points for four corners: the last repeats the first and closes the polygon.
    for (int k = 0; k <= 4; ++k) {
        const double point[2] = {corners[k % 4][0], corners[k % 4][1]};
        polygon->AddNewPoint(point, t1);
    }
    // A scale of 1 keeps the constructor from enlarging the tolerance.
    return new Kyr2DRepGomette(polygon, geometries, version, 1.0);
}

KyrRawCollPV Kyr2DRepGomette::CreateGometteList(KyrBaseUnknown_var annotation, KyrPlane* surface,
                                                KyrGeoFactory* factory, int version, double scale) {
    // A missing plane or factory is fatal here, whereas Create2DRepGomette just returns null.
    if (!surface || !factory) KyrFatalError("iSurface&&iGeoFact", __FILE__, __LINE__);
    const KyrTrace& trace = KyrDrwAnnDimRepTrace();
    KyrDibTraAutoInOutAndIndent scope(trace, "Kyr2DRepGomette::CreateGometteList");
    KyrRawCollPV masks;
    int type = 4, count = 0;
    tcvcod(&type, &count);
    if (trace.IsActive()) trace.TraPrint("%sCreation de la liste des %d gomettes\n", scope.Indentation(), count);
    for (int i = 1; i <= count; ++i) {
        if (trace.IsActive()) trace.TraPrint("%sGomette %d / %d\n", scope.Indentation(), i, count);
        // Masks that come back null are left out, so the list can be shorter than the count read
        // above. The caller receives raw pointers to masks made with new.
        if (Kyr2DRepGomette* mask = Create2DRepGomette(i, surface, factory, version, scale)) masks.Append(mask);
    }
    // The handle is set only when the annotation offers the KyrIDrwRough interface, so other
    // annotations skip the extra mask.
    if (KyrIDrwRough_var(annotation.get())) {
        int roughness[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        tcbgre(roughness);
        if (roughness[7] == 2) {
            if (trace.IsActive()) trace.TraPrint("%sGomette specifique au roughness\n", scope.Indentation());
            if (Kyr2DRepGomette* mask = CreateRoughnessGomette(surface, factory, version)) masks.Append(mask);
        }
    }
    annotation = nullptr;
    return masks;
}
