/*
 * Describes points, wires, edges and faces by type codes and dimensions, and works out the
 * wireframe a view shows of them. The factories set the codes on which the other methods branch.
 * Seen asks SeenPart for a part code, chosen from the face's axis, the plane's normal and the
 * pick, and builds the matching generator or circle; a plane face seen edge-on gives a boundary
 * edge instead. Script stores an element's description for the session, and Find and OfCell give
 * it back.
 */
#include "KyrAnn3DElement.h"

#include <cmath>
#include <map>

#include "KyrAnnAnnotable.h"
#include "KyrDibTolerances.h"
#include "KyrFace.h"
#include "KyrHostSession.h"
#include "KyrScriptedCell.h"

namespace {
struct Recorded : KyrSessionState {
    std::map<KyrBaseUnknown*, std::pair<KyrBaseUnknown_var, KyrAnn3DElement>> elements;
};

// A null vector becomes the Z axis, so callers get a unit vector whatever they pass.
KyrMathVector Unit(const KyrMathVector& vector) {
    KyrMathVector unit = vector;
    if (!unit.Normalize()) unit = KyrMathVector(0.0, 0.0, 1.0);
    return unit;
}

// A circle across the axis at the point, its parameter 0 along the first axis of the model not along it.
KyrAnn3DGeometry EndCircle(const KyrMathPoint& centre, const KyrMathVector& axis, double radius) {
    // Keeps the start direction clear of the axis. For a unit axis with |x| of 0.9 or more, |y| is
    // at most about 0.44, so Y cannot be parallel to it.
    const KyrMathVector start =
        std::fabs(axis.GetX()) < 0.9 ? KyrMathVector(1.0, 0.0, 0.0) : KyrMathVector(0.0, 1.0, 0.0);
    return KyrAnn3DGeometry::Circle(centre, axis, start, radius);
}

bool IsOpenCircle(const KyrAnn3DGeometry& geometry) {
    return geometry.GetGeometryType() == 3 && !geometry.IsClosed();
}
}  // namespace

KyrAnn3DElement KyrAnn3DElement::Vertex(const KyrMathPoint& point) {
    KyrAnn3DElement vertex;
    vertex.type3D = 1;
    vertex.geometry = KyrAnn3DGeometry(1, {point});
    return vertex;
}

// The type follows the geometry's kind, except that a circle splits in two: 3 when whole, 4 when
// an arc. Type 6 takes curves and also a geometry of no kind.
KyrAnn3DElement KyrAnn3DElement::Wire(const KyrAnn3DGeometry& geometry) {
    KyrAnn3DElement wire;
    wire.geometry = geometry;
    switch (geometry.GetGeometryType()) {
        case 1:
            wire.type3D = 1;
            break;
        case 2:
            wire.type3D = 2;
            break;
        case 3:
            wire.type3D = IsOpenCircle(geometry) ? 4 : 3;
            break;
        case 4:
            wire.type3D = 5;
            break;
        default:
            wire.type3D = 6;
            break;
    }
    return wire;
}

// The type is 10 for all edges and the shape goes into edgeType, whose numbers differ from those
// of Wire: 1 line, 2 whole circle, 3 arc, 4 anything else.
KyrAnn3DElement KyrAnn3DElement::Edge(const KyrAnn3DGeometry& geometry) {
    KyrAnn3DElement edge;
    edge.type3D = 10;
    edge.geometry = geometry;
    switch (geometry.GetGeometryType()) {
        case 2:
            edge.edgeType = 1;
            break;
        case 3:
            edge.edgeType = IsOpenCircle(geometry) ? 3 : 2;
            break;
        default:
            edge.edgeType = 4;
            break;
    }
    return edge;
}

// Corners go in order around the face, without repeating the first at the end: GetBoundaryEdges
// joins the last corner to the first itself.
KyrAnn3DElement KyrAnn3DElement::PlaneFace(std::vector<KyrMathPoint> corners) {
    KyrAnn3DElement face;
    face.type3D = 11;
    face.surfaceType = 1;
    face.geometry = KyrAnn3DGeometry::Curve(std::move(corners), true);
    return face;
}

