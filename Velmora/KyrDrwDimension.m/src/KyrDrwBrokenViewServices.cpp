/*
 * Fits a dimension's description to a view drawn with breaks. Forward turns true coordinates into
 * shown ones and Reverse does the opposite; the two carry the whole calculation.
 * AdjustDimensionInBrokenView first lets ShiftDescriptionAcrossBreaks move the description points
 * to where the broken view shows them, then lets ComputeValueAcrossBreaks convert the moved
 * extension points back to measure the true geometry, so the order of the two cannot be swapped.
 * How far a point moves depends on the break modes that GetParentBreakModes derives from the
 * dimension's parents. The remaining public methods apply the same conversions to a single point,
 * a position or a curve.
 */
#include "KyrDrwBrokenViewServices.h"

#include <cmath>
#include <utility>

#include "IDMCurve2D.h"
#include "KyrAnnCurvesServices.h"
#include "KyrAnnDescription.h"
#include "KyrAnnServices.h"
#include "KyrAnnVersionServices.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DDirection.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathLine2D.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwBrokenViewServices");

// Parent break modes: how a parent of a dimension follows the breaks of its view.
enum ParentBreakMode : int { kNotFollowing = 0, kLinked = 1, kFollowing = 2, kMissing = 3 };

// Indices of the description points.
enum { D1 = 0, D2, D3, E1, E2, EC, P7 };

// One threshold serves both lengths in the view and components of unit vectors, as in ShiftLinear.
double Tolerance() {
    return KyrDibTolerances::GetTolerance(1);
}

// The unit vector of v; (0, 0) for a null vector.
KyrMathVector2D Unit(const KyrMathVector2D& v) {
    // The test is against exactly zero, so a tiny vector still yields a direction of length 1.
    // PlaceDiameterEnds therefore tests the length against the tolerance before it calls this.
    const double norm = v.Norm();
    return norm > 0.0 ? v / norm : KyrMathVector2D(0.0, 0.0);
}

// v turned by -90 degrees.
KyrMathVector2D TurnedBack(const KyrMathVector2D& v) {
    // (1, 0) becomes (0, -1).
    return KyrMathVector2D(v.GetY(), -v.GetX());
}

// The conversions of the view: the answer 0 alone means the point was converted.
bool Forward(KyrIAnnViewSpec* view, const KyrMathPoint2D& point, KyrMathPoint2D& converted) {
    // The result goes through a local, so converted stays untouched on failure and callers may
    // pass the same point as input and output, as ShiftAngle does with p[E1].
    KyrMathPoint2D out = point;
    if (view->BreakPoint(point, out) != S_OK) return false;
    converted = out;
    return true;
}
bool Reverse(KyrIAnnViewSpec* view, const KyrMathPoint2D& point, KyrMathPoint2D& converted) {
    // The local plays the same part as in Forward: ComputeValueAcrossBreaks passes e1 as both
    // arguments and keeps its old value when the conversion fails.
    KyrMathPoint2D out = point;
    if (view->UnbreakPoint(point, out) != S_OK) return false;
    converted = out;
    return true;
}

// The offset of the forward conversion of a point; zero when it does not convert.
KyrMathVector2D ForwardOffset(KyrIAnnViewSpec* view, const KyrMathPoint2D& point) {
    // A zero result is ambiguous: the point may have failed to convert or may simply not move.
    // Callers that must tell the two apart use Forward directly.
    KyrMathPoint2D converted;
    return Forward(view, point, converted) ? converted - point : KyrMathVector2D(0.0, 0.0);
}

// The offset of the first of the points whose forward conversion succeeds; zero when none does.
KyrMathVector2D FirstForwardOffset(KyrIAnnViewSpec* view, std::initializer_list<KyrMathPoint2D> points) {
    // The order of the list is an order of preference. A point that converts without moving also
    // ends the search, and its zero offset is the answer.
    for (const KyrMathPoint2D& point : points) {
        KyrMathPoint2D converted;
        if (Forward(view, point, converted)) return converted - point;
    }
    return KyrMathVector2D(0.0, 0.0);
}

