/*
 * Makes points that lie on a sketch curve and keeps them for the session. CreatePointOnCurve
 * builds the point, files it in the per-session list behind MadePoints and returns it as a
 * KyrISpecObject. The point stores no coordinates: GetCoordinates evaluates the curve at the
 * stored parameter on each call, and the ratio plays no part in that.
 */
#include "KyrSkmRestrictedServices.h"

#include "IDMCurve2D.h"
#include "KyrHostSession.h"

KyrSketchPointOnCurve::KyrSketchPointOnCurve(KyrBaseUnknown* sketch, KyrBaseUnknown* curve, double parameter)
    : KyrSpecObject("Point2D", "Point"), sketch(sketch), curve(curve), parameter(parameter) {}

// Each interface base sits at its own address within the object, so the cast must come before the
// conversion to void*. Other identifiers go to KyrSpecObject.
void* KyrSketchPointOnCurve::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrI2DPointOnCurve) return static_cast<KyrI2DPointOnCurve*>(this);
    if (iid == IID_IDMPoint2D) return static_cast<IDMPoint2D*>(this);
    return KyrSpecObject::QueryOwnInterface(iid);
}

HRESULT KyrSketchPointOnCurve::GetCurve(KyrBaseUnknown_var& onCurve) {
    onCurve = curve;
    return S_OK;
}

HRESULT KyrSketchPointOnCurve::SetRatio(double value) {
    ratio = value;
    return S_OK;
}

HRESULT KyrSketchPointOnCurve::GetRatio(double& value) {
    value = ratio;
    return S_OK;
}

HRESULT KyrSketchPointOnCurve::GetCoordinates(KyrMathPoint2D& point) {
    IDMCurve2D_var onCurve(curve.get());
    // Evaluated into a local so that the caller's point stays unchanged on E_FAIL.
    KyrMathPoint2D at;
    if (!onCurve || FAILED(onCurve->EvalPoint(parameter, at))) return E_FAIL;
    point = at;
    return S_OK;
}

namespace {
struct MadePointsState : KyrSessionState {
    std::vector<KyrSmartPtr<KyrSketchPointOnCurve>> points;
};
}  // namespace

KyrISpecObject_var KyrSkmRestrictedServices::CreatePointOnCurve(KyrISketch* sketch, IDMCurve2D* curve,
                                                                double parameter) {
    if (!sketch || !curve) return nullptr;
    KyrSmartPtr<KyrSketchPointOnCurve> point = KyrAdopt(new KyrSketchPointOnCurve(sketch->GetImpl(), curve, parameter));
    // The list's smart pointer keeps the point alive after the caller releases its own.
    MadePoints().push_back(point);
    return KyrISpecObject_var(static_cast<KyrISpecObject*>(point.get()));
}

std::vector<KyrSmartPtr<KyrSketchPointOnCurve>>& KyrSkmRestrictedServices::MadePoints() {
    return KyrHostSession::State<MadePointsState>().points;
}
