// Furtive 2D geometry equivalent to a dimension, in view coordinates: which lines and arcs stand for what each type
// of dimension measures, and the drafting connectors that let another annotation hang on them.
#include "KyrDftFurtiveGeomFromDim.h"

#include <cmath>
#include <vector>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDftFurtiveCircle.h"
#include "KyrDftFurtiveLine.h"
#include "KyrDibTolerances.h"
#include "KyrIAnnPresentation.h"
#include "KyrIAnnViewSpec.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathLine2D.h"
#include "LifeCycleObject.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDftFurtiveGeomFromDim");

constexpr double kPi = 3.14159265358979323846;

using Slots = KyrDftFurtiveGeomFromDim::Slots;

double Tol(int kind) {
    return KyrDibTolerances::GetTolerance(kind);
}

KyrMathPoint2D Point(const double* xy) {
    return KyrMathPoint2D(xy[0], xy[1]);
}

// The unit vector of a difference of points: false, output untouched, when the points coincide within the length
// tolerance, whose direction tells nothing.
bool Unit(const KyrMathVector2D& v, KyrMathVector2D& unit) {
    // Written as a negated comparison so that a NaN length is refused too: comparisons with NaN
    // are false.
    if (!(v.Norm() >= Tol(1))) return false;
    unit = v;
    unit.Normalize();
    return true;
}

// Turns counterclockwise by an angle in radians: (1, 0) turned by pi / 2 becomes (0, 1).
KyrMathVector2D Rotated(const KyrMathVector2D& v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return KyrMathVector2D(c * v.GetX() - s * v.GetY(), s * v.GetX() + c * v.GetY());
}

// The oriented angle from the X axis to the unit vector, about the Z axis, in [0, 2 pi).
double AngleFromX(const KyrMathVector2D& unit) {
    double angle = KyrMathVector2D(1.0, 0.0).GetAngleTo(unit);
    // The signed angle is brought into one full turn: -pi / 2 becomes 3 pi / 2.
    if (angle < 0.0) angle += 2.0 * kPi;
    return angle;
}

KyrMathPoint2D Middle(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return KyrMathPoint2D(0.5 * (a.GetX() + b.GetX()), 0.5 * (a.GetY() + b.GetY()));
}

KyrMathPoint2D Projection(const KyrMathPoint2D& point, const KyrMathPoint2D& origin, const KyrMathVector2D& along) {
    // The projection is on the unbounded line, so the foot may fall outside the two points that
    // define it.
    return KyrMathLine2D(origin, along).Project(point);
}

KyrBaseUnknown_var Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDftFurtiveLine(start, end))));
}

KyrBaseUnknown_var Arc(const KyrMathPoint2D& centre, double radius, double start, double end) {
    KyrDftFurtiveCircle_var circle = KyrDftFurtiveCircle::Create(centre, radius, start, end);
    return KyrBaseUnknown_var(circle.get());
}

bool Finite(const KyrMathPoint2D& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY());
}

// Whether every number a slot's geometry is made of is finite: no NaN or infinity may reach a curve.
bool FiniteGeometry(const KyrBaseUnknown_var& geometry) {
    // An empty slot passes, since many dimension types fill only one or two of them.
    if (!geometry) return true;
    // The casts below need the implementing object rather than the interface handle.
    KyrBaseUnknown* object = geometry->GetImpl();
    if (auto* line = dynamic_cast<KyrDftFurtiveLine*>(object)) return Finite(line->GetStart()) && Finite(line->GetEnd());
    if (auto* circle = dynamic_cast<KyrDftFurtiveCircleStandIn*>(object)) {
        KyrMathPoint2D centre;
        double radius = 0.0, start = 0.0, end = 0.0;
        circle->GetCenter(centre);
        circle->GetRadius(radius);
        // Finite input is no guarantee: products and quotients of very large or very small numbers
        // can overflow on the way to a radius or an angle.
        circle->GetAngles(start, end);
        return Finite(centre) && std::isfinite(radius) && std::isfinite(start) && std::isfinite(end);
    }
    return true;
}