// Parents 1 to 3 of the dimension, from the constraint-geometry handler of what holds its references; a
// parent that is missing stays null.
struct Parents {
    KyrBaseUnknown_var element[3];
};
// Each missing link in the chain returns the structure with three null elements, so callers test
// the elements and need no status.
Parents GetParents(KyrIDrwDimDimension* dimension) {
    Parents parents;
    KyrBaseUnknown* holder = nullptr;
    if (FAILED(dimension->GetConstraintOrParameter(holder)) || !holder) return parents;
    KyrBaseUnknown_var held = KyrAdopt(holder);
    KyrIAnnDimConstraintGeomHandler_var handler(held.get());
    if (!handler) return parents;
    // The handler counts its elements from 1, the result from 0.
    for (int index = 1; index <= 3; ++index)
        parents.element[index - 1] = KyrAdopt(handler->GetConstrainedElement(index));
    return parents;
}

// How each parent follows the breaks, in modes preset to kMissing by the caller.
HRESULT GetParentBreakModes(KyrIDrwDimDimension* dimension, int creationType, int modes[3]) {
    // On both failures the modes are left as the caller preset them, that is kMissing for all
    // three. The callers here ignore the status and rely on that preset.
    if (!dimension) return E_INVALIDARG;
    // For these four creation types the answer is the same for all three parents and the parents
    // are not looked at.
    if (creationType == 0 || creationType == 6) {
        modes[0] = modes[1] = modes[2] = kFollowing;
        return S_OK;
    }
    if (creationType == 5 || creationType == 7) {
        modes[0] = modes[1] = modes[2] = kNotFollowing;
        return S_OK;
    }
    if (!KyrIDrwDimDimensionMdl_var(dimension)) return E_FAIL;
    const Parents parents = GetParents(dimension);
    // The order of the tests decides: a parent that passes the first is not asked whether it is a
    // link, and kind is read only once IsTechnoLinkCntr has answered yes. A link of kind 2 does
    // not follow; any other kind counts as linked.
    for (int i = 0; i < 3; ++i) {
        KyrBaseUnknown* parent = parents.element[i].get();
        int kind = 0;
        if (!parent)
            modes[i] = kMissing;
        else if (KyrAnnServices::IsIDMxxx2DElt(parent))
            modes[i] = kNotFollowing;
        else if (KyrAnnServices::IsTechnoLinkCntr(parent, nullptr, &kind))
            modes[i] = kind == 2 ? kNotFollowing : kLinked;
        else
            modes[i] = kFollowing;
    }
    // A direction follows the breaks with the parents it goes with (a mode changed for an earlier parent counts).
    for (int i = 0; i < 3; ++i) {
        // With a following first parent, a direction as second and no third, the modes start as 2,
        // 2, 3 or 2, 0, 3 and end as 2, 2, 3. A direction next to a linked parent becomes
        // following, not linked. With no such neighbour it keeps its own mode.
        if (!parents.element[i] || !KyrI2DDirection_var(parents.element[i].get())) continue;
        for (int j = 0; j < 3; ++j)
            if (j != i && (modes[j] == kLinked || modes[j] == kFollowing)) {
                modes[i] = kFollowing;
                break;
            }
    }
    return S_OK;
}

// The line through the two ends of the first curve a linked connector keeps ("_LinkStack"); none when the
// parent is no linked connector or its curve gives no ends. Sets linked for a drafting connector of a kind
// other than 1.
bool LinkedLine(KyrBaseUnknown* parent, bool& linked, KyrMathPoint2D& start, KyrMathPoint2D& end) {
    // Reset first so that every early return leaves a defined answer. After the kind test linked
    // stays true even if no line is found: the caller needs it for the correction and the line
    // only for placing an end.
    linked = false;
    KyrIDrwConnector_var connector(parent);
    int kind = 0;
    if (!connector || FAILED(connector->GetType(kind)) || kind == 1) return false;
    linked = true;
    KyrISpecObject_var feature(parent);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return false;
    KyrISpecAttribute_var stack = KyrAdopt(feature->GetAttribute("_LinkStack"));
    // The list counts from 1, so at least one entry must exist before entry 1 is asked for.
    if (!stack || stack->GetListSize() < 1) return false;
    KyrBaseUnknown_var first = KyrAdopt(stack->GetSpecObject(1));
    IDMCurve2D_var curve(first.get());
    // The two ends may be used only when this returns true.
    return curve && SUCCEEDED(curve->GetEndPoints(start, end));
}

