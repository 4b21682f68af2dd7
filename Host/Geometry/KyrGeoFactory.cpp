#include "KyrGeoFactory.h"

#include <algorithm>
#include <cstring>

#include "KyrBaseUnknown.h"
#include "KyrCartesianPoint.h"
#include "KyrHostSession.h"
#include "KyrPCircle.h"
#include "KyrPLine.h"
#include "KyrPlane.h"

KyrGeoFactory::~KyrGeoFactory() {
    for (KyrBaseUnknown* object : _objects) object->Release();
}

template <class T>
T* KyrGeoFactory::Keep(T* object) {
    _objects.push_back(object);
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
    if (first.Norm() == 0.0 || second.Norm() == 0.0 || first.Cross(second).Norm() == 0.0) return nullptr;
    return Keep(new KyrPlane(origin, first, second));
}

KyrPLine* KyrGeoFactory::CreatePLine(const KyrSurParam& start, const KyrSurParam& end, KyrPlane* surface) {
    if (!surface || start.IsEqual(end)) return nullptr;
    return Keep(new KyrPLine(surface, start, end));
}

KyrPCircle* KyrGeoFactory::CreatePCircle(double radius, const KyrSurParam& center, double startAngle, double endAngle,
                                         KyrPlane* surface) {
    if (!surface || !(radius > 0.0) || endAngle < startAngle) return nullptr;
    return Keep(new KyrPCircle(surface, radius, center, startAngle, endAngle));
}

void KyrGeoFactory::Remove(KyrBaseUnknown* object) {
    auto found = std::find(_objects.begin(), _objects.end(), object);
    if (found == _objects.end()) return;
    _objects.erase(found);
    object->Release();
}

namespace {
int s_openTemporary = 0;

struct Failures : KyrSessionState {
    bool refuseContainers = false;
    bool nullPCurves = false;
};
}  // namespace

KyrGeoContainer::KyrGeoContainer(double resolution, bool temporary)
    : _factory(this), _resolution(resolution), _temporary(temporary) {
    if (_temporary) ++s_openTemporary;
}

void KyrGeoContainer::Close() {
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

KyrGeoContainer* GkxCreateRootContainer(const char* factoryClassName, double resolution) {
    if (!factoryClassName || std::strcmp(factoryClassName, "KyrGeoFactory") != 0) return nullptr;
    return new KyrGeoContainer(resolution > 0.0 ? resolution : 0.001, false);
}

KyrGeoContainer* KyrCreateGkxContainer(double tolerance) {
    if (KyrGeoModelerFailures::TemporaryContainersRefused()) return nullptr;
    return new KyrGeoContainer(tolerance > 0.0 ? tolerance : 0.001, true);
}