// Removes the connectors made so far from their view.
void RemoveConnectors(std::vector<KyrIDrwConnector_var>& made) {
    // A connector that does not offer LifeCycleObject is passed over; the clear below then drops
    // the handles.
    for (KyrIDrwConnector_var& connector : made)
        if (LifeCycleObject_var life{connector.get()}) life->remove(0);
    made.clear();
}
}  // namespace

// Stretches a furtive line in place to both sides of its origin. The object is modified, not
// replaced, so slots that already hold it see the change.
HRESULT KyrDftFurtiveGeomFromDim::SetAsInfinite(KyrBaseUnknown* geometry) {
    if (!geometry || !geometry->IsAKindOf("KyrDftFurtiveLine")) return E_FAIL;
    auto* line = dynamic_cast<KyrDftFurtiveLine*>(geometry->GetImpl());
    if (!line) return E_FAIL;
    KyrMathPoint2D origin;
    KyrMathVector2D direction;
    // When the line gives no data it keeps its points, and the method still succeeds.
    if (SUCCEEDED(line->GetLineData(origin, direction))) {
        const double half = Tol(0);
        line->SetPoints(origin - direction * half, origin + direction * half);
    }
    return S_OK;
}

// Makes two parallel lines standing for the measured sides. With p1 (0, 0), p2 (10, 0), p4 (0, 5),
// p5 (10, 5) and a value of 10, the first starts at (0, 5), the second at (10, 5), and both run
// along (0, 1).
HRESULT KyrDftFurtiveGeomFromDim::GetDistanceEquivalentGeometry(const KyrDimDefinition* definition,
                                                                const double* value, const KyrMathPoint2D& p1,
                                                                const KyrMathPoint2D& p2, const KyrMathPoint2D& p4,
                                                                const KyrMathPoint2D& p5, int sideMode1,
                                                                int sideMode2, Slots& slots) {
    if (!KyrCheckPointer(definition && value, "")) return E_UNEXPECTED;
    const double tol1 = Tol(1);
    KyrMathVector2D u;
    // Points from p1 to p2 for now; it is reversed below when p2 is the end nearer to p4, so that
    // it leads from the near end to the far one.
    if (!Unit(p2 - p1, u)) return E_FAIL;
    const bool half = definition->halfDimMode != 0;
    const KyrMathPoint2D h = Projection(p4, p1, p2 - p1);
    // The foot of p4 on p1p2 tells which end its extension line belongs to; a tie goes to p1.
    const bool nearFirst = h.DistanceTo(p1) <= h.DistanceTo(p2);
    // The extension direction runs from the nearer end to P4; P4 on that end takes the perpendicular of P1P2.
    const KyrMathPoint2D& near = nearFirst ? p1 : p2;
    KyrMathVector2D g = p4 - near;
    if (p4.DistanceTo(near) < tol1) g = KyrMathVector2D(-(p2.GetY() - p1.GetY()), p2.GetX() - p1.GetX());
    g.Normalize();
    // Gives the lines a length well above the tolerance; the same vector is the direction for the
    // projection below.
    const KyrMathVector2D extension = g * (100.0 * tol1);

    KyrBaseUnknown_var first = Line(p4, p4 + extension);
    // Side mode 2 asks for an unbounded line; other modes keep the short one.
    if (sideMode1 == 2) SetAsInfinite(first.get());
    // A half dimension swaps the two slots, so the line through p4 goes into slot 1.
    slots.slot[half ? 1 : 0] = first;

    // For a half dimension with a value of 10 the second line stands 5 away from the near end. In
    // the example above it then starts at (5, 5), the projection of p4 instead of p5.
    const double r = half ? *value / 2.0 : *value;
    if (!nearFirst) u = -u;
    const KyrMathPoint2D q = (nearFirst ? p1 : p2) + u * r;
    const KyrMathPoint2D t = Projection(half ? p4 : p5, q, extension);
    KyrBaseUnknown_var second = Line(t, t + extension);
    if (sideMode2 == 2) SetAsInfinite(second.get());
    slots.slot[half ? 0 : 1] = second;
    return S_OK;
}

