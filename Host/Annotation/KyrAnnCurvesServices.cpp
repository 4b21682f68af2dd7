/*
 * Checks the arguments of curve operations, then leaves the geometry to the factory or to the
 * curve itself. Operations that make a curve clear their output first and fill it from the
 * factory, while the in-place translation and the relimitation change the curve they are given.
 * Only the in-place translation is recorded in the session state; the overload that takes a
 * factory is not.
 */
#include "KyrAnnCurvesServices.h"

#include <algorithm>
#include <cmath>

#include "KyrGeoFactory.h"
#include "KyrHostSession.h"
#include "KyrPCurve.h"

namespace {
struct CurveTranslations : KyrSessionState {
    std::vector<KyrAnnCurvesServices::Translation> translations;
};

bool Finite(const KyrMathPoint2D& point) {
    return std::isfinite(point.GetX()) && std::isfinite(point.GetY());
}
}  // namespace

HRESULT KyrAnnCurvesServices::PCurveTranslate(IDMCurve2D* curve, const KyrMathVector2D& vector) {
    if (!curve || !std::isfinite(vector.GetX()) || !std::isfinite(vector.GetY())) return E_INVALIDARG;
    // Recorded before the type of the curve is known, so a curve that is not a KyrPCurve appears
    // in the list although it does not move.
    KyrHostSession::State<CurveTranslations>().translations.push_back({curve->GetImpl(), vector});
    if (KyrPCurve* own = dynamic_cast<KyrPCurve*>(curve->GetImpl())) own->Translate(vector);
    return S_OK;
}

const std::vector<KyrAnnCurvesServices::Translation>& KyrAnnCurvesServices::Translations() {
    return KyrHostSession::State<CurveTranslations>().translations;
}

HRESULT KyrAnnCurvesServices::PCurveTranslate(KyrGeoFactory* factory, KyrPCurve* curve, const KyrMathPoint2D& from,
                                              const KyrMathPoint2D& to, double, KyrPCurve*& moved) {
    // Cleared before the checks, so a failed call cannot leave the caller with an earlier curve.
    moved = nullptr;
    if (!factory || !curve || !Finite(from) || !Finite(to)) return E_INVALIDARG;
    moved = factory->CreateTranslation(curve, to - from);
    return moved ? S_OK : E_FAIL;
}

HRESULT KyrAnnCurvesServices::PCurveOffset(KyrGeoFactory* factory, KyrPCurve* curve, double distance,
                                           KyrPCurve*& offset) {
    offset = nullptr;
    if (!factory || !curve) return E_INVALIDARG;
    offset = factory->CreateOffset(curve, distance);
    return offset ? S_OK : E_FAIL;
}

HRESULT KyrAnnCurvesServices::CloneTheCurve(KyrGeoFactory* factory, KyrPCurve* curve, KyrPCurve*& copy) {
    copy = nullptr;
    if (!factory || !curve) return E_INVALIDARG;
    copy = factory->CreateCopy(curve);
    return copy ? S_OK : E_FAIL;
}

HRESULT KyrAnnCurvesServices::GetLength(KyrPCurve* curve, double& length) {
    if (!curve) return E_INVALIDARG;
    length = curve->GetLength();
    return S_OK;
}

HRESULT KyrAnnCurvesServices::GetEndPoints(KyrPCurve* curve, KyrMathPoint2D& start, KyrMathPoint2D& end) {
    if (!curve) return E_INVALIDARG;
    return curve->GetEndPoints(start, end);
}

HRESULT KyrAnnCurvesServices::RelimitCurve(KyrPCurve* curve, const KyrMathPoint2D& first, const KyrMathPoint2D& second,
                                           int mode) {
    if (!curve || !Finite(first) || !Finite(second) || (mode != 1 && mode != 2)) return E_INVALIDARG;
    KyrCrvLimits limits;
    curve->GetLimits(limits);
    const double low = limits.GetLow().GetParam();
    const double period = curve->GetPeriod();
    // From here on only parameters on the support count; a point off the curve is represented by
    // its foot.
    double a = curve->SupportParam(first), b = curve->SupportParam(second);
    if (period > 0.0) {
        // Both feet in [low, low + period), then the chosen part from one to the other.
        if (std::fabs(a - b) <= 0.0) return E_FAIL;
        double from = a, to = b;
        // Mode 1 swaps the ends when the way forward exceeds half a period. With period 360, feet
        // 10 and 350 are 340 apart going forward, so the part runs from 350 to 10. At exactly half
        // a period the first foot stays the start.
        if (mode == 1) {
            double forward = b >= a ? b - a : b - a + period;
            if (forward > 0.5 * period) std::swap(from, to);
        }
        // The upper limit must not be below the lower one, so a part crossing the origin ends one
        // period later: 350 to 10 becomes 350 to 370.
        if (to < from) to += period;
        curve->SetLimits(KyrCrvLimits(KyrCrvParam(from), KyrCrvParam(to)));
        return S_OK;
    }
    if (a == b) return E_FAIL;
    // Within limits 0 to 10, feet -5 and 4 give 0 to 4. Feet 12 and 15 both become 10, which
    // leaves no length, hence the second equality test.
    if (mode == 1) {
        const double high = limits.GetHigh().GetParam();
        a = std::clamp(a, low, high);
        b = std::clamp(b, low, high);
        if (a == b) return E_FAIL;
    }
    curve->SetLimits(KyrCrvLimits(KyrCrvParam(std::min(a, b)), KyrCrvParam(std::max(a, b))));
    return S_OK;
}