// The point where the line through the two points meets the line through the origin along the direction;
// false when they are parallel.
bool Meet(const KyrMathPoint2D& start, const KyrMathPoint2D& end, const KyrMathPoint2D& origin,
          const KyrMathVector2D& direction, KyrMathPoint2D& point) {
    return KyrMathLine2D(start, end - start).Intersect(KyrMathLine2D(origin, direction), point) == 1;
}

// What the linked parents add to the value of a dimension across a break.
double GetLinkedValueCorrection(KyrIAnnViewSpec* view, KyrIDrwDimDimension* dimension, const KyrMathPoint2D& e1,
                                const KyrMathPoint2D& e2, const KyrMathVector2D& u) {
    // The result is the true length along u minus the shown one, built from the offset of each
    // linked end. If a stays at 10 while b goes from 50 back to 80, the second term subtracts 50 -
    // 80 and the correction is 30, so a shown 40 becomes 70.
    if (!view || !dimension) return 0.0;
    const Parents parents = GetParents(dimension);
    bool linked[2] = {false, false}, hasLine[2] = {false, false};
    KyrMathPoint2D start[2], end[2];
    for (int i = 0; i < 2; ++i)
        if (parents.element[i]) hasLine[i] = LinkedLine(parents.element[i].get(), linked[i], start[i], end[i]);
    // Without a second parent both ends belong to the first, so the second end is linked when the
    // first is.
    if (!parents.element[1]) linked[1] = linked[0];
    if (!linked[0] && !linked[1]) return 0.0;

    KyrMathPoint2D a = e1, b = e2;
    if (view->ArePointsSeparatedByBreak(e1, e2)) {
        if (!KyrDrwBrokenViewServices::IsViewBroken(KyrIAnnViewSpec_var(view))) return 0.0;
        // Across is perpendicular to the break direction. When a linked curve itself spans a
        // break, its end is replaced by the point of its line that faces the opposite end along
        // this direction. The first curve has priority and at most one end is replaced.
        const KyrMathVector2D across = TurnedBack(view->GetBreakDirection());
        if (hasLine[0] && view->ArePointsSeparatedByBreak(start[0], end[0]))
            Meet(start[0], end[0], e2, across, a);
        else if (hasLine[1] && view->ArePointsSeparatedByBreak(start[1], end[1]))
            Meet(start[1], end[1], e1, across, b);
        // A replacement may slide an end sideways but must not change the length measured along u.
        // With u = (1, 0), e1 = (0, 0) and e2 = (40, 0), moving a to (0, 5) still measures 40 and
        // is kept; moving it to (3, 5) measures 37, so both ends go back to the extension points.
        if (std::fabs((e2 - e1).Dot(u) - (b - a).Dot(u)) > Tolerance()) {
            a = e1;
            b = e2;
        }
    }
    double correction = 0.0;
    KyrMathPoint2D converted;
    // An end that does not convert contributes nothing, the same as an end that is not linked.
    if (linked[0] && Reverse(view, a, converted)) correction += (a - converted).Dot(u);
    if (linked[1] && Reverse(view, b, converted)) correction -= (b - converted).Dot(u);
    return correction;
}

// The intersections of the line through q along the unit direction d with the circle of centre o and radius
// r, as parameters along d: 1 with no root when the line passes farther than the tolerance, else 0 with one
// root (a tangent) or two.
int IntersectLineCircle(const KyrMathVector2D& d, const KyrMathPoint2D& q, const KyrMathPoint2D& o, double r,
                        int& count, double roots[2]) {
    // Since d is a unit vector, the cross product is the distance from the centre to the line, and
    // e tells how far outside (positive) or inside (negative) the circle the line runs. The foot
    // of the perpendicular from the centre lies at parameter -along.
    const KyrMathVector2D w = q - o;
    const double e = std::fabs(d.Cross(w)) - r;
    const double along = d.Dot(w);
    if (e > Tolerance()) {
        count = 0;
        return 1;
    }
    // Within the tolerance of touching, the foot itself is the single root; roots[1] is not
    // written.
    if (e >= -Tolerance()) {
        count = 1;
        roots[0] = -along;
        return 0;
    }
    count = 2;
    // This is r squared minus the squared distance, factored so that no two large squares are
    // subtracted. For r = 5 and a distance of 3, e is -2 and the product is 8 * 2 = 16, giving a
    // half chord of 4.
    const double product = (2.0 * r + e) * (-e);
    double s = product > 0.0 ? std::sqrt(product) : 0.0;
    // The half chord takes the sign of -along, so the first root is the one larger in magnitude
    // and is found by an addition without cancellation.
    if (along >= 0.0) s = -s;
    roots[0] = s - along;
    // If even the larger root is almost zero, dividing by it below would be meaningless, so the
    // second comes from the sum of the roots, which is -2 * along.
    if (std::fabs(roots[0]) < Tolerance()) {
        roots[0] = 0.0;
        roots[1] = -2.0 * along;
    } else {
        // The product of the roots is |w|² - r². In the example above, with q at the foot,
        // roots[0] is -4 and the other is (9 - 25) / -4 = 4.
        roots[1] = (w.SquareNorm() - r * r) / roots[0];
    }
    return 0;
}