HRESULT KyrDftFurtiveGeomFromDim::GetAngleEquivalentGeometry(const KyrDimDefinition* definition, double value,
                                                             const KyrMathPoint2D& p1, const KyrMathPoint2D& p2,
                                                             const KyrMathPoint2D& p3, const KyrMathPoint2D& p4,
                                                             const KyrMathPoint2D& p5, int sideMode1, int sideMode2,
                                                             Slots& slots) {
    const double tol1 = Tol(1), tol4 = Tol(4);
    // The apex of the angle; the two sides run from it towards p1 and p2.
    const KyrMathPoint2D& o = p3;
    // A side's direction: towards its extension point when that lies along the side, else the side's own.
    auto side = [&](const KyrMathPoint2D& end, const KyrMathPoint2D& extension, KyrMathVector2D& direction) {
        KyrMathVector2D own;
        if (!Unit(end - o, own)) return false;
        const KyrMathVector2D towards = extension - o;
        // With the apex at (0, 0) and the end at (5, 0), an extension point (20, 0) gives a side
        // reaching (20, 0). One at (-20, 0) points the other way, so the side is the unit vector
        // (1, 0).
        direction = towards.Norm() >= tol1 && std::fabs(own.GetAngleTo(towards)) < tol4 ? towards : own;
        return true;
    };
    KyrMathVector2D a, b;
    if (!side(p1, p4, a) || !side(p2, p5, b)) return E_FAIL;
    const KyrMathPoint2D e1 = o + a, e2 = o + b;
    double theta = a.GetAngleTo(b);
    // The counterclockwise sweep from the first side to the second, made comparable with a value
    // that may exceed pi.
    if (theta < 0.0) theta += 2.0 * kPi;

    KyrBaseUnknown_var toFirst = Line(o, e1), toSecond = Line(o, e2);
    const bool apart = std::fabs(theta - value) >= tol4;
    // The order of the slots tells which of the two sectors is meant. Sides along (1, 0) and (0,
    // 1) sweep pi / 2; a value of 3 pi / 2 differs, so they are swapped, as the sweep from the
    // second side to the first is 3 pi / 2. A half dimension reverses the choice.
    const bool inOrder = apart == (definition->halfDimMode != 0);
    slots.slot[0] = inOrder ? toFirst : toSecond;
    slots.slot[1] = inOrder ? toSecond : toFirst;
    // The modes belong to the sides, not to the slots. The slots share these line objects, so
    // changing them after the assignment still takes effect.
    if (sideMode1 == 2) SetAsInfinite(toFirst.get());
    if (sideMode2 == 2) SetAsInfinite(toSecond.get());
    return S_OK;
}

// Makes an arc centred on p1. p5 comes as the caller's own array because it may be corrected in
// place, and the caller sees the new values.
HRESULT KyrDftFurtiveGeomFromDim::GetRadiusEquivalentGeometry(double value, const KyrMathPoint2D& p1,
                                                              const KyrMathPoint2D& p2, const KyrMathPoint2D& p4,
                                                              double* p5, Slots& slots) {
    const double tol1 = Tol(1), tol3 = Tol(3);
    // The value is a divisor below, so one close to zero is refused first.
    if (std::fabs(value) < tol3) return E_FAIL;
    // A P5 without a coordinate takes P4's.
    if (std::fabs(p5[0]) < tol3 && std::fabs(p4.GetX()) > tol3) {
        // Both coordinates are replaced, not just the missing one: p5 (0, 7) with p4 (3, 4)
        // becomes (3, 4).
        p5[0] = p4.GetX();
        p5[1] = p4.GetY();
    }
    // Works on p5 as the step above left it. It covers a point such as (5, 0), which with p4 (0,
    // 4) becomes (0, 4).
    if (std::fabs(p5[1]) < tol3 && std::fabs(p4.GetY()) > tol3) {
        p5[0] = p4.GetX();
        p5[1] = p4.GetY();
    }
    const KyrMathPoint2D end = Point(p5);
    double start = 0.0, stop = 0.0;
    // When the end lies on p2 both angles stay 0, as in the arcs that other methods make without a
    // direction of their own.
    if (end.DistanceTo(p2) > tol1) {
        KyrMathVector2D towards;
        if (!Unit(end - p1, towards)) return E_FAIL;
        const double a = AngleFromX(towards);
        // An angle of tol1 / value spans a length of tol1 on the circle, so the arc is a tiny
        // piece around the end point whatever the radius.
        start = a - tol1 / value;
        stop = a + tol1 / value;
        // An end more than a quarter turn away from p2, seen from the centre, does not limit the
        // arc.
        if (std::fabs((end - p1).GetAngleTo(p2 - p1)) > kPi / 2.0) start = stop = 0.0;
    }
    slots.slot[0] = Arc(p1, value, start, stop);
    return S_OK;
}

