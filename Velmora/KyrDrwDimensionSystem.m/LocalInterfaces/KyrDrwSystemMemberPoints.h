// The stored points of a system member as the layout engines and the system's reference read them.
#pragma once
#include "KyrIDrwDimDimension.h"
#include "KyrMathPoint2D.h"

namespace KyrDrwSystemMemberPoints {
// The dimension-line points (d1, d2 and d3, the centre of an angular member) and the extension-line anchors (e1,
// e2), each part flagged when the member has it (its points are left at the origin otherwise).
struct Points {
    KyrMathPoint2D d1, d2, d3, e1, e2;
    bool line = false, extension = false;
};

inline Points Read(KyrIDrwDimDimension* member) {
    Points points;
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    if (KyrIDrwDimDimensionLine_var line = member->GetDimensionLine(); line) {
        line->GetPoints(a, b, c);
        points.d1 = {a[0], a[1]};
        points.d2 = {b[0], b[1]};
        points.d3 = {c[0], c[1]};
        points.line = true;
    }
    double e1[2] = {0, 0}, e2[2] = {0, 0}, e3[2] = {0, 0};
    if (KyrIDrwDimExtensionLine_var extension = member->GetExtensionLine(); extension) {
        extension->GetPoints(e1, e2, e3);
        points.e1 = {e1[0], e1[1]};
        points.e2 = {e2[0], e2[1]};
        points.extension = true;
    }
    return points;
}

// Angular members with these sectors take their first and second points in swapped order.
inline bool SwappedSector(KyrIDrwDimDimension* member) {
    if (member->GetDimType() != 4) return false;
    int sector = -1;
    member->GetAngleSector(sector);
    return sector == 1 || sector == 3 || sector == 4 || sector == 6;
}
}  // namespace KyrDrwSystemMemberPoints
