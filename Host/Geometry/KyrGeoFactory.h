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
class KyrPCurve;
class KyrPLine;
class KyrPCircle;
class KyrPEllipse;
class KyrMathVector2D;
class KyrGeoContainer;
class KyrvaEntity;
class KyrCylinder;
class KyrMathAxis;
struct KyrIID;

// The identifier a drawing's access container answers its geometry factory for (GetDrawingContainer): the
// factory pointer itself, carrying no reference.
extern const KyrIID IID_KyrGeoFactory;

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
    // The elliptic arc of centre, major direction and semi-axes from the start to the end eccentric angle
    // (radians, counter-clockwise); null without plane, for a null major direction, a semi-axis not above 0 or
    // an end angle below the start angle. Copies, translations and offsets make no ellipse (they answer null).
    KyrPEllipse* CreatePEllipse(const KyrSurParam& center, const KyrMathVector2D& major, double majorRadius,
                                double minorRadius, double startAngle, double endAngle, KyrPlane* surface);
    // A new curve of the same kind, support and limits on the same plane; null for null.
    KyrPCurve* CreateCopy(const KyrPCurve* curve);
    // A copy moved by the vector (surface parameters); null for null or a vector that is not finite.
    KyrPCurve* CreateTranslation(const KyrPCurve* curve, const KyrMathVector2D& vector);
    // The curve offset by the distance to the right of its sense (a line moved along (d.y, -d.x), a
    // counter-clockwise circle's radius grown by it), limits kept as parameters of the new support (a line's
    // length stays, an arc keeps its angles). Null for null, a distance that is not finite, or a circle whose
    // radius would not stay above 0.
    KyrPCurve* CreateOffset(const KyrPCurve* curve, double distance);
    // A cylinder surface on the axis (its third direction the cylinder's) of the radius, from the axial start to the
    // end along it and from the start to the end angle about it; null for a radius not above 0, a value that is not
    // finite or an extent whose end is below its start.
    KyrCylinder* CreateCylinder(const KyrMathAxis& axis, double radius, double axialStart, double axialEnd,
                                double angleStart, double angleEnd);
    // Takes the object out of the container (nothing for one it does not hold). Raises a host error, the object
    // kept, while the session asks for it (KyrGeoModelerFailures::RaiseOnRemove).
    void Remove(KyrBaseUnknown* object);
    // The factory's own plane through (0, 0, 0) spanned by (1, 0, 0) and (0, 1, 0), on which the curves of view
    // coordinates lie: made at the first request and kept by the factory, not among the container's objects.
    KyrPlane* GetViewPlane();

    KyrGeoContainer* GetContainer() const { return _container; }
    // The legacy entity that stands for the factory's container in the legacy model (the drawing's legacy
    // model root for a drawing's factory), null when none was given.
    KyrvaEntity* GetLgcEntity() const { return _lgcEntity; }
    void SetLgcEntity(KyrvaEntity* entity) { _lgcEntity = entity; }
    double GetResolution() const;
    // Objects the container holds now.
    int GetObjectCount() const { return static_cast<int>(_objects.size()); }
    // Objects the factory made and removed since the container was made.
    int GetCreatedCount() const { return _created; }
    int GetRemovedCount() const { return _removed; }

private:
    friend class KyrGeoContainer;
    explicit KyrGeoFactory(KyrGeoContainer* container) : _container(container) {}
    ~KyrGeoFactory();
    template <class T>
    T* Keep(T* object);

    KyrGeoContainer* _container;
    std::vector<KyrBaseUnknown*> _objects;
    int _created = 0;
    int _removed = 0;
    KyrvaEntity* _lgcEntity = nullptr;
    KyrPlane* _viewPlane = nullptr;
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
    static void RaiseOnRemove(bool raise);
    static bool RemovalRaises();
};

// A new root container whose factory is of the named class ("KyrGeoFactory"), with the resolution (a
// resolution not above 0 takes 0.001); null for another factory class.
KyrGeoContainer* GkxCreateRootContainer(const char* factoryClassName, double resolution);
// A new temporary container of the geometric modeler's own factory with the tolerance as its resolution (a
// tolerance not above 0 takes 0.001); the caller closes it. Null while the session refuses them
// (KyrGeoModelerFailures).
KyrGeoContainer* KyrCreateGkxContainer(double tolerance);