namespace {
// A face about an axis (type 11): its surface type, centre (a base centre), axis and radius; its geometry the
// circle of that radius across the axis.
KyrAnn3DElement RoundFace(int surfaceType, const KyrMathPoint& centre, const KyrMathVector& axis, double radius) {
    // The axis is stored as a unit vector, and later code relies on it: axis times height must
    // give a true length, and products with the plane's normal are compared with a tolerance as
    // sine and cosine.
    KyrAnn3DElement face;
    face.type3D = 11;
    face.surfaceType = surfaceType;
    face.axisOrigin = centre;
    face.axisDirection = Unit(axis);
    face.radius = radius;
    face.geometry = EndCircle(centre, face.axisDirection, radius);
    return face;
}
}  // namespace

KyrAnn3DElement KyrAnn3DElement::CylinderFace(const KyrMathPoint& base, const KyrMathVector& axis, double height,
                                              double radius) {
    KyrAnn3DElement face = RoundFace(2, base, axis, radius);
    face.height = height;
    return face;
}

KyrAnn3DElement KyrAnn3DElement::ConeFace(const KyrMathPoint& base, const KyrMathVector& axis, double height,
                                          double baseRadius, double topRadius) {
    KyrAnn3DElement face = RoundFace(3, base, axis, baseRadius);
    face.height = height;
    // secondRadius depends on the surface type: the top radius here, the tube's radius for a
    // torus.
    face.secondRadius = topRadius;
    return face;
}

KyrAnn3DElement KyrAnn3DElement::SphereFace(const KyrMathPoint& centre, double radius) {
    // The axis is only a filler for the stored circle; SeenPart answers for a sphere without
    // looking at it.
    return RoundFace(4, centre, KyrMathVector(0.0, 0.0, 1.0), radius);
}

KyrAnn3DElement KyrAnn3DElement::TorusFace(const KyrMathPoint& centre, const KyrMathVector& axis, double majorRadius,
                                           double minorRadius) {
    KyrAnn3DElement face = RoundFace(5, centre, axis, majorRadius);
    face.secondRadius = minorRadius;
    return face;
}

int KyrAnn3DElement::GetTorusOrientation(const KyrMathPlane& plane) const {
    return surfaceType == 5 ? GetRevolutionOrientation(plane) : -1;
}

// Answers 0 when the axis runs along the plane's normal, in either sense, 1 when it lies in the
// plane, 2 when it is tilted, and -1 for an element that is not a cylinder, cone or torus face.
int KyrAnn3DElement::GetRevolutionOrientation(const KyrMathPlane& plane) const {
    if (type3D != 11 || (surfaceType != 2 && surfaceType != 3 && surfaceType != 5)) return -1;
    const KyrMathVector normal = plane.GetNormal();
    const double tolerance = KyrDibTolerances::GetTolerance(4);
    if (axisDirection.Cross(normal).Norm() < tolerance) return 0;
    if (std::fabs(axisDirection.Dot(normal)) < tolerance) return 1;
    return 2;
}

namespace {
// Faces seen like a cylinder: by generators on their outline, or by an end circle along their axis.
bool IsRuled(const KyrAnn3DElement& face) {
    return face.type3D == 11 && (face.surfaceType == 2 || face.surfaceType == 3);
}

// The distance from the pick to the line a 3D segment is seen on.
double AwayFrom(const KyrMathPlane& plane, const KyrMathPoint2D& pick, const KyrMathPoint& start, const KyrMathPoint& end) {
    // Measures to the infinite line, so a pick beyond the segment's ends still counts as near.
    // With a segment seen from (0, 0) to (4, 0), picks (1, 3) and (9, 3) both give 12 / 4 = 3. A
    // segment seen as a point has no direction, and the distance to that point is taken.
    const KyrMathPoint2D a = plane.To2D(start);
    const KyrMathVector2D along = plane.To2D(end) - a;
    const KyrMathVector2D offset = pick - a;
    const double length = along.Norm();
    return length > 0.0 ? std::fabs(offset.Cross(along)) / length : offset.Norm();
}

// A circle about the plane's normal, its parameter 0 along the plane's first direction.
KyrAnn3DGeometry FacingCircle(const KyrMathPlane& plane, const KyrMathPoint& centre, double radius) {
    return KyrAnn3DGeometry::Circle(centre, plane.GetNormal(), plane.GetFirstDirection(), radius);
}
}  // namespace

