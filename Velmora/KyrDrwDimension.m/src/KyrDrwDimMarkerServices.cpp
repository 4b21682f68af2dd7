/*
 * Works out from a dimension's drawn symbols and extension-line points which symbol belongs to
 * which marker, how many markers count, whether the value lies outside, and which way a symbol
 * points. The geometric answers share one reference pair, so they agree on which end comes first.
 * GetOrientationState asks the marker for its position, and that call may come back to
 * GetMarkerPosition. No state is kept between calls.
 */
#include "KyrDrwDimMarkerServices.h"

#include "KyrDibTolerances.h"
#include "KyrIAnnMarker.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrMathLine2D.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimMarkerServices");

namespace {
// The reference pair (U, V) of the markers: the first and second extension-line points, for a radius the second
// and the centre.
bool ReferencePair(KyrIDrwDimDimension* dimension, KyrMathPoint2D& u, KyrMathPoint2D& v) {
    KyrIDrwDimExtensionLine_var lines = dimension->GetExtensionLine();
    if (!KyrCheckPointer(lines.get(), "")) return false;
    double p1[2] = {0, 0}, p2[2] = {0, 0}, pc[2] = {0, 0};
    lines->GetPoints(p1, p2, pc);
    if (dimension->GetDimType() == 5) {
        u = KyrMathPoint2D(p2[0], p2[1]);
        v = KyrMathPoint2D(pc[0], pc[1]);
    } else {
        u = KyrMathPoint2D(p1[0], p1[1]);
        v = KyrMathPoint2D(p2[0], p2[1]);
    }
    return true;
}
}  // namespace

KyrMathPoint2D KyrDrwDimMarkerServices::GetMarkerPosition(int index, KyrIDrwDimDimension_var dimension) {
    // Also the answer whenever something is missing, so a caller cannot tell a failure from a
    // marker at the origin.
    const KyrMathPoint2D none(0.0, 0.0);
    if (!KyrCheckBool(dimension && (index == 1 || index == 2), "")) return none;
    KyrIDftGraphicDimension_var graphic(dimension.get());
    if (!KyrCheckPointer(graphic.get(), "")) return none;
    KyrMathPoint2D reference, other;
    if (!ReferencePair(dimension.get(), reference, other)) return none;
    KyrMathPoint2D s1(0.0, 0.0), s2(0.0, 0.0);
    if (!KyrCheckBool(SUCCEEDED(graphic->GetSymbolPosition(1, &s1)) && SUCCEEDED(graphic->GetSymbolPosition(2, &s2)),
                      ""))
        return none;
    const double d1 = reference.DistanceTo(s1), d2 = reference.DistanceTo(s2);
    // Marker 1 gets the symbol nearer to the reference point and marker 2 the farther one. With
    // the reference at (0, 0), s1 at (10, 0) and s2 at (2, 0), marker 1 is at s2 and marker 2 at
    // s1.
    if (index == 1) return d2 > d1 ? s1 : s2;
    return d1 > d2 ? s1 : s2;
}

int KyrDrwDimMarkerServices::MarkerCount(int symbols, int representation) {
    // A lone symbol is not reduced, so this correction cannot bring the count from 1 down to 0.
    return (representation == 2 || representation == 3) && symbols > 1 ? symbols - 1 : symbols;
}

bool KyrDrwDimMarkerServices::IsValueOutside(KyrIDrwDimDimension_var dimension) {
    if (!KyrCheckPointer(dimension.get(), "")) return false;
    KyrIDftGraphicDimension_var graphic(dimension.get());
    if (!KyrCheckPointer(graphic.get(), "")) return false;
    int count = 0;
    if (!KyrCheckBool(SUCCEEDED(graphic->GetNumberOfSymbols(count)), "")) return false;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), "")) return false;
    // The position of the value is looked at only for fewer than two markers; with two or more the
    // answer is false.
    if (MarkerCount(count, line->GetRepresentation()) >= 2) return false;
    double position[2] = {0.0, 0.0};
    dimension->GetValuePosition(position, 0);
    KyrMathPoint2D u, v;
    if (!ReferencePair(dimension.get(), u, v)) return false;
    // Points this close together give no usable direction to project on, and the value then counts
    // as inside.
    if (u.DistanceTo(v) < KyrDibTolerances::GetTolerance(1)) return false;
    double parameter = 0.0;
    // The parameter is measured along v - u, with u at 0 and v at 1. For u (0, 0) and v (10, 0), a
    // value at (12, 3) projects to 1.2 and is outside, while one at (4, 3) gives 0.4. The two ends
    // themselves count as inside.
    KyrMathLine2D(u, v - u).Project(KyrMathPoint2D(position[0], position[1]), parameter);
    return parameter < 0.0 || parameter > 1.0;
}

