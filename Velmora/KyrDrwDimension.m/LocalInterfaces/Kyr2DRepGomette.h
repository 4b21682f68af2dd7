// A mask around a text or symbol of a legacy annotation, made as 2D geometry on the representation's support
// plane: its boundary curves (lines and circles, in boundary order), the same boundary as a closed chain of points
// (none for a mask bounded by one circle) and a boundary tolerance. Curves of the annotation are not drawn where
// they pass under a mask.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"

class KyrGeoFactory;
class KyrMathSetOfPointsND;
class KyrPCurve;
class KyrPlane;

class Kyr2DRepGomette {
public:
    // Takes over the point set and the list (not the curves, which belong to the factory's container). A null
    // list is fatal.
    Kyr2DRepGomette(KyrMathSetOfPointsND* polygon, KyrRawCollPV* geometries, int version, double scale);
    Kyr2DRepGomette(const Kyr2DRepGomette&) = delete;
    Kyr2DRepGomette& operator=(const Kyr2DRepGomette&) = delete;
    virtual ~Kyr2DRepGomette();

    double GetTolerance() const { return _tolerance; }
    // 0 inside, 1 outside, 2 on the boundary (within the tolerance).
    int ComputePointStatus(double u, double v) const;
    // The crossings (status 1) and vertex touches (status 0) of the curve (type 1 line, 2 circle) with the
    // boundary, as new Kyr2DRepInfoIntersect records owned by the caller; in boundary order, then operator order.
    KyrRawCollPV ComputeIntersects(KyrPCurve* curve, int curveType, KyrGeoFactory* factory) const;

    // The masks of the current legacy element (its filled areas, and the roughness text's), owned by the caller.
    static KyrRawCollPV CreateGometteList(KyrBaseUnknown_var annotation, KyrPlane* surface, KyrGeoFactory* factory,
                                          int version, double scale);
    // The mask of the filled area at an index from 1, or null.
    static Kyr2DRepGomette* Create2DRepGomette(int index, KyrPlane* surface, KyrGeoFactory* factory, int version,
                                               double scale);
    // The mask around the text of the current roughness symbol, or null.
    static Kyr2DRepGomette* CreateRoughnessGomette(KyrPlane* surface, KyrGeoFactory* factory, int version);

    const KyrRawCollPV* GetGeometries() const { return _gommetteGeomList; }
    const KyrMathSetOfPointsND* GetPolygon() const { return _polygon; }
    int GetVersion() const { return _version; }

private:
    KyrRawCollPV* _gommetteGeomList;
    KyrMathSetOfPointsND* _polygon;
    double _tolerance;
    int _version;
};