// word is both input and output: 1, 2 or 3 selects the inner, middle or outer circle and overrides
// the pick; any other value is replaced by the choice made here. Anything but a torus gives an
// empty geometry and leaves word alone.
KyrAnn3DGeometry KyrAnn3DElement::Equator(const KyrMathPlane& plane, const KyrMathPoint2D* pick, int& word) const {
    if (type3D != 11 || surfaceType != 5) return {};
    const double radii[] = {radius - secondRadius, radius, radius + secondRadius};
    // The middle circle is the default and wins ties. With radii 10 and 2 the candidates are 8, 10
    // and 12: a pick 11.5 from the axis takes 3, one at 11 stays with 2.
    int chosen = word >= 1 && word <= 3 ? word : 2;
    if ((word < 1 || word > 3) && pick) {
        const KyrMathPoint2D a = plane.To2D(axisOrigin);
        KyrMathVector2D along = plane.To2D(axisOrigin + axisDirection) - a;
        // The pick's distance from the axis as seen (from its centre when the axis is seen end-on).
        const double away = along.Normalize() ? std::fabs((*pick - a).Cross(along)) : pick->DistanceTo(a);
        for (int i = 1; i <= 3; ++i)
            if (std::fabs(away - radii[i - 1]) < std::fabs(away - radii[chosen - 1])) chosen = i;
    }
    word = chosen;
    // This start lies both in the view plane and across the axis. When the axis is along the
    // normal the product vanishes, and the plane's first direction, then itself across the axis,
    // takes over.
    KyrMathVector start = axisDirection.Cross(plane.GetNormal());
    if (start.Norm() < KyrDibTolerances::GetTolerance(4)) start = plane.GetFirstDirection();
    return KyrAnn3DGeometry::Circle(axisOrigin, axisDirection, start, radii[chosen - 1]);
}

// Lets cylinders and cones share the code for generators and end circles: a cylinder's top is as
// wide as its base.
double KyrAnn3DElement::TopRadius() const {
    return surfaceType == 3 ? secondRadius : radius;
}

// The part code drives the switch in Seen: 0 and 1 are the left and right generators, 2 and 3 the
// base and top circles, 4 a sphere's outline, 5 to 8 the circles of a torus. -1 means no special
// part, and Seen then shows the element's own geometry.
int KyrAnn3DElement::SeenPart(const KyrMathPlane& plane, const KyrMathPoint2D* pick) const {
    if (type3D != 11) return -1;
    const KyrMathVector normal = plane.GetNormal();
    const double tolerance = KyrDibTolerances::GetTolerance(4);
    if (surfaceType == 4) return 4;
    if (surfaceType == 5) {
        const int lying = GetTorusOrientation(plane);
        // A tilted torus has no part code, so Seen falls back to its stored circle of the major
        // radius.
        if (lying == 2) return -1;
        const KyrMathPoint2D centre = plane.To2D(axisOrigin);
        if (lying == 0) {
            // Seen along its axis: its outer rim (5) or, picked nearer to it, its inner one (6).
            if (!pick) return 5;
            const double away = pick->DistanceTo(centre);
            // With radii 10 and 2 the rims lie at 8 and 12: a pick 9 from the centre gives 6, and
            // one at 10, equally far from both, gives 5.
            return std::fabs(away - (radius - secondRadius)) < std::fabs(away - (radius + secondRadius)) ? 6 : 5;
        }
        // Its axis in the plane: the tube's section on the right (8, at +R·(a × n)) or on the left (7).
        if (!pick) return 8;
        const KyrMathVector side = Unit(axisDirection.Cross(normal)) * radius;
        return pick->DistanceTo(plane.To2D(axisOrigin - side)) < pick->DistanceTo(plane.To2D(axisOrigin + side)) ? 7 : 8;
    }
    if (!IsRuled(*this)) return -1;
    const KyrMathVector across = axisDirection.Cross(normal);
    // Seen along its axis: the end circle facing the plane's viewer (the one further along the normal).
    if (across.Norm() < tolerance) return axisDirection.Dot(normal) >= 0.0 ? 3 : 2;
    if (!pick) return 1;
    KyrAnn3DGeometry left, right;
    // Neither call can fail here: the face is ruled and the axis has just passed the same
    // tolerance test as in GetGenerator. The two points of each generator can therefore be indexed
    // without a check.
    GetGenerator(plane, 0, left);
    GetGenerator(plane, 1, right);
    const double toLeft = AwayFrom(plane, *pick, left.GetPoints()[0], left.GetPoints()[1]);
    const double toRight = AwayFrom(plane, *pick, right.GetPoints()[0], right.GetPoints()[1]);
    return toLeft < toRight ? 0 : 1;
}