// Puts the two ends of a diameter back on their circles, on the line from the position through the middle of
// the two centres, on either side of that middle. E_FAIL, ends untouched, when a circle is missed or the
// position lies at the middle (no direction to place them along).
HRESULT PlaceDiameterEnds(KyrMathPoint2D& nearEnd, KyrMathPoint2D& farEnd, const KyrMathPoint2D& nearCentre,
                          const KyrMathPoint2D& farCentre, const KyrMathPoint2D& position) {
    const KyrMathPoint2D middle(0.5 * (nearCentre.GetX() + farCentre.GetX()),
                                0.5 * (nearCentre.GetY() + farCentre.GetY()));
    if ((middle - position).Norm() < Tolerance()) return E_FAIL;
    const KyrMathVector2D d = Unit(middle - position);
    int count = 0;
    double roots[2] = {0.0, 0.0};
    // The radius of each circle is the present distance from its end to its centre, so both must
    // be measured before either end is overwritten.
    IntersectLineCircle(d, middle, nearCentre, (nearEnd - nearCentre).Norm(), count, roots);
    // A mere touch is refused like a miss, because an end has to be chosen on either side of the
    // middle.
    if (count < 2) return E_FAIL;
    // The near end takes the root closest to where it is now, so it does not jump to the opposite
    // side of its circle.
    const double t = (middle + d * roots[0]).DistanceTo(nearEnd) <= (middle + d * roots[1]).DistanceTo(nearEnd)
                         ? roots[0]
                         : roots[1];
    IntersectLineCircle(d, middle, farCentre, (farEnd - farCentre).Norm(), count, roots);
    if (count < 2) return E_FAIL;
    // Takes the root whose sign is opposite to t. With t = -5 and roots 5 and -5 it gives 5; with
    // t = 5 it gives -5.
    const double f = (roots[0] > 0.0) != (t < 0.0) ? roots[1] : roots[0];
    nearEnd = middle + d * t;
    farEnd = middle + d * f;
    return S_OK;
}

// The parts of the dimension the shift reads.
struct Dimension {
    KyrIAnnViewSpec* view;
    KyrIDrwDimDimension* dimension;
    KyrIDrwDimDimensionMdl* model;
};

void ShiftAngle(const Dimension& dim, const int modes[3], const KyrMathPoint2D& position, KyrMathPoint2D p[7]) {
    if (modes[0] != kFollowing && modes[1] != kFollowing) return;
    // The two side directions are taken before anything moves; the angle itself is kept and only
    // its apex and arc are placed anew.
    const KyrMathVector2D a = Unit(p[D1] - p[D3]), b = Unit(p[D2] - p[D3]);
    int first = modes[0], second = modes[1], sector = -1;
    dim.dimension->GetAngleSector(sector);
    // In these sectors the parents go with the extension points the other way round, so their
    // modes are swapped before they are applied to E1 and E2.
    if (sector == 1 || sector == 3 || sector == 4 || sector == 6) std::swap(first, second);
    // A missing parent borrows the decision of the other one, so both sides move when only one
    // parent is known and follows.
    if (first == kFollowing || (first == kMissing && second == kFollowing)) Forward(dim.view, p[E1], p[E1]);
    if (second == kFollowing || (second == kMissing && first == kFollowing)) Forward(dim.view, p[E2], p[E2]);
    KyrMathPoint2D centre;
    // The new apex is where the two sides, drawn through the moved extension points, meet.
    // Parallel sides have no apex, and the points of the arc then keep their places.
    if (KyrMathLine2D(p[E1], a).Intersect(KyrMathLine2D(p[E2], b), centre) != 1) return;
    p[D3] = centre;
    // Starting from position keeps a usable point when the conversion fails. The arc passes
    // through it: for an apex at (10, 0), a radius of 20 and a = (1, 0), D1 lands at (30, 0).
    KyrMathPoint2D seen = position;
    Forward(dim.view, position, seen);
    const double r = centre.DistanceTo(seen);
    if (r < Tolerance()) return;
    p[D1] = centre + a * r;
    p[D2] = centre + b * r;
}