// Makes two parallel lines at equal distances on either side of p4. With p1 (0, 0), p2 (10, 0), p4
// (0, 5) and a value of 10, they start at (-10, 5) and (10, 5) and run along (0, 1).
HRESULT KyrDftFurtiveGeomFromDim::GetRadiusCylinderEquivalentGeometry(double value, const KyrMathPoint2D& p1,
                                                                      const KyrMathPoint2D& p2,
                                                                      const KyrMathPoint2D& p4, Slots& slots) {
    KyrMathVector2D along;
    if (!Unit(p2 - p1, along)) return E_FAIL;
    const KyrMathPoint2D h = Projection(p4, p1, p2 - p1);
    const bool nearFirst = h.DistanceTo(p1) <= h.DistanceTo(p2);
    KyrMathVector2D g;
    // A p4 lying on the near end is a failure here; there is no perpendicular to fall back on as
    // in the distance case.
    if (!Unit(p4 - (nearFirst ? p1 : p2), g)) return E_FAIL;
    // Directed from the near end to the far one, which puts slot 1 on the side of the far end.
    const KyrMathVector2D u = (nearFirst ? along : -along) * value;
    slots.slot[0] = Line(p4 - u, p4 - u + g);
    slots.slot[1] = Line(p4 + u, p4 + u + g);
    return S_OK;
}

// Makes one line of twice the value from p5, parallel to p1p2. With p1 (0, 0), p2 (10, 0), p5 (10,
// 3) and a value of 10, the line goes from (10, 3) to (-10, 3).
HRESULT KyrDftFurtiveGeomFromDim::GetRadiusEdgeEquivalentGeometry(double value, const KyrMathPoint2D& p1,
                                                                  const KyrMathPoint2D& p2, const KyrMathPoint2D& p5,
                                                                  Slots& slots) {
    KyrMathVector2D d;
    if (!Unit(p2 - p1, d)) return E_FAIL;
    const KyrMathPoint2D h = Projection(p5, p1, p2 - p1);
    // The line has to run from the end near p5 towards the other one, so the direction is reversed
    // when p2 is nearer; a tie keeps it.
    if (h.DistanceTo(p2) < h.DistanceTo(p1)) d = -d;
    slots.slot[0] = Line(p5, p5 + d * (2.0 * value));
    return S_OK;
}

HRESULT KyrDftFurtiveGeomFromDim::GetDiameterEquivalentGeometry(double value, const KyrMathPoint2D& p1,
                                                                const KyrMathPoint2D& p2, const KyrMathPoint2D& p4,
                                                                const KyrMathPoint2D& p5, int m1, int m2,
                                                                Slots& slots) {
    const double tol1 = Tol(1);
    // A diameter without size has no circle, as a radius has none.
    if (std::fabs(value) < Tol(3)) return E_FAIL;
    const double r = value / 2.0;
    // p1 and p2 are taken as opposite points of the circle, which makes their middle the centre.
    const KyrMathPoint2D m = Middle(p1, p2);
    auto angleOf = [&](const KyrMathPoint2D& x, double& angle) {
        KyrMathVector2D towards;
        // A point on the centre has no angle, and the caller then fails.
        if (!Unit(x - m, towards)) return false;
        angle = AngleFromX(towards);
        return true;
    };
    // One mode of -1, or both at 2, gives the circle without limiting angles. Testing this first
    // keeps -1 out of the branches below.
    if (m1 == -1 || m2 == -1 || (m1 == 2 && m2 == 2)) {
        slots.slot[0] = Arc(m, r, 0.0, 0.0);
        return S_OK;
    }
    if (m1 == 1 && m2 == 1) {
        double a5 = 0.0, a4 = 0.0;
        if (!angleOf(p5, a5) || !angleOf(p4, a4)) return E_FAIL;
        double delta = (p5 - m).GetAngleTo(p4 - m);
        if (delta < 0.0) delta += 2.0 * kPi;
        // The ends are ordered so that the arc spans at most half a turn. With p5 at 0 and p4 at
        // 90 degrees it runs from 0 to 90; with p4 at 270 degrees the sweep is 270, so it runs
        // from 270 to 0 instead.
        slots.slot[0] = delta <= kPi ? Arc(m, r, a5, a4) : Arc(m, r, a4, a5);
        return S_OK;
    }
    // Only one side is limited, so a tiny arc around its extension point is made: p4 for the first
    // side, p5 for the second.
    if (m1 == 1 || (m2 == 1 && m1 != -1)) {
        double a = 0.0;
        if (!angleOf(m1 == 1 ? p4 : p5, a)) return E_FAIL;
        slots.slot[0] = Arc(m, r, a - tol1 / r, a + tol1 / r);
    }
    // Mode pairs that match no branch, such as 0 and 0, leave the slots empty and still succeed.
    return S_OK;
}

