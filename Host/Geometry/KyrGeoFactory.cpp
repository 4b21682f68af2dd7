/*
 * Builds planar curves, planes, points and cylinders and holds them for a container. The creation
 * methods pass what they build to Keep, and Remove undoes one such entry, so the created count
 * minus the removed count equals the number of objects held. The container embeds the factory, so
 * closing it also runs the factory's destructor, which releases what is left. Switches stored in
 * the session make Remove raise and KyrCreateGkxContainer answer null.
 */
#include "KyrGeoFactory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KyrBaseUnknown.h"
#include "KyrIID.h"
#include "KyrMathVector2D.h"
#include "KyrCartesianPoint.h"
#include "KyrCylinder.h"
#include "KyrError.h"
#include "KyrHostSession.h"
#include "KyrPCircle.h"
#include "KyrPEllipse.h"
#include "KyrPLine.h"
#include "KyrPlane.h"

const KyrIID IID_KyrGeoFactory = {0x7d21c4e9, 0x3a5b, 0x4c0e, {0x8f, 0x61, 0x2b, 0x94, 0xd7, 0x05, 0xc3, 0x18}};

KyrGeoFactory::~KyrGeoFactory() {
    // Release rather than delete lets an object outlive the factory while someone else holds a
    // reference. The view plane goes last, after the curves that may lie on it.
    for (KyrBaseUnknown* object : _objects) object->Release();
    if (_viewPlane) _viewPlane->Release();
}

KyrPlane* KyrGeoFactory::GetViewPlane() {
    // Made without Keep, so the counts do not move and Remove does not find it; the destructor
    // releases it separately.
    if (!_viewPlane) _viewPlane = new KyrPlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0));
    return _viewPlane;
}

// The reference the object is born with passes to the list. Call it once per new object, since a
// second entry would release it twice.
template <class T>
T* KyrGeoFactory::Keep(T* object) {
    _objects.push_back(object);
    ++_created;
    return object;
}

double KyrGeoFactory::GetResolution() const {
    return _container->GetResolution();
}

KyrCartesianPoint* KyrGeoFactory::CreateCartesianPoint(double x, double y, double z) {
    return Keep(new KyrCartesianPoint(KyrMathPoint(x, y, z)));
}

KyrPlane* KyrGeoFactory::CreatePlane(const KyrMathPoint& origin, const KyrMathVector& first,
                                     const KyrMathVector& second) {
    // The cross product catches parallel directions: (2, 0, 0) with (4, 0, 0) gives a null vector.
    // The comparison is exact, so nearly parallel directions pass.
    if (first.Norm() == 0.0 || second.Norm() == 0.0 || first.Cross(second).Norm() == 0.0) return nullptr;
    return Keep(new KyrPlane(origin, first, second));
}

KyrPLine* KyrGeoFactory::CreatePLine(const KyrSurParam& start, const KyrSurParam& end, KyrPlane* surface) {
    if (!surface || start.IsEqual(end)) return nullptr;
    return Keep(new KyrPLine(surface, start, end));
}

KyrPCircle* KyrGeoFactory::CreatePCircle(double radius, const KyrSurParam& center, double startAngle, double endAngle,
                                         KyrPlane* surface) {
    // The negated comparison refuses a NaN radius as well. Equal angles are accepted.
    if (!surface || !(radius > 0.0) || endAngle < startAngle) return nullptr;
    return Keep(new KyrPCircle(surface, radius, center, startAngle, endAngle));
}

KyrPEllipse* KyrGeoFactory::CreatePEllipse(const KyrSurParam& center, const KyrMathVector2D& major,
                                           double majorRadius, double minorRadius, double startAngle,
                                           double endAngle, KyrPlane* surface) {
    if (!surface || major.SquareNorm() == 0.0 || !(majorRadius > 0.0) || !(minorRadius > 0.0) ||
        endAngle < startAngle)
        return nullptr;
    return Keep(new KyrPEllipse(surface, center, major, majorRadius, minorRadius, startAngle, endAngle));
}

KyrPCurve* KyrGeoFactory::CreateCopy(const KyrPCurve* curve) {
    // A null vector makes the translation a plain copy, so both support the same kinds of curve.
    return curve ? CreateTranslation(curve, KyrMathVector2D(0.0, 0.0)) : nullptr;
}

KyrPCurve* KyrGeoFactory::CreateTranslation(const KyrPCurve* curve, const KyrMathVector2D& vector) {
    if (!curve || !std::isfinite(vector.GetX()) || !std::isfinite(vector.GetY())) return nullptr;
    if (const KyrPLine* line = dynamic_cast<const KyrPLine*>(curve)) {
        const KyrMathPoint2D origin = line->GetOrigin() + vector, ahead = origin + line->GetDirection();
        // The two points only fix the support; SetLimits then restores the extent. A line from (0,
        // 0) along (1, 0) with limits 2 to 5, moved by (0, 3), is built from (0, 3) to (1, 3) and
        // then limited to 2 to 5 again.
        KyrPLine* made = Keep(new KyrPLine(curve->GetSurface(), KyrSurParam(origin.GetX(), origin.GetY()),
                                           KyrSurParam(ahead.GetX(), ahead.GetY())));
        KyrCrvLimits limits;
        curve->GetLimits(limits);
        made->SetLimits(limits);
        return made;
    }
    const KyrPCircle* circle = dynamic_cast<const KyrPCircle*>(curve);
    if (!circle) return nullptr;
    KyrSurParam center;
    circle->GetCenter(center);
    center.SetParam(center.GetU() + vector.GetX(), center.GetV() + vector.GetY());
    return Keep(new KyrPCircle(circle->GetSurface(), circle->GetRadius(), center, circle->GetStartAngle(),
                               circle->GetEndAngle()));
}

