/*
 * Tests whether the line through a point along a direction meets one of a list of faces, stopping
 * at the first hit. For a planar face the line is cut with the plane and the cut is tested against
 * the polygon; for a surface of revolution a signed measure is sampled along the line. The line
 * runs both ways from the point, so a face behind it counts as well.
 */
#include "KyrAnnGkxServices.h"

#include <algorithm>
#include <cmath>

#include "KyrAnn3DElement.h"
#include "KyrDibTolerances.h"

namespace {
double Length(const KyrMathVector& v) {
    return std::sqrt(v.SquareNorm());
}

// Whether the point, lying in the polygon's plane, is inside the polygon or within the tolerance of its sides.
bool InsidePolygon(const KyrMathPoint& point, const std::vector<KyrMathPoint>& corners, const KyrMathVector& normal,
                   double tolerance) {
    // The polygon is flattened to coordinates with corner 0 as origin and the first side as x
    // axis. The normal must be a unit vector, or the second axis would be scaled; two equal first
    // corners give no axis and the answer is false.
    KyrMathVector u = corners[1] - corners[0];
    if (!u.Normalize()) return false;
    const KyrMathVector v = normal.Cross(u);
    auto flat = [&](const KyrMathPoint& p) {
        const KyrMathVector offset = p - corners[0];
        return std::pair<double, double>(offset.Dot(u), offset.Dot(v));
    };
    const auto [x, y] = flat(point);
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto [xi, yi] = flat(corners[i]);
        const auto [xj, yj] = flat(corners[j]);
        // Each side crossed to the right of the point flips the result. The first test also rules
        // out yi equal to yj, so the division is defined. In the square from (0, 0) to (4, 4), the
        // point (1, 2) has only the side x = 4 to its right, so one flip leaves it inside.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        // On a side within the tolerance.
        const double dx = xj - xi, dy = yj - yi, square = dx * dx + dy * dy;
        // The clamp holds the nearest place within the side, so past an end the distance is taken
        // to the corner; a side of no length uses corner i.
        const double t = square > 0.0 ? std::clamp(((x - xi) * dx + (y - yi) * dy) / square, 0.0, 1.0) : 0.0;
        if (std::hypot(x - xi - t * dx, y - yi - t * dy) <= tolerance) return true;
    }
    return inside;
}

// The signed distance-like measure of a point to a face of revolution's surface: negative inside.
double Inside(const KyrAnn3DElement& face, const KyrMathPoint& point, double& along) {
    const KyrMathVector offset = point - face.axisOrigin;
    along = offset.Dot(face.axisDirection);
    const double away = Length(offset - face.axisDirection * along);
    switch (face.surfaceType) {
        case 2:
            return away - face.radius;
        case 3: {
            // The cone's radius changes evenly with the height: from radius 2 to secondRadius 6
            // over height 8, it is 3 at along = 2.
            const double at = face.height > 0.0 ? along / face.height : 0.0;
            return away - (face.radius + (face.secondRadius - face.radius) * at);
        }
        case 4:
            return Length(offset) - face.radius;
        case 5:
            // A torus is measured from the circle at the tube's centre. With radius 10 and
            // secondRadius 2, a point 11 from the axis at along = 0 gives -1, inside the tube.
            return std::hypot(away - face.radius, along) - face.secondRadius;
        default:
            return 1.0;
    }
}

bool Meets(const KyrAnn3DElement& face, const KyrMathPoint& point, const KyrMathVector& direction, double tolerance) {
    if (face.type3D != 11) return false;
    if (face.surfaceType == 1) {
        const std::vector<KyrMathPoint>& corners = face.geometry.GetPoints();
        if (corners.size() < 3) return false;
        KyrMathVector normal = (corners[1] - corners[0]).Cross(corners[2] - corners[0]);
        if (!normal.Normalize()) return false;
        const double facing = direction.Dot(normal);
        const double height = (corners[0] - point).Dot(normal);
        // A line parallel to the plane has no single cut, and the division below would be by
        // almost zero, so the point itself is tested.
        if (std::fabs(facing) < 1e-12) return std::fabs(height) <= tolerance && InsidePolygon(point, corners, normal, tolerance);
        // The quotient is a signed distance along the line: height -6 and facing 0.5 lead to the
        // place 12 behind the point.
        return InsidePolygon(point + direction * (height / facing), corners, normal, tolerance);
    }
    if (face.surfaceType < 2 || face.surfaceType > 5) return false;
    // March along the line over the face's reach from the point, looking for the surface (a change of side or a
    // point within the tolerance), bounded along the axis for cylinders and cones.
    const double reach = Length(point - face.axisOrigin) + face.radius + face.secondRadius + face.height + 1.0;
    // The step is 2 * reach / steps, so a reach of 100 is sampled every 0.01; a surface passed
    // between two samples shows as a change of sign.
    const int steps = 20000;
    double previous = 0.0, previousAlong = 0.0;
    for (int i = 0; i <= steps; ++i) {
        const double t = -reach + 2.0 * reach * i / steps;
        double along = 0.0;
        const double side = Inside(face, point + direction * t, along);
        const bool bounded = face.surfaceType > 3 || (along >= -tolerance && along <= face.height + tolerance);
        if (bounded && std::fabs(side) <= tolerance) return true;
        // A change of sign counts only when both samples are within the axial bounds, which leaves
        // out crossings of the surface prolonged past the face's ends. The first sample has no
        // predecessor to compare with.
        if (i > 0 && bounded && (side < 0.0) != (previous < 0.0)) {
            const bool previousBounded =
                face.surfaceType > 3 || (previousAlong >= -tolerance && previousAlong <= face.height + tolerance);
            if (previousBounded) return true;
        }
        previous = side;
        previousAlong = along;
    }
    return false;
}
}  // namespace

int KyrAnnGkxServices::ProjectPointOnFaces(const KyrMathPoint& point, const KyrListValKyrBaseUnknown_var& faces,
                                           const KyrMathVector& direction) {
    KyrMathVector unit = direction;
    // A direction that cannot be normalized defines no line and is answered like a miss; the march
    // needs unit length for its steps to be distances.
    if (!unit.Normalize()) return 0;
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    for (int i = 1; i <= faces.Size(); ++i) {
        // The list counts from 1, and an object with no 3D element found for it is passed over.
        const KyrAnn3DElement* face = KyrAnn3DElement::Find(faces[i].get());
        if (face && Meets(*face, point, unit, tolerance)) return 1;
    }
    return 0;
}
