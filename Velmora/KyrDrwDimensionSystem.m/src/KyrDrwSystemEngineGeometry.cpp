/*
 * Derives the plane geometry of a single dimension member: its extent, normals, extension lines,
 * value box length and view scale. The methods that need the member's points take them in one call
 * to Read and then compute on that copy, so one result never mixes two states of the member.
 * Members of type 4 are angular and take a branch of their own, with d3 as the centre of the arc;
 * the others are handled as straight dimension lines. A null member is answered with E_FAIL or
 * with a neutral value such as 0, 0.0 or 1.0.
 */
#include <cmath>

#include "KyrDibTolerances.h"
#include "KyrDrwSystemEngine.h"
#include "KyrDrwSystemEngineServices.h"
#include "KyrDrwSystemMemberPoints.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrMathConstants.h"

namespace {
using KyrDrwSystemMemberPoints::Measure;
using KyrDrwSystemMemberPoints::Points;
using KyrDrwSystemMemberPoints::Read;
using KyrDrwSystemMemberPoints::SwappedSector;
using KyrDrwSystemMemberPoints::Type;

// The argument is taken by value, so the caller's vector keeps its length.
KyrMathVector2D Unit(KyrMathVector2D v) {
    v.Normalize();
    return v;
}

}  // namespace

// The key is a length for straight members and the measured value for angular ones, so keys
// compare only among members of the same sort. Ends (0,0) and (3,4) of a straight member give 5.
// On E_FAIL the outputs keep what the caller put in them.
HRESULT KyrDrwSystemEngine::ComputeMemberExtent(KyrIDrwDimDimension* member, KyrMathPoint2D& a, KyrMathPoint2D& b,
                                                double& key, unsigned char) {
    if (!member) return E_FAIL;
    const Points points = Read(member);
    if (!points.line) return E_FAIL;
    a = points.d1;
    b = points.d2;
    // The drawn ends of a member with a funnel are read through the drawn dimension, not available here: the
    // stored ends stand for them.
    key = Type(member) == 4 ? Measure(member) : a.DistanceTo(b);
    return S_OK;
}

// out1 and out4 are the ends, out2 and out5 the normals there, out3 and out6 the directions of the
// extension lines, out7 and out8 the middle and its normal. out9 gets the centre in the angular
// branch only, so a caller must not read it for a straight member.
HRESULT KyrDrwSystemEngine::ComputeMemberGeometry(KyrIDrwDimDimension* member, KyrMathPoint2D& out1,
                                                  KyrMathVector2D& out2, KyrMathVector2D& out3, KyrMathPoint2D& out4,
                                                  KyrMathVector2D& out5, KyrMathVector2D& out6, KyrMathPoint2D& out7,
                                                  KyrMathVector2D& out8, KyrMathPoint2D* out9) {
    if (!member) return E_FAIL;
    const Points p = Read(member);
    const double t = KyrDibTolerances::GetTolerance(1);
    out1 = p.d1;
    out4 = p.d2;
    if (Type(member) == 4) {
        const KyrMathPoint2D& c = p.d3;
        const double value = Measure(member);
        out2 = out3 = Unit(p.d1 - c);
        out5 = out6 = Unit(p.d2 - c);
        const KyrMathPoint2D mid((p.d1.GetX() + p.d2.GetX()) / 2.0, (p.d1.GetY() + p.d2.GetY()) / 2.0);
        out8 = Unit(mid - c);
        // The chord's middle lies on the side of the smaller sector, while an arc beyond a half
        // turn has its middle opposite. With the centre at the origin, ends at 0 and 90 degrees
        // and a value of 270 degrees, the bisector at 45 degrees is reversed to 225.
        if (value > KyrPI) out8 = KyrMathVector2D(-out8.GetX(), -out8.GetY());
        if (out9) *out9 = c;
        // At a half turn the chord's middle falls on the centre and gives no usable direction. The
        // first radius turned a quarter counterclockwise stands in: a radius of (5,0) puts the
        // middle at c + (0,5).
        if (std::fabs(value - KyrPI) <= t) {
            const KyrMathVector2D r = p.d1 - c;
            out7 = c + KyrMathVector2D(-r.GetY(), r.GetX());
        } else {
            out7 = c + out8 * p.d1.DistanceTo(c);
        }
        return S_OK;
    }
    out7 = KyrMathPoint2D((p.d1.GetX() + p.d2.GetX()) / 2.0, (p.d1.GetY() + p.d2.GetY()) / 2.0);
    const double dx = p.d2.GetX() - p.d1.GetX(), dy = p.d2.GetY() - p.d1.GetY();
    KyrMathVector2D n;
    // Coincident ends give the line no direction, so the vector between the two extension origins
    // is taken as the normal. This case must come first, since the next two tests would also
    // accept it.
    if (std::fabs(dx) < t && std::fabs(dy) < t) {
        n = Unit(p.e2 - p.e1);
    } else if (std::fabs(dy) < t) {
        // The sign makes the normal point from the measured side towards the dimension line: d1 at
        // height 10 and e1 at 0 give (0,1). Equal heights count as positive.
        n = KyrMathVector2D(0.0, p.d1.GetY() - p.e1.GetY() < 0 ? -1.0 : 1.0);
    } else if (std::fabs(dx) < t) {
        n = KyrMathVector2D(p.d1.GetX() - p.e1.GetX() < 0 ? -1.0 : 1.0, 0.0);
    } else {
        // The vector (s, -s*dx/dy) is perpendicular to (dx, dy), and dy is at least the tolerance
        // here, so the division holds. For dx 3, dy 4 and s 1 it is (1,-0.75), which normalises to
        // (0.8,-0.6).
        const double s = p.d1.GetX() - p.e1.GetX() < 0 ? -1.0 : 1.0;
        n = Unit(KyrMathVector2D(s, -s * dx / dy));
    }
    out2 = out5 = out8 = n;
    out3 = Unit(p.d1 - p.e1);
    out6 = Unit(p.d2 - p.e2);
    return S_OK;
}