HRESULT KyrDftFurtiveGeomFromDim::GetDiameterTangentEquivalentGeometry(double value, const KyrMathPoint2D& p1,
                                                                       const KyrMathPoint2D& p2,
                                                                       const KyrMathPoint2D& p4, Slots& slots) {
    if (p1.DistanceTo(p2) < Tol(1)) return E_FAIL;
    const KyrMathPoint2D h = Projection(p4, p1, p2 - p1);
    const KyrMathPoint2D& near = h.DistanceTo(p1) <= h.DistanceTo(p2) ? p1 : p2;
    // The middle of p1p2 is moved by the extension at the near end. With p1 (0, 0), p2 (10, 0), p4
    // (0, 8) and a value of 10, this gives the centre (5, 8) and the radius 5.
    slots.slot[0] = Arc(Middle(p1, p2) + (p4 - near), value / 2.0, 0.0, 0.0);
    return S_OK;
}

// Makes a tiny arc centred on p1 around the direction of p2, reaching a length of tol1 to either
// side.
HRESULT KyrDftFurtiveGeomFromDim::GetFilletRadiusEquivalentGeometry(double value, const KyrMathPoint2D& p1,
                                                                    const KyrMathPoint2D& p2, Slots& slots) {
    const double tol1 = Tol(1);
    // Protects the divisions by the value below.
    if (std::fabs(value) < Tol(3)) return E_FAIL;
    KyrMathVector2D towards;
    if (!Unit(p2 - p1, towards)) return E_FAIL;
    const double a = AngleFromX(towards);
    slots.slot[0] = Arc(p1, value, a - tol1 / value, a + tol1 / value);
    return S_OK;
}

// Finds the far end of the chamfer side that starts at p4. The side may lean either way from u, so
// both are intersected with the line through q and the point nearer to p5 wins.
HRESULT KyrDftFurtiveGeomFromDim::ChamferCorner(const KyrMathPoint2D& q, const KyrMathVector2D& direction,
                                                double angle, const KyrMathVector2D& u, const KyrMathPoint2D& p4,
                                                const KyrMathPoint2D& p5, KyrMathPoint2D& corner) {
    const KyrMathLine2D l0(q, direction);
    KyrMathPoint2D i1, i2;
    // A side parallel to L0 gives no corner.
    const bool has1 = l0.Intersect(KyrMathLine2D(p4, Rotated(u, angle)), i1) == 1;
    const bool has2 = l0.Intersect(KyrMathLine2D(p4, Rotated(u, -angle)), i2) == 1;
    if (!has1 && !has2) return E_FAIL;
    // The distances are compared only when both intersections exist, so a point that was not
    // computed is never used; a tie goes to i2. With p4 (10, 0), u (1, 0), q (8, 0), a vertical
    // line and 45 degrees, the candidates are (8, -2) and (8, 2), and p5 (8, 3) picks (8, 2).
    corner = has2 && (!has1 || p5.DistanceTo(i2) <= p5.DistanceTo(i1)) ? i2 : i1;
    return S_OK;
}