// Right is the direction of axis × normal as seen in the plane. With axis (0, 1, 0), normal (0, 0,
// 1), base at the origin, height 5 and radii 2 and 1, the right generator runs from (2, 0, 0) to
// (1, 5, 0). On E_FAIL the output is untouched.
HRESULT KyrAnn3DElement::GetGenerator(const KyrMathPlane& plane, int right, KyrAnn3DGeometry& generator) const {
    if (!IsRuled(*this)) return E_FAIL;
    const KyrMathVector across = axisDirection.Cross(plane.GetNormal());
    if (across.Norm() < KyrDibTolerances::GetTolerance(4)) return E_FAIL;
    const KyrMathVector side = Unit(across) * (right ? 1.0 : -1.0);
    generator = KyrAnn3DGeometry(2, {axisOrigin + side * radius, axisOrigin + axisDirection * height + side * TopRadius()});
    return S_OK;
}

namespace {
// The unit normal of a plane face's boundary polygon (Newell's sum); null for a degenerate one.
KyrMathVector PolygonNormal(const std::vector<KyrMathPoint>& corners) {
    // Summing over all sides makes the result independent of any single corner, so corners in line
    // do no harm. The unit square taken counter-clockwise in XY sums to (0, 0, 2), which
    // normalizes to +Z.
    KyrMathVector normal(0.0, 0.0, 0.0);
    for (size_t i = 0; i < corners.size(); ++i) {
        const KyrMathPoint& a = corners[i];
        const KyrMathPoint& b = corners[(i + 1) % corners.size()];
        normal = normal + KyrMathVector((a.GetY() - b.GetY()) * (a.GetZ() + b.GetZ()),
                                        (a.GetZ() - b.GetZ()) * (a.GetX() + b.GetX()),
                                        (a.GetX() - b.GetX()) * (a.GetY() + b.GetY()));
    }
    normal.Normalize();
    return normal;
}
}  // namespace

int KyrAnn3DElement::IsSeenEdgeOn(const KyrMathPlane& plane) const {
    if (type3D != 11 || surfaceType != 1) return 0;
    const KyrMathVector normal = PolygonNormal(geometry.GetPoints());
    // The length test comes first because a degenerate polygon's null normal has a zero product
    // with any direction and would otherwise pass as edge-on.
    return normal.SquareNorm() > 0.0 && std::fabs(normal.Dot(plane.GetNormal())) < KyrDibTolerances::GetTolerance(4)
               ? 1
               : 0;
}

KyrAnn3DGeometry KyrAnn3DElement::Seen(const KyrMathPlane& plane, const KyrMathPoint2D* pick) const {
    KyrAnn3DGeometry seen;
    if (IsSeenEdgeOn(plane)) {
        // Edge-on: the boundary edge nearest the pick (the first without pick).
        const std::vector<KyrAnn3DGeometry> edges = GetBoundaryEdges();
        if (edges.empty()) return geometry;
        size_t nearest = 0;
        // A negative best marks that no edge has been measured yet. Edges that cannot be projected
        // are skipped, the earlier edge wins a tie, and if none can be measured the first is
        // returned.
        double best = -1.0;
        for (size_t i = 0; pick && i < edges.size(); ++i) {
            KyrAnn2DGeometry flat;
            if (FAILED(edges[i].ProjectOnPlane(plane, flat)) || !flat.GetElement()) continue;
            KyrMathPoint2D foot;
            KyrMathVector2D tangent;
            double away = 0.0;
            if (FAILED(flat.ProjectPoint(*pick, nullptr, foot, tangent, away))) continue;
            if (best < 0.0 || away < best) {
                best = away;
                nearest = i;
            }
        }
        return edges[nearest];
    }
    const int part = SeenPart(plane, pick);
    // Only parts 7 and 8 use this offset from the torus centre to a tube section; it matches the
    // one SeenPart compares the pick with.
    const KyrMathVector side = Unit(axisDirection.Cross(plane.GetNormal())) * radius;
    switch (part) {
        case 0:
        case 1:
            // The result needs no check: SeenPart gives 0 or 1 only when the axis is not along the
            // normal, which is when generators exist.
            GetGenerator(plane, part, seen);
            return seen;
        case 2:
            return EndCircle(axisOrigin, axisDirection, radius);
        case 3:
            return EndCircle(axisOrigin + axisDirection * height, axisDirection, TopRadius());
        case 4:
            return FacingCircle(plane, axisOrigin, radius);
        case 5:
            return FacingCircle(plane, axisOrigin, radius + secondRadius);
        case 6:
            return FacingCircle(plane, axisOrigin, radius - secondRadius);
        case 7:
            return FacingCircle(plane, axisOrigin - side, secondRadius);
        case 8:
            return FacingCircle(plane, axisOrigin + side, secondRadius);
        default:
            return geometry;
    }
}