void ShiftRadius(const Dimension& dim, int type, const int modes[3], const KyrMathPoint2D& position,
                 KyrMathPoint2D p[7]) {
    bool moved = false;
    if (modes[0] == kFollowing) {
        // One offset for all six points moves the figure rigidly, so the radius and directions do
        // not change.
        const KyrMathVector2D delta = FirstForwardOffset(dim.view, {p[E2], p[D2], p[P7]});
        if (delta.Norm() > Tolerance()) {
            for (int k : {E1, D1, EC, E2, D2, P7}) p[k] += delta;
            moved = true;
        }
    }
    KyrAnn2DType kind = KyrAnn2DType(0);
    KyrDrwDimServices::GetRadiusDimType(KyrIDrwDimDimension_var(dim.dimension), kind);
    if (kind == 4 || kind == 5 || type == 23) return;
    KyrMathPoint2D unbroken;
    // Reverse is asked only whether the position converts; its result is not used. The second
    // condition excludes a position on P7, which gives no direction.
    if (!(Reverse(dim.view, position, unbroken) || moved) || p[P7].DistanceTo(position) <= Tolerance()) return;
    const KyrMathVector2D along = Unit(p[P7] - position);
    const double length = p[P7].DistanceTo(p[E2]);
    // D2 is laid on the line from the position through P7, at the distance of E2 from P7, on the
    // side where it already was. For P7 = (0, 0), a position at (-10, 0), a distance of 5 and D2 =
    // (4, 3), the projection is 4 and D2 becomes (5, 0).
    p[D2] = p[P7] + along * ((p[D2] - p[P7]).Dot(along) >= 0.0 ? length : -length);
}

void ShiftDiameter(const Dimension& dim, const int modes[3], const KyrMathPoint2D& position, KyrMathPoint2D p[7]) {
    int exceeded = 0;
    if (modes[0] == kFollowing) {
        // The two ends of a diameter may lie on different sides of a break, so each end moves with
        // its own centre point by its own offset.
        const KyrMathVector2D delta1 = FirstForwardOffset(dim.view, {p[E1], p[D1], p[EC]});
        const KyrMathVector2D delta2 = FirstForwardOffset(dim.view, {p[E2], p[D2], p[P7]});
        if (delta1.Norm() > Tolerance()) {
            for (int k : {E1, D1, EC}) p[k] += delta1;
            ++exceeded;
        }
        if (delta2.Norm() > Tolerance()) {
            for (int k : {E2, D2, P7}) p[k] += delta2;
            ++exceeded;
        }
    }
    KyrMathPoint2D unbroken;
    // When both ends moved, the position need not convert; otherwise a position that does not
    // convert ends the work with the points as shifted so far.
    if (exceeded < 2 && !Reverse(dim.view, position, unbroken)) return;
    // On a tie D2 counts as the near end. Each end must go with its own centre, D2 with P7 and D1
    // with EC, whichever comes first in the call.
    const bool nearIsSecond = position.DistanceTo(p[D2]) <= position.DistanceTo(p[D1]);
    KyrMathPoint2D& nearEnd = nearIsSecond ? p[D2] : p[D1];
    if (position.DistanceTo(nearEnd) <= Tolerance()) return;
    if (nearIsSecond)
        PlaceDiameterEnds(p[D2], p[D1], p[P7], p[EC], position);
    else
        PlaceDiameterEnds(p[D1], p[D2], p[EC], p[P7], position);
}