HRESULT KyrDrwDimMarkerServices::GetOrientationState(KyrIAnnMarker* marker, KyrIDrwDimDimension_var dimension,
                                                     int index, int& state) {
    // Remains -1 with S_OK when no line element gives an answer, so callers must treat it as a
    // third outcome besides 0 and 1.
    state = -1;
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(marker, KYR_CHECK_NULL_HANDLER))
        return E_INVALIDARG;
    KyrIDftGraphicDimension_var graphic(dimension.get());
    if (!KyrCheckPointer(graphic.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    double position[2] = {0.0, 0.0};
    if (!KyrCheckBool(SUCCEEDED(marker->GetPosition(position)), "")) return E_UNEXPECTED;
    const KyrMathPoint2D p(position[0], position[1]);
    const double tolerance = KyrDibTolerances::GetTolerance(1);

    // The tail: the first segment end of the symbol away from the marker's position.
    KyrMathPoint2D q(0.0, 0.0);
    int elements = 0;
    if (!KyrCheckBool(SUCCEEDED(graphic->GetNumberOfSymbolElements(index, elements)), "")) return E_UNEXPECTED;
    for (int j = 1; j <= elements; ++j) {
        KyrMathPoint2D a(0.0, 0.0), b(0.0, 0.0), c(0.0, 0.0);
        int kind = 0;
        if (!KyrCheckBool(SUCCEEDED(graphic->GetSymbolElement(index, j, &a, &b, &c, kind)), "")) return E_UNEXPECTED;
        // Only elements of kind 1 can give the tail. End b is tried before a, and an end within
        // the tolerance of p is passed over because it lies at the marker itself.
        if (kind != 1) continue;
        if (b.DistanceTo(p) >= tolerance) {
            q = b;
            break;
        }
        if (a.DistanceTo(p) >= tolerance) {
            q = a;
            break;
        }
    }

    int lineElements = 0;
    if (!KyrCheckBool(SUCCEEDED(graphic->GetNumberOfLineElements(lineElements)), "")) return E_UNEXPECTED;
    for (int j = 1; j <= lineElements; ++j) {
        KyrMathPoint2D a(0.0, 0.0), b(0.0, 0.0), c(0.0, 0.0);
        int kind = 0, form = 0;
        if (!KyrCheckBool(SUCCEEDED(graphic->GetLineElement(j, kind, &a, &b, &c, form)), "")) return E_UNEXPECTED;
        KyrMathPoint2D u, v;
        if (!ReferencePair(dimension.get(), u, v)) return E_UNEXPECTED;
        // The first line element of kind 1 or 6 decides; the search stops there even if its form
        // is none of those handled below.
        if (kind != 1 && kind != 6) continue;
        if (form == 1) {
            const KyrMathPoint2D middle(0.5 * (u.GetX() + v.GetX()), 0.5 * (u.GetY() + v.GetY()));
            const KyrMathPoint2D r = KyrMathLine2D(a, b - a).Project(middle);
            // State 1 means that the tail lies on the side of the middle. With u and p at (0, 0)
            // and v at (10, 0), r is (5, 0): a tail at (2, 0) gives 10 and state 1, a tail at (-2,
            // 0) gives -10 and state 0.
            state = (r - p).Dot(q - p) >= tolerance ? 1 : 0;
        } else if (form == 2 || form == 3) {
            // Negative angles are turned by a half turn, as the dimension line has always measured them.
            double alpha = (u - c).GetAngleTo(v - c);
            double beta = (u - c).GetAngleTo(q - c);
            if (alpha < 0.0) alpha += KyrPI;
            if (beta < 0.0) beta += KyrPI;
            // On an arc around c, state 1 means that the tail falls strictly between u and v. With
            // alpha at 90 degrees, a beta of 10 gives 1; a beta of -10 has become 170 and gives 0.
            state = beta > 0.0 && beta < alpha ? 1 : 0;
        }
        break;
    }
    return S_OK;
}
