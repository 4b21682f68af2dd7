// The geometric modeler's container and its factory. The container owns every object its factory makes; the
// factory hands out pointers that carry no reference of the caller's. Remove takes one object out (and destroys
// it unless the caller holds a reference); closing the container destroys the rest.
#pragma once
#include <vector>

#include "KyrMathPoint.h"
#include "KyrMathVector.h"
#include "KyrSurParam.h"

class KyrBaseUnknown;
class KyrCartesianPoint;
class KyrPlane;
class KyrPLine;
class KyrPCircle;
class KyrGeoContainer;

class KyrGeoFactory {
public:
    KyrGeoFactory(const KyrGeoFactory&) = delete;
    KyrGeoFactory& operator=(const KyrGeoFactory&) = delete;

    KyrCartesianPoint* CreateCartesianPoint(double x, double y, double z);
    // A plane through the origin spanned by the two directions; null when they are null or parallel.
    KyrPlane* CreatePlane(const KyrMathPoint& origin, const KyrMathVector& first, const KyrMathVector& second);
    // The segment between two surface points of the plane; null without plane or for two equal points.
    KyrPLine* CreatePLine(const KyrSurParam& start, const KyrSurParam& end, KyrPlane* surface);
    // The arc of centre and radius from the start to the end angle (radians, counter-clockwise); null without
    // plane, for a radius not above 0 or an end angle below the start angle.
    KyrPCircle* CreatePCircle(double radius, const KyrSurParam& center, double startAngle, double endAngle,
                              KyrPlane* surface);
    void Remove(KyrBaseUnknown* object);

    KyrGeoContainer* GetContainer() const { return _container; }
    double GetResolution() const;
    // Objects the container holds now.
    int GetObjectCount() const { return static_cast<int>(_objects.size()); }

private:
    friend class KyrGeoContainer;
    explicit KyrGeoFactory(KyrGeoContainer* container) : _container(container) {}
    ~KyrGeoFactory();
    template <class T>
    T* Keep(T* object);

    KyrGeoContainer* _container;
    std::vector<KyrBaseUnknown*> _objects;
};

class KyrGeoContainer {
public:
    KyrGeoContainer(const KyrGeoContainer&) = delete;
    KyrGeoContainer& operator=(const KyrGeoContainer&) = delete;

    // The factory that makes the container's objects; it lives as long as the container.
    KyrGeoFactory* GetProtectedFactory() { return &_factory; }
    double GetResolution() const { return _resolution; }
    // Destroys the container, its factory and every object still in it.
    void Close();
    // The temporary containers (KyrCreateGkxContainer) made in the process and not closed yet.
    static int GetOpenTemporaryCount();

private:
    friend KyrGeoContainer* GkxCreateRootContainer(const char* factoryClassName, double resolution);
    friend KyrGeoContainer* KyrCreateGkxContainer(double tolerance);
    KyrGeoContainer(double resolution, bool temporary);
    ~KyrGeoContainer() = default;

    KyrGeoFactory _factory;
    double _resolution;
    bool _temporary;
};

// Failures of the geometric modeler a test asks for, for the session in force (they end with it): temporary
// containers that cannot be made (KyrCreateGkxContainer answers null), and p-curves of annotation geometry
// reported made without a curve (KyrAnn2DGeometry::GetPCurve answers S_OK with null for a line or a circle).
struct KyrGeoModelerFailures {
    static void RefuseTemporaryContainers(bool refuse);
    static bool TemporaryContainersRefused();
    static void GiveNullPCurves(bool give);
    static bool NullPCurvesGiven();
};

// A new root container whose factory is of the named class ("KyrGeoFactory"), with the resolution (a
// resolution not above 0 takes 0.001); null for another factory class.
KyrGeoContainer* GkxCreateRootContainer(const char* factoryClassName, double resolution);
// A new temporary container of the geometric modeler's own factory with the tolerance as its resolution (a
// tolerance not above 0 takes 0.001); the caller closes it. Null while the session refuses them
// (KyrGeoModelerFailures).
KyrGeoContainer* KyrCreateGkxContainer(double tolerance);
