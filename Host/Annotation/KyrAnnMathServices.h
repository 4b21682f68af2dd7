// Annotation vector and plane services, and the annotation tolerances.
#pragma once
#include "KyrAnnVersionServices.h"
#include "KyrMathPlane.h"
#include "KyrMathVector2D.h"

class KyrAnn2DGeometry;

class KyrAnnMathServices {
public:
    // Brings the vector to its canonical orientation, the half plane x > 0 (x = 0 within the length tolerance:
    // y >= 0), reversing it when needed; answers 1 when it was canonical, -1 when it was reversed, 0 for a null
    // vector. Two vectors of one orientation class answer the same code.
    static int AnnOrientVector(KyrMathVector2D& vector);
    // The vector in the canonical orientation of the configuration: kept when x > t1, or |x| <= t1 and y >= 0;
    // reversed otherwise.
    static KyrMathVector2D AnnOrientNormal(const KyrMathVector2D& vector, const KyrAnnConfiguration& configuration);
    // The plane 2D geometries of a view lie in: the view plane, its normal facing the view, for one geometry or two
    // (second null: one). 0 with the plane; 1, plane untouched, when a geometry has no element.
    static int GetRefPlane(const KyrMathPlane& viewPlane, const KyrAnn2DGeometry& first,
                           const KyrAnn2DGeometry* second, const KyrAnnConfiguration& configuration,
                           KyrMathPlane& plane);
    // 1 when the two planes are the same within the tolerance: their origins, their first directions and their
    // second directions (taken as vectors, so that opposite directions differ) each at most that far apart.
    static int AreIdentical(const KyrMathPlane& first, const KyrMathPlane& second, double tolerance);
};

// The annotation tolerance of a kind, from the process table of drafting tolerances.
double GetAnnTolerance(int kind);
