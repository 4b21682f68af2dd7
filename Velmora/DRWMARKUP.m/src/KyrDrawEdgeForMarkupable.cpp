#include "KyrDrawEdgeForMarkupable.h"

#include "KyrCrvParam.h"
#include "KyrDrwCoordConverter.h"
#include "KyrError.h"
#include "KyrExtensionClass.h"
#include "KyrGeoFactory.h"
#include "KyrGkxProjection.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwEltInView.h"
#include "KyrISpecObject.h"
#include "KyrPCurve.h"
#include "KyrSoftwareConfiguration.h"

KyrImplementExtension(KyrDrawEdgeForMarkupable, CacheExtension, KyrDrwMarkupableExt, "KyrEarlyGenItem");

namespace {
// The unit normal of the curve at a parameter: its tangent a quarter turn clockwise (null for no tangent).
KyrMathVector2D UnitNormal(const KyrPCurve* curve, double param) {
    const KyrMathVector2D tangent = curve->TangentAt(param);
    KyrMathVector2D normal(tangent.GetY(), -tangent.GetX());
    if (normal.SquareNorm() > 0.0) normal.Normalize();
    return normal;
}

void Range(const KyrPCurve* curve, double& start, double& end) {
    KyrCrvParam low, high;
    curve->GetStartParam(low);
    curve->GetEndParam(high);
    start = low.GetParam();
    end = high.GetParam();
}
}  // namespace

HRESULT KyrDrawEdgeForMarkupable::GetCharacteristicPoints(int, KyrListValKyrMathPoint2D&) {
    return E_NOTIMPL;
}

HRESULT KyrDrawEdgeForMarkupable::ComputeLocalPoint(KyrMathPoint2D& local, double& distance,
                                                    const KyrMathPoint2D& viewPoint, KyrAssPositioningBehavior,
                                                    KyrAssProjectingMode, const unsigned char& clamp, const int&) {
    KyrIDrawItem_var edge(GetImpl());
    KyrIDrwEltInView_var inView(GetImpl());
    if (!edge || !inView) return E_FAIL;
    // An edge placed in no view cannot be measured.
    KyrIView_var view = inView->GetView();
    KyrISpecObject_var viewFeature(view.get());
    if (!viewFeature) return E_FAIL;
    KyrBaseUnknown_var container = KyrAdopt(viewFeature->GetFeatContainer());
    KyrIDrwAccessContainer_var access(container.get());
    void* answered = nullptr;
    if (!access || FAILED(access->GetDrawingContainer(IID_KyrGeoFactory, &answered)) || !answered) return E_FAIL;
    auto* factory = static_cast<KyrGeoFactory*>(answered);

    KyrPCurve* curve = edge->GetCurve();
    if (!curve) return E_FAIL;
    double start = 0.0, end = 0.0;
    Range(curve, start, end);

    const KyrMathPoint space = KyrDrwCoordConverter(view.get()).ViewToSpace(viewPoint);
    KyrCartesianPoint* point = factory->CreateCartesianPoint(space.GetX(), space.GetY(), space.GetZ());
    auto* configuration = new KyrSoftwareConfiguration;
    KyrGkxProjectionPtCrv* projection = KyrGkxCreateProjection(factory, configuration, point, curve, nullptr, 0);
    projection->Run();
    const int solutions = projection->GetNumberOfSolutions();
    double param = 0.0, best = 0.0;
    for (int i = 1; i <= solutions; ++i) {
        // Equal distances keep the earlier solution.
        if (i == 1 || projection->GetDistance(i) < best) {
            best = projection->GetDistance(i);
            param = projection->GetParam(i);
        }
    }
    projection->Release();
    configuration->Release();
    try {
        factory->Remove(point);
    } catch (KyrError* error) {
        if (error) error->Release();
    }
    if (solutions == 0) return E_FAIL;

    if (clamp) param = param < start ? start : (param > end ? end : param);
    const KyrMathPoint2D foot = curve->PointAt(param);
    // An edge of no parameter range keeps ratio 0.
    const double ratio = end == start ? 0.0 : (param - start) / (end - start);
    local = KyrMathPoint2D(ratio, 0.0);
    distance = UnitNormal(curve, param).Dot(viewPoint - foot);
    return S_OK;
}

HRESULT KyrDrawEdgeForMarkupable::ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local,
                                                   double distance, KyrAssPositioningBehavior, KyrAssProjectingMode,
                                                   const int&) {
    KyrIDrawItem_var edge(GetImpl());
    KyrPCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (!curve) return E_FAIL;
    double start = 0.0, end = 0.0;
    Range(curve, start, end);
    const double param = start + local.GetX() * (end - start);
    KyrMathPoint2D point = curve->PointAt(param);
    if (distance != 0.0) point = point + UnitNormal(curve, param) * distance;
    viewPoint = point;
    return S_OK;
}
