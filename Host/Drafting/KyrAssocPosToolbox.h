// Services on the associative references of annotations.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnnVersionServices.h"
#include "KyrIDrwAssociativePosition.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

class KyrAssocPosToolbox {
public:
    // Fills the configuration of the annotation geometry the reference is computed with: the version of its data
    // (an associative position's or orientation's, else unchanged), scale 1. 0 on success; 1 for a null reference
    // or one the session refuses.
    static int DoGetAssociatedAnnGeometryConfiguration(KyrBaseUnknown* reference, KyrAnnConfiguration& configuration);
    // A point relative to a straight edge from start to end: the ratio of its projection (0 at the start, 1 at
    // the end) and its signed distance (positive to the left of the edge). E_FAIL, outputs untouched, for an edge
    // of no length; the local point is not read.
    static HRESULT GetRatioAndDeltaFromLinearEdge(const KyrAssPositioningBehavior& behavior,
                                                  const KyrMathPoint2D& start, const KyrMathPoint2D& end,
                                                  const KyrMathPoint2D& point, KyrMathPoint2D& local, double& ratio,
                                                  double& delta, unsigned char flag);
    static HRESULT GetViewPointFromLinearEdge(const KyrAssPositioningBehavior& behavior, const KyrMathPoint2D& start,
                                              const KyrMathPoint2D& end, double ratio, double delta,
                                              const KyrMathPoint2D& local, KyrMathPoint2D& viewPoint);
    // A point relative to the circle through three points: the fraction of a whole turn from the first point to
    // it (counter-clockwise, 0 to 1) and its radial offset from the circle. E_FAIL for points on one line.
    static HRESULT GetRatioAndDeltaFromCircularEdge(const KyrAssPositioningBehavior& behavior,
                                                    const KyrMathPoint2D& first, const KyrMathPoint2D& second,
                                                    const KyrMathPoint2D& third, const KyrMathPoint2D& point,
                                                    double& ratio, double& delta, KyrMathPoint2D& local,
                                                    unsigned char flag);
    static HRESULT GetViewPointFromCircularEdge(const KyrAssPositioningBehavior& behavior, const KyrMathPoint2D& first,
                                                const KyrMathPoint2D& second, const KyrMathPoint2D& third, double ratio,
                                                double delta, KyrMathPoint2D& viewPoint);
    // The geometry object of a 2D geometry, an element annotations can be placed on: a markupable element anchored
    // at the geometry's first point, which for a geometry of two points or more (not a point) is also a 2D curve
    // from its first point to its last. E_FAIL, null, for a geometry without points.
    static HRESULT GetGeomFromAnn2DGeometry(const KyrAnn2DGeometry& geometry, KyrBaseUnknown_var& object);
    // Test hook: the references refused in this session.
    static void Refuse(KyrBaseUnknown* reference);
};
