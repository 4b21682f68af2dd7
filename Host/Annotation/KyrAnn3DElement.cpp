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

KyrAnn3DGeometry KyrAnn3DElement::Seen(const KyrMathPlane& plane, const KyrMathPoint2D* pick) const {
    if (type3D != 11 || surfaceType != 2) return geometry;
    const KyrMathVector normal = plane.GetNormal();
    const KyrMathVector axis = axisDirection;
    const KyrMathPoint top = axisOrigin + axis * height;
    // Seen along its axis: the end circle facing the plane's viewer (the one further along the normal).
    const KyrMathVector across = axis.Cross(normal);
    if (across.Norm() < KyrDibTolerances::GetTolerance(4))
        return EndCircle(axis.Dot(normal) >= 0.0 ? top : axisOrigin, axis, radius);
    // Otherwise the two generators on its outline, at ±radius across both the axis and the normal.
    const KyrMathVector side = Unit(across) * radius;
    const KyrAnn3DGeometry first(2, {axisOrigin + side, top + side});
    const KyrAnn3DGeometry second(2, {axisOrigin - side, top - side});
    if (!pick) return first;
    const KyrMathPoint2D a = plane.To2D(axisOrigin + side), b = plane.To2D(axisOrigin - side);
    const KyrMathVector2D along = plane.To2D(axis);
    // Distances to the two projected lines, both parallel to the projected axis.
    auto away = [&](const KyrMathPoint2D& origin) {
        const double length = along.Norm();
        const KyrMathVector2D offset = *pick - origin;
        return length > 0.0 ? std::fabs(offset.Cross(along)) / length : offset.Norm();
    };
    return away(b) < away(a) ? second : first;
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