HRESULT KyrDftFurtiveGeomFromDim::GetChamferDistance2ParentsDAEquivalentGeometry(
    double distance, double angle, const KyrMathPoint2D& p1, const KyrMathPoint2D& p2, const KyrMathPoint2D& p4,
    const KyrMathPoint2D& p5, Slots& slots) {
    KyrMathVector2D u;
    if (!Unit(p1 - p2, u)) return E_FAIL;
    // Steps back from p4 against u, which runs from p2 to p1, by the chamfer length along the
    // first face.
    const KyrMathPoint2D q = p4 - u * distance;
    KyrMathPoint2D corner;
    // With two parents no third face gives a direction, so the line through q is taken at right
    // angles to the first face.
    if (FAILED(ChamferCorner(q, Rotated(u, kPi / 2.0), angle, u, p4, p5, corner))) return E_FAIL;
    // A unit length of the first face; slot 0 holds the chamfer side itself.
    slots.slot[1] = Line(p4, p4 + u);
    slots.slot[0] = Line(p4, corner);
    return S_OK;
}

HRESULT KyrDftFurtiveGeomFromDim::GetChamferDistance3ParentsDAEquivalentGeometry(
    double distance, double angle, const KyrMathPoint2D& p1, const KyrMathPoint2D& p2, const KyrMathPoint2D& p4,
    const KyrMathPoint2D& p5, Slots& slots) {
    KyrMathVector2D u, g;
    if (!Unit(p1 - p2, u)) return E_FAIL;
    const KyrMathPoint2D q = p4 - u * distance;
    // Here the line through q follows the direction from p2 to q instead of a perpendicular, so q
    // must not coincide with p2.
    if (!Unit(q - p2, g)) return E_FAIL;
    KyrMathPoint2D corner;
    if (FAILED(ChamferCorner(q, g, angle, u, p4, p5, corner))) return E_FAIL;
    slots.slot[1] = Line(p4, p4 + u);
    slots.slot[0] = Line(p4, corner);
    // The third face goes on from the corner along the last side direction taken, turned back by the angle.
    slots.slot[2] = Line(corner, corner + Rotated(u, -angle));
    return S_OK;
}

// Both lengths are known, so the corner needs no intersection. With p1 (5, -4), p2 (4, -4), p4 (6,
// 0) and lengths 2 and 3, q is (4, 0), g is (0, 1) and the candidates are (4, -3) and (4, 3); p5
// (4, 5) picks the second.
HRESULT KyrDftFurtiveGeomFromDim::GetChamferDistance3ParentsDDEquivalentGeometry(
    double first, double second, const KyrMathPoint2D& p1, const KyrMathPoint2D& p2, const KyrMathPoint2D& p4,
    const KyrMathPoint2D& p5, Slots& slots) {
    KyrMathVector2D u, g;
    if (!Unit(p1 - p2, u)) return E_FAIL;
    const KyrMathPoint2D q = p4 - u * first;
    if (!Unit(q - p2, g)) return E_FAIL;
    const KyrMathPoint2D before = q - g * second, after = q + g * second;
    const KyrMathPoint2D corner = p5.DistanceTo(before) <= p5.DistanceTo(after) ? before : after;
    slots.slot[1] = Line(p4, p4 + u);
    slots.slot[0] = Line(p4, corner);
    // The third face continues from the corner along the direction that was used to find it.
    slots.slot[2] = Line(corner, corner + g);
    return S_OK;
}

HRESULT KyrDftFurtiveGeomFromDim::GetChamferEquivalentGeometry(const KyrDimDefinition& definition, double v,
                                                               double w, const KyrMathPoint2D& p1,
                                                               const KyrMathPoint2D& p2, const KyrMathPoint2D& p4,
                                                               const KyrMathPoint2D& p5, Slots& slots) {
    // Other representation types have no equivalent geometry, nor do the formats and parent counts
    // not matched below.
    if (definition.chamferRepType != 3) return E_FAIL;
    const int format = definition.chamferValFormat;
    if (definition.nbParents == 2) {
        if (format == 2) return GetChamferDistance2ParentsDAEquivalentGeometry(v, std::atan2(v, w), p1, p2, p4, p5, slots);
        if (format == 3) return GetChamferDistance2ParentsDAEquivalentGeometry(v, w, p1, p2, p4, p5, slots);
        // Formats 3 and 4 hold the same pair in opposite order, hence the swapped arguments: the
        // called method expects the distance first and the angle second.
        if (format == 4) return GetChamferDistance2ParentsDAEquivalentGeometry(w, v, p1, p2, p4, p5, slots);
    } else if (definition.nbParents == 3) {
        if (format == 2) return GetChamferDistance3ParentsDDEquivalentGeometry(v, w, p1, p2, p4, p5, slots);
        if (format == 3) return GetChamferDistance3ParentsDAEquivalentGeometry(v, w, p1, p2, p4, p5, slots);
        if (format == 4) return GetChamferDistance3ParentsDAEquivalentGeometry(w, v, p1, p2, p4, p5, slots);
    }
    return E_FAIL;
}

