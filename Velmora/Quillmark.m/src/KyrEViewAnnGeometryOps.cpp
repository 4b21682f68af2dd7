/*
 * Finds, among the crossings of two lists of 2D curves, the one to prefer near a reference point.
 * Each usable pair goes first through a shortcut for parallel lines and, if that gives no answer,
 * through the geometric operators of the view. The resulting hits compete on exactness first and
 * on distance to the reference second.
 */
#include "KyrEViewAnnGeometryOps.h"

#include <cmath>
#include <optional>

#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "KyrDibTolerances.h"
#include "KyrExtensionClass.h"
#include "KyrI2DGeometricOperators.h"
#include "KyrEViewEditScope.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrEViewAnnGeometryOps");

KyrImplementExtension(KyrEViewAnnGeometryOps, CacheExtension, KyrBaseUnknown, "View", "ViewTlv", "DrwDetail");

namespace {
struct Hit {
    KyrMathPoint2D point;
    bool exact;
};

// Two lines that are parallel: their one shared end point (exact), or nothing. Not parallel (or not lines): no
// answer, the general case decides.
std::optional<std::optional<Hit>> ParallelLines(IDMCurve2D* first, IDMCurve2D* second) {
    IDMLine2D_var line1(static_cast<KyrBaseUnknown*>(first)), line2(static_cast<KyrBaseUnknown*>(second));
    if (!line1 || !line2) return std::nullopt;
    KyrMathDirection2D read1, read2;
    if (FAILED(line1->GetDirection(read1)) || FAILED(line2->GetDirection(read2))) return std::nullopt;
    // Normalised first: the cross product of long or short directions alike measures their angle only.
    KyrMathVector2D d1(read1.GetX(), read1.GetY()), d2(read2.GetX(), read2.GetY());
    if (!d1.Normalize() || !d2.Normalize()) return std::nullopt;
    // For unit vectors the cross product is the sine of the angle between them; the absolute value
    // lets opposite directions count as parallel.
    if (std::fabs(d1.Cross(d2)) > KyrDibTolerances::GetTolerance(3)) return std::nullopt;
    KyrMathPoint2D s1, e1, s2, e2;
    if (FAILED(first->GetEndPoints(s1, e1)) || FAILED(second->GetEndPoints(s2, e2)))
        return std::optional<std::optional<Hit>>(std::optional<Hit>());
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    const KyrMathPoint2D pairs[4][2] = {{s1, s2}, {s1, e2}, {e1, s2}, {e1, e2}};
    int within = 0;
    KyrMathPoint2D shared;
    for (const auto& pair : pairs)
        if (pair[0].DistanceTo(pair[1]) <= tolerance) {
            if (++within == 1) shared = pair[0];
        }
    // Segments from 0 to 1 and from 1 to 2 on one axis share exactly one end and meet at 1. Two
    // identical segments match at two ends, so no single point can be named.
    if (within != 1) return std::optional<std::optional<Hit>>(std::optional<Hit>());
    return std::optional<std::optional<Hit>>(Hit{shared, true});
}

std::optional<Hit> Intersect(KyrI2DGeometricOperators* operators, IDMCurve2D* first, IDMCurve2D* second,
                             const KyrMathPoint2D& reference) {
    if (auto parallel = ParallelLines(first, second)) return *parallel;
    int status = -1;
    double parameter = 0.0;
    // Negative means no hit, 0 an exact one and a positive status an inexact one. The parameter
    // belongs to the second curve, so the point must be evaluated there.
    if (FAILED(operators->Intersect(first, second, reference, status, parameter)) || status < 0) return std::nullopt;
    KyrMathPoint2D point;
    if (FAILED(second->EvalPoint(parameter, point))) return std::nullopt;
    return Hit{point, status == 0};
}
}  // namespace

// When no pair gives a hit, result keeps the caller's value and the status is still S_OK.
HRESULT KyrEViewAnnGeometryOps::GetNearestIntersection(const KyrListValKyrBaseUnknown_var& first,
                                                       const KyrListValKyrBaseUnknown_var& second,
                                                       const KyrMathPoint2D& reference, KyrMathPoint2D& result) {
    KyrISketch_var sketch(GetImpl(0));
    if (!sketch) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrEViewEditScope edit(sketch.get());
    KyrI2DGeometricOperators_var operators(GetImpl(0));
    if (!operators) return E_FAIL;
    bool found = false, bestExact = false;
    double best = 0.0;
    for (int i = 1; i <= first.Size(); ++i) {
        IDMCurve2D_var c1(first[i].get());
        if (!c1) continue;
        for (int j = 1; j <= second.Size(); ++j) {
            IDMCurve2D_var c2(second[j].get());
            // A curve present in both lists is not intersected with itself.
            if (!c2 || c1->GetImpl()->IsEqual(c2->GetImpl())) continue;
            const std::optional<Hit> hit = Intersect(operators.get(), c1.get(), c2.get(), reference);
            if (!hit) continue;
            const double distance = hit->point.DistanceTo(reference);
            // An exact hit replaces an inexact one at any distance, never the reverse. With an
            // inexact hit at 1, then exact at 5, inexact at 0.5 and exact at 3, the last one wins.
            // Equal distances keep the earlier hit.
            const bool take = !found || (hit->exact && (!bestExact || distance < best)) ||
                              (!hit->exact && !bestExact && distance < best);
            if (!take) continue;
            found = true;
            bestExact = hit->exact;
            best = distance;
            result = hit->point;
        }
    }
    return S_OK;
}