KyrPCurve* KyrGeoFactory::CreateOffset(const KyrPCurve* curve, double distance) {
    if (!curve || !std::isfinite(distance)) return nullptr;
    if (const KyrPLine* line = dynamic_cast<const KyrPLine*>(curve)) {
        const KyrMathVector2D& d = line->GetDirection();
        // Direction (1, 0) with distance 2 gives the vector (0, -2), to the right of travel; a
        // negative distance moves the line left.
        return CreateTranslation(curve, KyrMathVector2D(d.GetY(), -d.GetX()) * distance);
    }
    const KyrPCircle* circle = dynamic_cast<const KyrPCircle*>(curve);
    if (!circle) return nullptr;
    const double radius = circle->GetRadius() + distance;
    // A circle of radius 5 offset by -3 keeps radius 2; offset by -5 it would reach 0 and is
    // refused.
    if (!(radius > 0.0)) return nullptr;
    KyrSurParam center;
    circle->GetCenter(center);
    return Keep(new KyrPCircle(circle->GetSurface(), radius, center, circle->GetStartAngle(), circle->GetEndAngle()));
}

KyrCylinder* KyrGeoFactory::CreateCylinder(const KyrMathAxis& axis, double radius, double axialStart,
                                           double axialEnd, double angleStart, double angleEnd) {
    const double values[] = {radius, axialStart, axialEnd, angleStart, angleEnd};
    // NaN must be excluded before the range checks, because it compares false and would pass them.
    for (double value : values)
        if (!std::isfinite(value)) return nullptr;
    if (radius <= 0.0 || axialEnd < axialStart || angleEnd < angleStart) return nullptr;
    return Keep(new KyrCylinderSurface(axis, radius, axialStart, axialEnd, angleStart, angleEnd));
}

void KyrGeoFactory::Remove(KyrBaseUnknown* object) {
    // Raised before the list is touched, so the object, its reference and the counts stay as they
    // were.
    if (KyrGeoModelerFailures::RemovalRaises())
        KyrError::ThrowSmartPtr(new KyrError("object not removed", "RemoveFailed", "KyrGeometry"));
    auto found = std::find(_objects.begin(), _objects.end(), object);
    if (found == _objects.end()) return;
    // The entry leaves the list before Release, which may destroy the object, so the list never
    // holds a dangling pointer.
    _objects.erase(found);
    ++_removed;
    object->Release();
}

namespace {
// Raised by the constructor and lowered by Close, for temporary containers only.
int s_openTemporary = 0;

struct Failures : KyrSessionState {
    bool refuseContainers = false;
    bool nullPCurves = false;
    bool raiseOnRemove = false;
};
}  // namespace

// The factory is initialized first and receives a container still under construction; its
// constructor may only store that pointer.
KyrGeoContainer::KyrGeoContainer(double resolution, bool temporary)
    : _factory(this), _resolution(resolution), _temporary(temporary) {
    if (_temporary) ++s_openTemporary;
}

void KyrGeoContainer::Close() {
    // The flag has to be read before the container deletes itself. Afterwards the container and
    // its factory pointer are both invalid.
    if (_temporary) --s_openTemporary;
    delete this;
}

int KyrGeoContainer::GetOpenTemporaryCount() {
    return s_openTemporary;
}

void KyrGeoModelerFailures::RefuseTemporaryContainers(bool refuse) {
    KyrHostSession::State<Failures>().refuseContainers = refuse;
}

bool KyrGeoModelerFailures::TemporaryContainersRefused() {
    return KyrHostSession::State<Failures>().refuseContainers;
}

void KyrGeoModelerFailures::GiveNullPCurves(bool give) {
    KyrHostSession::State<Failures>().nullPCurves = give;
}

bool KyrGeoModelerFailures::NullPCurvesGiven() {
    return KyrHostSession::State<Failures>().nullPCurves;
}

void KyrGeoModelerFailures::RaiseOnRemove(bool raise) {
    KyrHostSession::State<Failures>().raiseOnRemove = raise;
}

bool KyrGeoModelerFailures::RemovalRaises() {
    return KyrHostSession::State<Failures>().raiseOnRemove;
}

KyrGeoContainer* GkxCreateRootContainer(const char* factoryClassName, double resolution) {
    if (!factoryClassName || std::strcmp(factoryClassName, "KyrGeoFactory") != 0) return nullptr;
    // A NaN resolution also fails the comparison and takes the default. The false flag keeps root
    // containers out of the open count.
    return new KyrGeoContainer(resolution > 0.0 ? resolution : 0.001, false);
}

KyrGeoContainer* KyrCreateGkxContainer(double tolerance) {
    // Refused before construction, so the open count does not change.
    if (KyrGeoModelerFailures::TemporaryContainersRefused()) return nullptr;
    return new KyrGeoContainer(tolerance > 0.0 ? tolerance : 0.001, true);
}
