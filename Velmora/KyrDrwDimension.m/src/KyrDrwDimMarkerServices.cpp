#include "KyrDrwDimMarkerServices.h"

#include "KyrDibTolerances.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrInternalCheck.h"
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
    if (index == 1) return d2 > d1 ? s1 : s2;
    return d1 > d2 ? s1 : s2;
}

bool KyrDrwDimMarkerServices::IsValueOutside(KyrIDrwDimDimension_var dimension) {
    if (!KyrCheckPointer(dimension.get(), "")) return false;
    KyrIDftGraphicDimension_var graphic(dimension.get());
    if (!KyrCheckPointer(graphic.get(), "")) return false;
    int count = 0;
    if (!KyrCheckBool(SUCCEEDED(graphic->GetNumberOfSymbols(count)), "")) return false;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), "")) return false;
    const int representation = line->GetRepresentation();
    if ((representation == 2 || representation == 3) && count > 1) --count;
    if (count >= 2) return false;
    double position[2] = {0.0, 0.0};
    dimension->GetValuePosition(position, 0);
    KyrMathPoint2D u, v;
    if (!ReferencePair(dimension.get(), u, v)) return false;
    if (u.DistanceTo(v) < KyrDibTolerances::GetTolerance(1)) return false;
    double parameter = 0.0;
    KyrMathLine2D(u, v - u).Project(KyrMathPoint2D(position[0], position[1]), parameter);
    return parameter < 0.0 || parameter > 1.0;
}