// Checks the input, fills the slots according to the dimension type, refuses non-finite geometry,
// and returns a list of the curves or, on request, of connectors made on them in the view. Radius
// dimensions may also correct the caller's p5.
HRESULT KyrDftFurtiveGeomFromDim::GetEquivalentGeometry(KyrDrwDimType type, const KyrDimDefinition* definition,
                                                        KyrBaseUnknown* view, const double* value,
                                                        const double* secondValue, double* p1, double* p2,
                                                        double* p3, double* p4, double* p5,
                                                        unsigned char connectors, KyrIUnknownList** result, int m1,
                                                        int m2) {
    // Cleared before the checks, so the caller finds null after any failure.
    if (result) *result = nullptr;
    const int kind = int(type);
    // The view is needed only for connectors, and the second value only for type 14.
    if (!definition || (connectors && !view) || !value || (kind == 14 && !secondValue) || !p1 || !p2 || !p3 ||
        !p4 || !p5 || !result)
        return E_FAIL;
    // Numbers that are not finite make no geometry.
    for (const double* xy : {p1, p2, p3, p4, p5})
        if (!std::isfinite(xy[0]) || !std::isfinite(xy[1])) return E_FAIL;
    if (!std::isfinite(*value) || (secondValue && !std::isfinite(*secondValue))) return E_FAIL;

    // Copies taken before the switch, so a change that the radius case makes in the p5 array does
    // not reach e.
    const KyrMathPoint2D a = Point(p1), b = Point(p2), c = Point(p3), d = Point(p4), e = Point(p5);
    const double v = *value;
    Slots slots;
    HRESULT computed = E_FAIL;
    switch (kind) {
    case 0:
    case 1:
    case 26:
        computed = GetDistanceEquivalentGeometry(definition, value, a, b, d, e, m1, m2, slots);
        break;
    case 11:
        // Same lines as above, but modes of -1 keep both of them short.
        computed = GetDistanceEquivalentGeometry(definition, value, a, b, d, e, -1, -1, slots);
        break;
    case 2:
        slots.slot[0] = Line(d, e);
        computed = S_OK;
        break;
    case 4:
        computed = GetAngleEquivalentGeometry(definition, v, a, b, c, d, e, m1, m2, slots);
        break;
    case 5:
        // Receives the p5 array itself instead of the copy, as it may write to it.
        computed = GetRadiusEquivalentGeometry(v, a, b, d, p5, slots);
        break;
    case 6:
        slots.slot[0] = Arc(d, v, 0.0, 0.0);
        computed = S_OK;
        break;
    case 7:
        computed = GetRadiusCylinderEquivalentGeometry(v, a, b, d, slots);
        break;
    case 8:
        computed = GetRadiusEdgeEquivalentGeometry(v, a, b, e, slots);
        break;
    case 9:
        computed = GetDiameterEquivalentGeometry(v, a, b, d, e, m1, m2, slots);
        break;
    case 10:
        computed = GetDiameterTangentEquivalentGeometry(v, a, b, d, slots);
        break;
    case 12: {
        KyrMathVector2D across;
        if (Unit(a - b, across)) {
            const double r = definition->halfDimMode ? v / 2.0 : v;
            // The line runs from p5 in the direction from p2 to p1. With p1 (10, 0), p2 (0, 0), p5
            // (0, 3) and a half dimension of 8, it ends at (4, 3).
            slots.slot[0] = Line(e, e + across * r);
            computed = S_OK;
        }
        break;
    }
    case 14:
        computed = GetChamferEquivalentGeometry(*definition, v, *secondValue, a, b, d, e, slots);
        break;
    case 23:
        computed = GetFilletRadiusEquivalentGeometry(v, a, b, slots);
        break;
    default:
        break;
    }
    // Done before a connector is created, so that bad numbers leave no trace in the view.
    if (SUCCEEDED(computed))
        for (const KyrBaseUnknown_var& geometry : slots.slot)
            if (!FiniteGeometry(geometry)) computed = E_FAIL;
    if (FAILED(computed)) return E_FAIL;

    KyrIUnknownList_var list = KyrAdopt(static_cast<KyrIUnknownList*>(new KyrIUnknownListImpl));
    if (!list) return E_FAIL;
    // Counts the entries added, not the slots, so an empty slot leaves no gap in the list.
    int position = 0;
    if (connectors) {
        KyrISpecObject_var feature(view);
        std::vector<KyrIDrwConnector_var> made;
        for (const KyrBaseUnknown_var& geometry : slots.slot) {
            IDMCurve2D_var curve(geometry.get());
            // Skips empty slots as well as objects that are not curves.
            if (!curve) continue;
            KyrIDrwConnector_var connector;
            KyrDbiDrwConnectorFact::CreateDrwConnector(feature.get(), curve.get(), connector);
            if (!KyrCheckPointer(connector, "Failed to create connector on furtive geometry !")) {
                // The connectors made before this one would stay in the view with nothing hanging on them.
                RemoveConnectors(made);
                return E_FAIL;
            }
            // Recorded so that a failure on a later slot can remove this connector again.
            made.push_back(connector);
            list->AddAt(connector.get(), position++);
        }
    } else {
        for (const KyrBaseUnknown_var& geometry : slots.slot)
            if (geometry) list->AddAt(geometry.get(), position++);
    }
    *result = list.get();
    (*result)->AddRef();
    // The reference added above belongs to the caller, who has to release it; the local handle
    // gives up its own on return.
    return S_OK;
}