void ShiftCurvilinear(const Dimension& dim, const int modes[3], KyrMathPoint2D p[7]) {
    if (modes[0] != kFollowing) return;
    // The offset of E1 alone moves these five points together, so the shape between them is
    // preserved.
    const KyrMathVector2D delta = ForwardOffset(dim.view, p[E1]);
    for (int k : {E1, D1, E2, D2, D3}) p[k] += delta;
}

// How a linear end follows: 0 not (its parent does not follow or is missing), 2 through its link, 1 with the
// offset of its extension point.
int LinearFollowing(int mode) {
    return mode == kLinked ? 2 : mode == kFollowing ? 1 : 0;
}

void ShiftLinear(const Dimension& dim, int type, const int modes[3], const KyrMathPoint2D& position, KyrMathVector2D u,
                 KyrMathVector2D a, KyrMathVector2D b, KyrMathPoint2D p[7], KyrAnnDescription& description) {
    const int k1 = LinearFollowing(modes[0]);
    // A dimension with a single parent has both ends on it, so a missing second mode is read as
    // the first.
    const int k2 = LinearFollowing(modes[1] == kMissing ? modes[0] : modes[1]);
    if (k1 == 1) {
        // The extension point moves by the full offset, the dimension line's end only by its part
        // along u. An offset of (30, 4) with u = (1, 0) moves E1 by (30, 4) and D1 by (30, 0), so
        // the line keeps its direction.
        const KyrMathVector2D delta = ForwardOffset(dim.view, p[E1]);
        p[E1] += delta;
        p[D1] += u * delta.Dot(u);
    }
    if (k2 == 1) {
        const KyrMathVector2D delta = ForwardOffset(dim.view, p[E2]);
        p[E2] += delta;
        p[D2] += u * delta.Dot(u);
    }
    if (k1 == 1 || k2 == 1) {
        const double tolerance = Tolerance();
        // An extension line of no length has no direction of its own; the perpendicular to the
        // dimension line stands in for it.
        if (std::fabs(a.GetX()) < tolerance && std::fabs(a.GetY()) < tolerance) a = TurnedBack(u);
        if (std::fabs(b.GetX()) < tolerance && std::fabs(b.GetY()) < tolerance) b = TurnedBack(u);
        // Next, both ends slide along their extension lines by the shift of the position. Zero
        // shifts remain when the position does not convert.
        double s1 = 0.0, s2 = 0.0;
        KyrMathPoint2D seen;
        if (Forward(dim.view, position, seen)) {
            s1 = a.Dot(seen - position);
            s2 = b.Dot(seen - position);
        }
        // Different shifts would tilt the dimension line, so the larger one rules and the other is
        // derived from it. For a = (0, 1), b = (0, -1) and a shift of (0, 5), the values are 5 and
        // -5; s1 is recomputed as -5 * -1 = 5 and both ends move by (0, 5).
        if (std::fabs(s2 - s1) > tolerance) {
            if (std::fabs(s1) <= std::fabs(s2))
                s1 = s2 * a.Dot(b);
            else
                s2 = s1 * a.Dot(b);
        }
        p[D1] += a * s1;
        p[D2] += b * s2;
    }
    if (type == 3 || type == 22 || type == 23) return;
    double value = 0.0, second = 0.0;
    description.GetValue(value, second);
    // With an end that does not follow, the length comes from the shifted line; with both ends
    // following and at least one linked, the correction is added. With two plainly following ends
    // the value is written back unchanged.
    if (k1 == 0 || k2 == 0)
        value = p[D1].DistanceTo(p[D2]);
    else if (k1 == 2 || k2 == 2)
        value += GetLinkedValueCorrection(dim.view, dim.dimension, p[E1], p[E2], u);
    description.SetValue(value, second);
}

