/*
 * Turns sketcher elements into annotation geometry, and looks up a drawing's geometry factory and
 * a source's unfold transformation. Get2DElem takes scripted geometry first and hands elements
 * without it to Build2DGeometry, which tries a point, a line, a circle, an ellipse and then a
 * sampled curve. Unfold transformations are kept in the session by the source's implementation
 * object and given out as copies.
 */
#include "KyrAnnGeomToolBox.h"

#include <cmath>
#include <map>

#include "IDMCircle2D.h"
#include "IDMCurve2D.h"
#include "IDMEllipse2D.h"
#include "IDMLine2D.h"
#include "IDMPoint2D.h"
#include "KyrAnnAnnotable.h"
#include "KyrGeoFactory.h"
#include "KyrHostSession.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrISpecObject.h"

namespace {
constexpr int kCurveSteps = 64;
}  // namespace

HRESULT KyrAnnGeomToolBox::GetGkxOrLgcContFromFeature(KyrBaseUnknown* feature, KyrGeoFactory*& factory) {
    factory = nullptr;
    if (!feature) return E_INVALIDARG;
    KyrISpecObject_var spec(feature);
    KyrBaseUnknown_var container = spec ? KyrAdopt(spec->GetFeatContainer()) : nullptr;
    KyrIDrwAccessContainer_var access(container.get());
    void* out = nullptr;
    // Success with a null pointer is treated as a failure too, so S_OK never comes with a null
    // factory.
    if (!access || FAILED(access->GetDrawingContainer(IID_KyrGeoFactory, &out)) || !out) return E_FAIL;
    factory = static_cast<KyrGeoFactory*>(out);
    return S_OK;
}

HRESULT KyrAnnGeomToolBox::Get2DElem(KyrBaseUnknown* element, const KyrAnnConfiguration& configuration, KyrAnn2DGeometry& geometry2D,
                                     KyrAnn3DGeometry& geometry3D, int) {
    geometry2D = KyrAnn2DGeometry();
    geometry3D = KyrAnn3DGeometry();
    if (!element) return E_INVALIDARG;
    if (!KyrAnnAnnotable::ScriptedGeometry(element, geometry2D, geometry3D))
        return Build2DGeometry(element, configuration, geometry2D);
    // Type 0 in both outputs means that the script gives nothing; a geometry in either one is
    // enough for S_OK.
    return geometry2D.GetGeometryType() == 0 && geometry3D.GetGeometryType() == 0 ? E_FAIL : S_OK;
}

// The order of the tests matters: a point is taken before the curve interface is required, since
// the later kinds need the parameter range, and sampling is left for curves of no closer kind.
// Each branch assigns the output after its last query, which keeps it untouched on failure.
HRESULT KyrAnnGeomToolBox::Build2DGeometry(KyrBaseUnknown* element, const KyrAnnConfiguration& configuration,
                                           KyrAnn2DGeometry& geometry) {
    if (!element) return E_INVALIDARG;
    if (IDMPoint2D_var point{element}) {
        KyrMathPoint2D at;
        if (FAILED(point->GetCoordinates(at))) return E_FAIL;
        geometry = KyrAnn2DGeometry(KyrAnnPoint2D(at, configuration));
        return S_OK;
    }
    IDMCurve2D_var curve{element};
    double start = 0.0, end = 0.0;
    if (!curve || FAILED(curve->GetParamExtremities(start, end))) return E_FAIL;
    if (IDMLine2D_var line{element}) {
        KyrMathPoint2D first, last;
        if (FAILED(curve->GetEndPoints(first, last))) return E_FAIL;
        geometry = KyrAnn2DGeometry(KyrAnnLine2D::Segment(first, last, configuration));
        return S_OK;
    }
    if (IDMCircle2D_var circle{element}) {
        KyrMathPoint2D center;
        double radius = 0.0;
        // The radius is a divisor below, so zero has to fail here. With radius 10 and parameters 0
        // to 31.4, the arc starts at 0 and sweeps 3.14 radians.
        if (FAILED(circle->GetCenter(center)) || FAILED(circle->GetRadius(radius)) || radius <= 0.0) return E_FAIL;
        // A circle's parameter is its arc length.
        geometry = KyrAnn2DGeometry(KyrAnnCircle2D(center, radius, start / radius, (end - start) / radius,
                                                   configuration));
        return S_OK;
    }
    if (IDMEllipse2D_var ellipse{element}) {
        KyrMathPoint2D center;
        KyrMathDirection2D major;
        double a = 0.0, b = 0.0;
        if (FAILED(ellipse->GetCenter(center)) || FAILED(ellipse->GetAxes(major, a, b))) return E_FAIL;
        // The start and the sweep go in unscaled, unlike the circle's, which are divided by the
        // radius.
        geometry = KyrAnn2DGeometry(KyrAnnEllipse2D(center, KyrMathVector2D(major.GetX(), major.GetY()), a, b,
                                                    start, end - start, configuration));
        return S_OK;
    }
    std::vector<KyrMathPoint2D> points;
    // Both ends are sampled, so 64 steps give 65 points. Over a range of 0 to 128, the point at i
    // = 3 lies at parameter 6.
    for (int i = 0; i <= kCurveSteps; ++i) {
        KyrMathPoint2D at;
        if (FAILED(curve->EvalPoint(start + (end - start) * i / kCurveSteps, at))) return E_FAIL;
        points.push_back(at);
    }
    const bool closed = points.front().DistanceTo(points.back()) < configuration.GetTolerance(1);
    // The closed flag stands for the last side, so the repeated end point is dropped and 64 points
    // remain.
    if (closed) points.pop_back();
    geometry = KyrAnn2DGeometry(KyrAnnCurve2D(std::move(points), closed, configuration));
    return S_OK;
}

namespace {
struct UnfoldTransforms : KyrSessionState {
    std::map<const void*, KyrMathTransformation> bySource;
};
}  // namespace

HRESULT KyrAnnGeomToolBox::GetUnfoldTransform(KyrBaseUnknown* source, KyrMathTransformation*& transformation) {
    transformation = nullptr;
    if (!source) return E_FAIL;
    auto& known = KyrHostSession::State<UnfoldTransforms>().bySource;
    auto found = known.find(source->GetImpl());
    if (found == known.end()) return E_FAIL;
    // The caller gets its own copy, so changing or deleting it leaves the stored transformation
    // intact.
    transformation = new KyrMathTransformation(found->second);
    return S_OK;
}

// A second call for the same source replaces the first; a null source is ignored.
void KyrAnnGeomToolBox::SetUnfoldTransform(KyrBaseUnknown* source, const KyrMathTransformation& transformation) {
    if (source) KyrHostSession::State<UnfoldTransforms>().bySource[source->GetImpl()] = transformation;
}
