#include "KyrAnn3DElement.h"

#include <cmath>
#include <map>

#include "KyrAnnAnnotable.h"
#include "KyrDibTolerances.h"
#include "KyrHostSession.h"

namespace {
struct Recorded : KyrSessionState {
    std::map<KyrBaseUnknown*, std::pair<KyrBaseUnknown_var, KyrAnn3DElement>> elements;
};

KyrMathVector Unit(const KyrMathVector& vector) {
    KyrMathVector unit = vector;
    if (!unit.Normalize()) unit = KyrMathVector(0.0, 0.0, 1.0);
    return unit;
}

// A circle across the axis at the point, its parameter 0 along the first axis of the model not along it.
KyrAnn3DGeometry EndCircle(const KyrMathPoint& centre, const KyrMathVector& axis, double radius) {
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

KyrAnn3DElement KyrAnn3DElement::PlaneFace(std::vector<KyrMathPoint> corners) {
    KyrAnn3DElement face;
    face.type3D = 11;
    face.surfaceType = 1;
    face.geometry = KyrAnn3DGeometry::Curve(std::move(corners), true);
    return face;
}

KyrAnn3DElement KyrAnn3DElement::CylinderFace(const KyrMathPoint& base, const KyrMathVector& axis, double height,
                                              double radius) {
    KyrAnn3DElement face;
    face.type3D = 11;
    face.surfaceType = 2;
    face.axisOrigin = base;
    face.axisDirection = Unit(axis);
    face.height = height;
    face.radius = radius;
    face.geometry = EndCircle(base, face.axisDirection, radius);
    return face;
}

KyrAnn3DElement KyrAnn3DElement::ConeFace(const KyrMathPoint& base, const KyrMathVector& axis, double height,
                                          double baseRadius, double topRadius) {
    KyrAnn3DElement face = CylinderFace(base, axis, height, baseRadius);
    face.surfaceType = 3;
    face.secondRadius = topRadius;
    return face;
}

KyrAnn3DElement KyrAnn3DElement::SphereFace(const KyrMathPoint& centre, double radius) {
    KyrAnn3DElement face;
    face.type3D = 11;
    face.surfaceType = 4;
    face.axisOrigin = centre;
    face.radius = radius;
    face.geometry = EndCircle(centre, face.axisDirection, radius);
    return face;
}

KyrAnn3DElement KyrAnn3DElement::TorusFace(const KyrMathPoint& centre, const KyrMathVector& axis, double majorRadius,
                                           double minorRadius) {
    KyrAnn3DElement face;
    face.type3D = 11;
    face.surfaceType = 5;
    face.axisOrigin = centre;
    face.axisDirection = Unit(axis);
    face.radius = majorRadius;
    face.secondRadius = minorRadius;
    face.geometry = EndCircle(centre, face.axisDirection, majorRadius);
    return face;
}

int KyrAnn3DElement::GetTorusOrientation(const KyrMathPlane& plane) const {
    if (type3D != 11 || surfaceType != 5) return -1;
    const KyrMathVector normal = plane.GetNormal();
    const double tolerance = KyrDibTolerances::GetTolerance(4);
    if (axisDirection.Cross(normal).Norm() < tolerance) return 0;
    if (std::fabs(axisDirection.Dot(normal)) < tolerance) return 1;
    return 2;
}

int KyrAnn3DElement::SeenPart(const KyrMathPlane& plane, const KyrMathPoint2D* pick) const {
    if (type3D != 11 || surfaceType != 2) return -1;
    const KyrMathVector normal = plane.GetNormal();
    const KyrMathVector across = axisDirection.Cross(normal);
    // Seen along its axis: the end circle facing the plane's viewer (the one further along the normal).
    if (across.Norm() < KyrDibTolerances::GetTolerance(4)) return axisDirection.Dot(normal) >= 0.0 ? 3 : 2;
    if (!pick) return 1;
    // Distances to the two projected generators, both parallel to the projected axis.
    const KyrMathVector side = Unit(across) * radius;
    const KyrMathVector2D along = plane.To2D(axisDirection);
    auto away = [&](const KyrMathPoint& origin) {
        const double length = along.Norm();
        const KyrMathVector2D offset = *pick - plane.To2D(origin);
        return length > 0.0 ? std::fabs(offset.Cross(along)) / length : offset.Norm();
    };
    return away(axisOrigin - side) < away(axisOrigin + side) ? 0 : 1;
}

HRESULT KyrAnn3DElement::GetGenerator(const KyrMathPlane& plane, int right, KyrAnn3DGeometry& generator) const {
    if (type3D != 11 || surfaceType != 2) return E_FAIL;
    const KyrMathVector across = axisDirection.Cross(plane.GetNormal());
    if (across.Norm() < KyrDibTolerances::GetTolerance(4)) return E_FAIL;
    const KyrMathVector side = Unit(across) * (right ? radius : -radius);
    generator = KyrAnn3DGeometry(2, {axisOrigin + side, axisOrigin + axisDirection * height + side});
    return S_OK;
}

KyrAnn3DGeometry KyrAnn3DElement::Seen(const KyrMathPlane& plane, const KyrMathPoint2D* pick) const {
    KyrAnn3DGeometry seen;
    switch (SeenPart(plane, pick)) {
        case 0:
        case 1:
            GetGenerator(plane, SeenPart(plane, pick), seen);
            return seen;
        case 2:
            return EndCircle(axisOrigin, axisDirection, radius);
        case 3:
            return EndCircle(axisOrigin + axisDirection * height, axisDirection, radius);
        default:
            return geometry;
    }
}

std::vector<KyrAnn3DGeometry> KyrAnn3DElement::GetBoundaryEdges() const {
    if (boundaryGiven) return boundary;
    if (type3D == 11 && surfaceType == 2)
        return {EndCircle(axisOrigin, axisDirection, radius),
                EndCircle(axisOrigin + axisDirection * height, axisDirection, radius)};
    return {};
}

void KyrAnn3DElement::Script(KyrBaseUnknown* element, const KyrAnn3DElement& data) {
    if (!element) return;
    KyrHostSession::State<Recorded>().elements[element->GetImpl()] = {KyrBaseUnknown_var(element), data};
    KyrAnn2DGeometry flat;
    KyrAnn3DGeometry ignored;
    KyrAnnAnnotable::ScriptedGeometry(element, flat, ignored);
    KyrAnnAnnotable::ScriptGeometry(element, flat, data.geometry);
}

const KyrAnn3DElement* KyrAnn3DElement::Find(KyrBaseUnknown* element) {
    if (!element) return nullptr;
    auto& elements = KyrHostSession::State<Recorded>().elements;
    auto found = elements.find(element->GetImpl());
    return found == elements.end() ? nullptr : &found->second.second;
}