HRESULT ShiftDescriptionAcrossBreaks(KyrIAnnViewSpec* view, KyrIDrwDimDimension* dimension, int creationType, int type,
                                     KyrAnnDescription& description) {
    KyrIDrwDimDimensionMdl_var model(dimension);
    if (!model || !dimension || !view) return E_FAIL;
    const Dimension dim{view, dimension, model.get()};
    KyrMathPoint2D p[7];
    description.GetPoints(p);
    // These directions are taken from the unshifted points and handed to ShiftLinear, which needs
    // them as they were before the move.
    const KyrMathVector2D u = Unit(p[D2] - p[D1]);
    KyrMathVector2D a = Unit(p[D1] - p[E1]), b = Unit(p[D2] - p[E2]);
    if (type == 14 && p[E1].DistanceTo(p[E2]) < Tolerance()) a = b = TurnedBack(u);

    // Must be preset, since GetParentBreakModes can fail without writing any mode.
    int modes[3] = {kMissing, kMissing, kMissing};
    GetParentBreakModes(dimension, creationType, modes);
    int measuringMode = 0, representationMode = 0;
    // After a failure zero keeps types 3 and 22 out of the curvilinear branch, so they are handled
    // as linear.
    if (FAILED(model->GetMeasuringRepresentationModes(measuringMode, representationMode)))
        measuringMode = representationMode = 0;
    double x = 0.0, y = 0.0;
    if (KyrIDrwAnnotation_var annotation{dimension}) annotation->GetPosition(x, y);
    const KyrMathPoint2D position(x, y);

    if (type == 4)
        ShiftAngle(dim, modes, position, p);
    else if (type == 5 || type == 23)
        ShiftRadius(dim, type, modes, position, p);
    else if (type == 9)
        ShiftDiameter(dim, modes, position, p);
    else if ((type == 3 || type == 22) && (representationMode == 6 || representationMode == 7))
        ShiftCurvilinear(dim, modes, p);
    else
        ShiftLinear(dim, type, modes, position, u, a, b, p, description);
    // The helpers change the local array; nothing reaches the description's points before this
    // call.
    description.SetPoints(p);
    return S_OK;
}