// Ties go to the earlier argument: distances 2, 2 and 5 answer p1, and 4, 1 and 1 answer p2.
KyrMathPoint2D KyrDrwSystemEngine::NearestToReferenceLine(const KyrMathLine2D& line, const KyrMathPoint2D& p1,
                                                          const KyrMathPoint2D& p2, const KyrMathPoint2D& p3) {
    const double a = line.DistanceTo(p1), b = line.DistanceTo(p2), c = line.DistanceTo(p3);
    if (a <= b && a <= c) return p1;
    if (b <= a && b <= c) return p2;
    return p3;
}

HRESULT KyrDrwSystemEngine::GetExtensionLineGeometry(KyrIDrwDimDimension* member, int k, KyrBaseUnknown_var& element) {
    element = nullptr;
    if (!member || (k != 1 && k != 2)) return E_FAIL;
    // Members with a swapped sector hold their two elements the other way round: 3 - k turns 1
    // into 2 and 2 into 1.
    if (SwappedSector(member)) k = 3 - k;
    KyrIAnnDimConstraintGeomHandler_var handler(member);
    if (!handler) return E_FAIL;
    KyrBaseUnknown_var found = KyrAdopt(handler->GetConstrainedElement(k));
    if (!found) return E_FAIL;
    // S_FALSE means the element is no drawing connector, and then the element itself is handed
    // out. Success and failure of the copy both return here, a failure leaving the output null.
    if (const HRESULT copied = KyrDrwCopyConnector(found.get(), nullptr, element); copied != S_FALSE) return copied;
    element = found;
    return S_OK;
}

HRESULT KyrDrwSystemEngine::ComputeExtensionLines(KyrIDrwDimDimension* member, KyrMathLine2D& line1,
                                                  KyrMathLine2D& line2) {
    if (!member) return E_FAIL;
    const Points p = Read(member);
    if (!p.line || !p.extension) return E_FAIL;
    if (member->GetDimType() == 4) {
        const KyrMathPoint2D& c = p.d3;
        // An extension origin lying on the centre gives no direction, so the drawn end of that
        // side replaces it.
        line1 = KyrMathLine2D(c, (p.e1 == c ? p.d1 : p.e1) - c);
        line2 = KyrMathLine2D(c, (p.e2 == c ? p.d2 : p.e2) - c);
        return S_OK;
    }
    KyrMathVector2D first = p.d1 - p.e1;
    // An empty first extension line borrows the direction of the second; if both are empty, the
    // perpendicular to the dimension line serves. Ends (0,0) and (4,0) then give (0,4).
    if (p.d1 == p.e1)
        first = p.d2 == p.e2 ? KyrMathVector2D(p.d1.GetY() - p.d2.GetY(), p.d2.GetX() - p.d1.GetX()) : p.d2 - p.e2;
    line1 = KyrMathLine2D(p.e1, first);
    // The first direction has its substitute by now, so an empty second line can simply run
    // parallel to it.
    line2 = KyrMathLine2D(p.e2, p.d2 == p.e2 ? first : p.d2 - p.e2);
    return S_OK;
}