// Creates a connector on the drawn item itself, in the view found through its presentation
// context. It returns null when an interface on that path is missing.
KyrIDrwConnector_var KyrDftFurtiveGeomFromDim::CreateConnectorOnFurtiveGeom(const KyrIDrawItem_var& drawItem) {
    if (!KyrCheckPointer(drawItem, "")) return nullptr;
    KyrIAnnPresentation_var presentation(drawItem.get());
    if (!KyrCheckPointer(presentation, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIAnn2DPresentationContext_var context;
    presentation->Get2DPresentationContext(context);
    if (!KyrCheckPointer(context, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIAnnViewSpec_var viewSpec(context.get());
    if (!KyrCheckPointer(viewSpec, KYR_CHECK_NULL_HANDLER)) return nullptr;
    IDMCurve2D_var curve(drawItem.get());
    if (!KyrCheckPointer(curve, KYR_CHECK_NULL_HANDLER)) return nullptr;

    int kind = 0;
    // One call yields both the object for the breaks and the kind of view, and both are needed to
    // decide on a conversion.
    KyrISpecObject_var breaks = viewSpec->GetViewKind(kind);
    KyrMathPoint2D start, end;
    // Only a line with two known ends is converted; other curves, and items in other kinds of
    // view, are connected as they are.
    if (breaks && (kind == 20 || kind == 21 || kind == 5) && IDMLine2D_var(curve.get()) &&
        SUCCEEDED(curve->GetEndPoints(start, end))) {
        // The item is drawn across the breaks: its ends as the broken view shows them (an end that does not
        // convert stays where it is).
        for (KyrMathPoint2D* point : {&start, &end}) {
            KyrMathPoint2D converted = *point;
            // Compared with S_OK exactly, so another success code also leaves the end in place.
            if (viewSpec->BreakPoint(*point, converted) == S_OK) *point = converted;
        }
        KyrBaseUnknown_var line = Line(start, end);
        // The curve handle now refers to the new line and keeps it alive after the local handle
        // goes.
        curve = IDMCurve2D_var(line.get());
        if (!KyrCheckPointer(curve, KYR_CHECK_NULL_HANDLER)) return nullptr;
    }
    KyrIDrwConnector_var connector;
    KyrDbiDrwConnectorFact::CreateDrwConnector(KyrISpecObject_var(viewSpec.get()).get(), curve.get(), connector);
    // Creation is not checked here, so the caller has to test the connector for null.
    return connector;
}
