/*
 * Finds a plane that holds one or two 3D elements. An element is first turned into its geometry,
 * moved by its transformation when there is one; the geometry overloads then hand over to Common,
 * which gathers the defining points and either tests them against a support plane or leaves the
 * fit to KyrMathCommonPlane. Failure travels as data: an element without 3D geometry becomes a
 * geometry of kind 0, which has no defining points, and Common answers 1 for it.
 */
#include "KyrAnn3DPlanes.h"

#include <cmath>
#include <vector>

#include "KyrAnnAnnotable.h"
#include "KyrDibTolerances.h"
#include "KyrMathCommonPlane.h"

namespace {
// The points that define the geometry's place: a point, a segment's ends, a conic's centre and the ends of its
// semi-diameters, a curve's vertices.
std::vector<KyrMathPoint> DefiningPoints(const KyrAnn3DGeometry& geometry) {
    switch (geometry.GetGeometryType()) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return geometry.GetPoints();
        default:
            return {};
    }
}

// The element's 3D geometry taken through the transformation; kind 0 when it has none.
KyrAnn3DGeometry Placed(KyrBaseUnknown* element, const KyrMathTransformation* transformation) {
    KyrAnn2DGeometry flat;
    KyrAnn3DGeometry geometry;
    // The 2D geometry is fetched only because the call gives both; it is not used here.
    if (!element || !KyrAnnAnnotable::ScriptedGeometry(element, flat, geometry)) return {};
    if (!transformation || geometry.GetGeometryType() == 0) return geometry;
    std::vector<KyrMathPoint> points;
    for (const KyrMathPoint& point : geometry.GetPoints()) points.push_back(*transformation * point);
    // A conic's image is the conic of its images' semi-diameters.
    const int type = geometry.GetGeometryType();
    // Built through Ellipse even for a circle, since a transformation need not keep the two
    // semi-diameters equal. An arc's limits are left behind: the plane search reads only the
    // centre and the two ends.
    KyrAnn3DGeometry placed = (type == 3 || type == 4) && points.size() >= 3
                                  ? KyrAnn3DGeometry::Ellipse(points[0], points[1] - points[0], points[2] - points[0])
                                  : KyrAnn3DGeometry(type, points);
    // The constructor does not carry the support plane over, so it is moved apart: its origin as a
    // point, its directions as vectors.
    KyrMathPlane support;
    if (SUCCEEDED(geometry.GetSupportPlane(support)))
        placed.SetSupportPlane(KyrMathPlane(*transformation * support.GetOrigin(),
                                            *transformation * KyrMathVector(support.GetFirstDirection()),
                                            *transformation * KyrMathVector(support.GetSecondDirection())));
    return placed;
}

// Returns 0 with the plane, or 1. The plane is written here only after the tests on the support
// plane have passed.
int Common(const KyrMathPlane& viewPlane, const std::vector<const KyrAnn3DGeometry*>& geometries, KyrMathPlane& plane) {
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    const KyrMathVector normal = viewPlane.GetNormal();
    std::vector<KyrMathPoint> points;
    for (const KyrAnn3DGeometry* geometry : geometries) {
        const std::vector<KyrMathPoint> own = DefiningPoints(*geometry);
        // One geometry without points fails the whole request, even if the other has a plane of
        // its own.
        if (own.empty()) return 1;
        points.insert(points.end(), own.begin(), own.end());
    }
    // A curve given a support plane keeps it when every point lies in it.
    for (const KyrAnn3DGeometry* geometry : geometries) {
        KyrMathPlane support;
        // The first support plane found decides alone: it must hold the points of both geometries,
        // and a miss returns 1 without trying a fit or the other geometry's support.
        if (FAILED(geometry->GetSupportPlane(support))) continue;
        for (const KyrMathPoint& point : points)
            if (std::fabs(support.DistanceTo(point)) > tolerance) return 1;
        plane = KyrMathCommonPlane::Facing(support, normal);
        return 0;
    }
    return KyrMathCommonPlane::Through(points, normal, tolerance, plane);
}
}  // namespace

int KyrAnn3DPlanes::GetRefPlane(const KyrMathPlane& viewPlane, const KyrAnn3DGeometry& geometry, KyrMathPlane& plane) {
    return Common(viewPlane, {&geometry}, plane);
}

int KyrAnn3DPlanes::GetRefPlane(const KyrMathPlane& viewPlane, const KyrAnn3DGeometry& first,
                                const KyrAnn3DGeometry& second, KyrMathPlane& plane) {
    return Common(viewPlane, {&first, &second}, plane);
}

int KyrAnn3DPlanes::GetRefPlane(const KyrMathPlane& viewPlane, KyrBaseUnknown* element,
                                const KyrMathTransformation* transformation, const KyrAnnConfiguration&,
                                KyrMathPlane& plane) {
    const KyrAnn3DGeometry geometry = Placed(element, transformation);
    return GetRefPlane(viewPlane, geometry, plane);
}

int KyrAnn3DPlanes::GetRefPlane(const KyrMathPlane& viewPlane, KyrBaseUnknown* first,
                                const KyrMathTransformation* firstTransformation, KyrBaseUnknown* second,
                                const KyrMathTransformation* secondTransformation, const KyrAnnConfiguration&,
                                KyrMathPlane& plane) {
    // Each element goes through its own transformation first, so that the points compared are in
    // one space.
    const KyrAnn3DGeometry one = Placed(first, firstTransformation), other = Placed(second, secondTransformation);
    return GetRefPlane(viewPlane, one, other, plane);
}