std::vector<KyrAnn3DGeometry> KyrAnn3DElement::GetBoundaryEdges() const {
    // A boundary given explicitly wins even when it is empty; Seen allows for that before picking
    // an edge.
    if (boundaryGiven) return boundary;
    if (type3D == 11 && surfaceType == 1) {
        // A plane face: the sides of its boundary polygon, in order.
        const std::vector<KyrMathPoint>& corners = geometry.GetPoints();
        std::vector<KyrAnn3DGeometry> sides;
        // Two corners give one side, not the same side twice in opposite senses; three or more
        // also get the closing side, and a single corner gives none.
        for (size_t i = 0; corners.size() > 1 && i < corners.size(); ++i)
            if (i + 1 < corners.size() || corners.size() > 2)
                sides.emplace_back(2, std::vector<KyrMathPoint>{corners[i], corners[(i + 1) % corners.size()]});
        return sides;
    }
    // Spheres, tori and elements that are not faces have no derived edges.
    if (!IsRuled(*this)) return {};
    std::vector<KyrAnn3DGeometry> ends = {EndCircle(axisOrigin, axisDirection, radius)};
    // A cone closing to its apex has no top circle.
    if (TopRadius() >= KyrDibTolerances::GetTolerance(1))
        ends.push_back(EndCircle(axisOrigin + axisDirection * height, axisDirection, TopRadius()));
    return ends;
    return {};
}

// Recording an element again replaces its data, and a null element is ignored. The work is done on
// a copy because attaching the face changes the geometry.
void KyrAnn3DElement::Script(KyrBaseUnknown* element, const KyrAnn3DElement& data) {
    if (!element) return;
    KyrAnn3DElement recorded = data;
    // A plane face's geometry stands for the face itself.
    if (recorded.type3D == 11 && recorded.surfaceType == 1 && KyrFace_var(element)) recorded.geometry.SetFace(element);
    KyrHostSession::State<Recorded>().elements[element->GetImpl()] = {KyrBaseUnknown_var(element), recorded};
    KyrAnn2DGeometry flat;
    KyrAnn3DGeometry ignored;
    // The 2D geometry already scripted is read first and handed back, because ScriptGeometry takes
    // both geometries at once and only the 3D one is meant to change.
    KyrAnnAnnotable::ScriptedGeometry(element, flat, ignored);
    KyrAnnAnnotable::ScriptGeometry(element, flat, recorded.geometry);
}

// The pointer leads into the session's map. Recording other elements does not move it, but
// recording the same element again changes the data behind it.
const KyrAnn3DElement* KyrAnn3DElement::Find(KyrBaseUnknown* element) {
    if (!element) return nullptr;
    auto& elements = KyrHostSession::State<Recorded>().elements;
    auto found = elements.find(element->GetImpl());
    return found == elements.end() ? nullptr : &found->second.second;
}

// A lookup that may also record: a one-dimensional scripted cell on a line, with both ends known,
// is scripted as a line edge the first time it is asked for, so Find sees it from then on. Data
// already recorded comes first, and any other cell gives null.
const KyrAnn3DElement* KyrAnn3DElement::OfCell(KyrBaseUnknown* cell) {
    if (const KyrAnn3DElement* recorded = Find(cell)) return recorded;
    auto* scripted = cell ? dynamic_cast<KyrScriptedCell*>(cell->GetImpl()) : nullptr;
    KyrMathPoint start, end;
    KyrBaseUnknown_var curve;
    // The curve must be a line because the edge is built from its two ends alone, which would not
    // describe a curved one.
    if (!scripted || scripted->GetDimension() != 1 || !scripted->GetEnds(start, end) ||
        FAILED(scripted->GetCurve(curve)) || !KyrLine_var(curve.get()))
        return nullptr;
    Script(cell, Edge(KyrAnn3DGeometry(2, {start, end})));
    return Find(cell);
}