HRESULT KyrDrwSystemEngine::FarthestPair(const std::vector<KyrMathPoint2D>& points, KyrMathPoint2D& p,
                                         KyrMathPoint2D& q) {
    if (points.size() < 2) return E_FAIL;
    // Preset to the first two points: with no positive distance the callers still read a pair of the list.
    p = points[0];
    q = points[1];
    double best = 0.0;
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j) {
            const double d = points[i].DistanceTo(points[j]);
            // The strict comparison keeps the first of equally distant pairs, so the four corners
            // of a rectangle taken in turn answer the first diagonal.
            if (d > best) {
                best = d;
                p = points[i];
                q = points[j];
            }
        }
    return S_OK;
}

int KyrDrwSystemEngine::GetValuePositionCode(KyrIDrwDimDimension* member, double* shift) {
    if (!member) return 0;
    KyrIDrwDimValue_var value = member->GetValue();
    if (!value) return 0;
    const int r = value->GetReference(), o = value->GetOrientation();
    // The row is the reference and the column the orientation, so the code is (2 - r) * 3 + o:
    // reference 1 with orientation 2 gives 5. Code 0 also belongs to reference 2 with orientation
    // 0, so it does not by itself tell that the value was missing.
    static const int codes[3][3] = {{6, 7, 8}, {3, 4, 5}, {0, 1, 2}};
    if (r < 0 || r > 2 || o < 0 || o > 2) return 0;
    // The shift is written for orientation 2 only, so the caller has to preset it.
    if (o == 2 && shift) {
        KyrIDrwAnnotation_var annotation(member);
        if (annotation) *shift = annotation->GetOrientation();
    }
    return codes[r][o];
}

// The length is the extent of the value's box projected on the dimension line: a 6 by 2 box lying
// along the line gives 6, and turned upright it gives 2.
double KyrDrwSystemEngine::GetValueLength(KyrIDrwDimDimension* member) {
    if (!member) return 0.0;
    KyrIDrwAnnotationComponent_var component(member);
    const Points p = Read(member);
    if (!component || !p.line) return 0.0;
    KyrMathPoint2D corners[4];
    component->GetBox(corners[0], corners[1], corners[2], corners[3]);
    KyrMathLine2D line(p.d1, p.d2 - p.d1);
    if (member->GetDimType() == 4) {
        KyrMathPoint2D a, b;
        FarthestPair({corners[0], corners[1], corners[2], corners[3]}, a, b);
        const KyrMathPoint2D centre((a.GetX() + b.GetX()) / 2.0, (a.GetY() + b.GetY()) / 2.0);
        // An arc has no single direction, so the box is measured along the tangent at its own
        // centre, the perpendicular to the ray towards d3.
        const KyrMathVector2D towards = p.d3 - centre;
        line = KyrMathLine2D(centre, KyrMathVector2D(-towards.GetY(), towards.GetX()));
    }
    if (line.GetDirection().Norm() <= 0.0) return 0.0;
    std::vector<KyrMathPoint2D> projected;
    for (const KyrMathPoint2D& corner : corners) projected.push_back(line.Project(corner));
    KyrMathPoint2D a, b;
    FarthestPair(projected, a, b);
    return a.DistanceTo(b);
}

double KyrDrwSystemEngine::GetViewScale(KyrIDrwDimDimension* member) {
    double scale = 1.0, second = 1.0;
    if (!member) return scale;
    KyrIAnnEltInContext_var inContext(member);
    KyrIAnn2DPresentationContext_var context;
    if (!inContext || FAILED(inContext->GetPresentationContext(context)) || !context) return 1.0;
    // A constant is returned here because the failed call may already have changed scale.
    if (FAILED(context->GetScale(scale, second))) return 1.0;
    return scale;
}