HRESULT ComputeValueAcrossBreaks(KyrIAnnViewSpec* view, KyrIDrwDimDimension* dimension, int type,
                                 KyrAnnDescription& description) {
    if (!view || !dimension) return E_FAIL;
    if (type == 5 && description.GetConfiguration().IsEffective(64200)) return S_OK;
    if (type == 3 || type == 4 || type == 14 || type == 22 || type == 23) return S_OK;
    // GetPoint counts from 1 while the indices above start at 0, hence the + 1. These are the
    // points as the shift has left them.
    KyrMathPoint2D e1 = description.GetPoint(E1 + 1), e2 = description.GetPoint(E2 + 1);
    const KyrMathVector2D u = Unit(description.GetPoint(D2 + 1) - description.GetPoint(D1 + 1));
    if (!view->ArePointsSeparatedByBreak(e1, e2)) return S_OK;

    const Parents parents = GetParents(dimension);
    bool convertFirst = false, convertSecond = false;
    int breakGap = 0;
    KyrIDrwDimDimensionMdl_var model(dimension);
    if (type == 0 && model && SUCCEEDED(model->GetAddBreakGap(breakGap)) && breakGap) {
        // Counting the gap converts both ends, and that requires a second parent.
        if (!KyrCheckPointer(parents.element[1].get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        convertFirst = convertSecond = true;
    } else {
        // Without the gap option an end is converted when its parent is a draw item. A missing
        // second parent leaves the second end to the first, so it is converted along with it.
        const bool firstItem = parents.element[0] && KyrIDrawItem_var(parents.element[0].get());
        const bool secondItem = parents.element[1] && KyrIDrawItem_var(parents.element[1].get());
        if (!firstItem && !secondItem) return S_OK;
        convertFirst = firstItem;
        convertSecond = secondItem || !parents.element[1];
    }
    // A failed conversion leaves the end where it is shown. With ends shown at 10 and 50 that
    // convert to 10 and 80, a linear value becomes 70.
    if (convertFirst) Reverse(view, e1, e1);
    if (convertSecond) Reverse(view, e2, e2);
    double value = 0.0, second = 0.0;
    description.GetValue(value, second);
    // A diameter whose ends were re-placed on their circles lies on a new line: its true value is the distance
    // between its ends in the true geometry, not that distance projected on the new line.
    description.SetValue(type == 9 ? (e2 - e1).Norm() : (e2 - e1).Dot(u), second);
    return S_OK;
}
}  // namespace

unsigned char KyrDrwBrokenViewServices::IsViewBroken(const KyrIAnnViewSpec_var& view) {
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    // Both conditions are needed: a definition object and one of the three kinds. The kind alone
    // is not enough.
    int kind = 0;
    KyrISpecObject_var definition = view->GetViewKind(kind);
    return definition && (kind == 5 || kind == 20 || kind == 21) ? 1 : 0;
}

HRESULT KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(KyrBaseUnknown* view, KyrIDrwDimDimension* dimension,
                                                              KyrAnnDescription& description) {
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    if (!view) return E_FAIL;
    KyrIAnnViewSpec_var spec(view);
    // A view without breaks is a success with nothing to do, unlike a null view, which fails
    // above.
    if (!spec || !IsViewBroken(spec)) return S_OK;
    KyrIDrwDimDimensionMdl_var model(dimension);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const int creationType = model->GetCreationType();
    if (creationType == 7 || creationType == 10) return S_OK;
    const int type = dimension->GetDimType();
    // The results of the two steps are not passed on: S_OK means the steps were run, not that
    // points or value changed.
    ShiftDescriptionAcrossBreaks(spec.get(), dimension, creationType, type, description);
    ComputeValueAcrossBreaks(spec.get(), dimension, type, description);
    return S_OK;
}

HRESULT KyrDrwBrokenViewServices::ConvertPointInBrokenView(KyrBaseUnknown* view, KyrIDrwDimDimension* dimension,
                                                           double* point, unsigned char toUnbroken) {
    KyrIAnnViewSpec_var spec(view);
    if (!IsViewBroken(spec)) return S_OK;
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(dimension);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int modes[3] = {kMissing, kMissing, kMissing};
    GetParentBreakModes(dimension, model->GetCreationType(), modes);
    // Only the modes of parents 1 and 2 count, and a linked parent does not qualify. S_OK with
    // unchanged coordinates is a normal answer.
    if (!point || (modes[0] != kFollowing && modes[1] != kFollowing)) return S_OK;
    const int type = dimension->GetDimType();
    const bool radial = type == 5 || type == 9 || type == 23;
    // Radial types are converted only towards the broken view, the others only towards the
    // unbroken one. The flag is compared as a number, so it must be exactly 0 or 1.
    if (toUnbroken == radial) return S_OK;
    // Only the answer 0 is a conversion: a point inside a break answers S_FALSE with its projection.
    const KyrMathPoint2D given(point[0], point[1]);
    KyrMathPoint2D converted;
    if (toUnbroken ? Reverse(spec.get(), given, converted) : Forward(spec.get(), given, converted)) {
        point[0] = converted.GetX();
        point[1] = converted.GetY();
    }
    return S_OK;
}

HRESULT KyrDrwBrokenViewServices::AdjustDimPosInBrokenView(KyrBaseUnknown* view, KyrIDrwDimDimension* dimension,
                                                           double* position) {
    if (!KyrCheckPointer(position, "")) return E_INVALIDARG;
    const double kept[2] = {position[0], position[1]};
    // The conversion overwrites its argument, so it works on a copy and the caller's position
    // survives a failure.
    double converted[2] = {position[0], position[1]};
    if (!KyrCheckBool(ConvertPointInBrokenView(view, dimension, converted, 1) == S_OK, "")) return E_UNEXPECTED;
    // Moves the position by the opposite of its conversion offset: 50 that converts to 80 becomes
    // 100 - 80 = 20. If nothing was converted, both copies are equal and the position stays.
    position[0] = 2.0 * kept[0] - converted[0];
    position[1] = 2.0 * kept[1] - converted[1];
    return S_OK;
}

HRESULT KyrDrwBrokenViewServices::TranslateCurveInBrokenView(KyrBaseUnknown* view, IDMCurve2D* curve) {
    KyrIAnnViewSpec_var spec(view);
    if (!spec || !curve) return E_FAIL;
    if (!IsViewBroken(spec)) return S_OK;
    double start = 0.0, end = 0.0;
    KyrMathPoint2D point;
    // The start point stands for the whole curve. A curve that cannot give it is left alone and
    // still counts as success.
    if (FAILED(curve->GetParamExtremities(start, end)) || FAILED(curve->EvalPoint(start, point))) return S_OK;
    KyrMathPoint2D shown;
    // The curve is translated as one piece by the offset of its start, so it is not stretched even
    // if it spans a break. The strict test keeps out S_FALSE, which would pass a mere success
    // check.
    if (spec->BreakPoint(point, shown) == S_OK) KyrAnnCurvesServices::PCurveTranslate(curve, shown - point);
    return S_OK;
}
