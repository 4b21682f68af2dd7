/*
 * Routes the two reference-data calls of a markupable extension to ComputeLocalPoint and
 * ComputeViewPoint, so a derived class that overrides those two gets the reference operations as
 * well. The bodies given here for the remaining operations return E_FAIL and write no output.
 */
#include "KyrDrwMarkupableExt.h"

KyrImplementClass(KyrDrwMarkupableExt, DataExtension, KyrBaseUnknown, KyrNull);

HRESULT KyrDrwMarkupableExt::ComputeReferenceData(KyrMathPoint2D& reference, double& first, double&,
                                                  const KyrMathPoint2D& viewPoint, KyrAssPositioningBehavior behavior,
                                                  KyrAssProjectingMode mode, const unsigned char& flag,
                                                  const int& version) {
    // The call is virtual, so a derived override runs and the delta it writes lands in first. As
    // second is not written, a caller can't rely on it after success.
    return ComputeLocalPoint(reference, first, viewPoint, behavior, mode, flag, version);
}

HRESULT KyrDrwMarkupableExt::ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local,
                                                               double u, double, KyrAssPositioningBehavior behavior,
                                                               KyrAssProjectingMode mode, const int& version) {
    // u goes back in as the delta, the counterpart of first in ComputeReferenceData; the second
    // value is ignored.
    return ComputeViewPoint(viewPoint, local, u, behavior, mode, version);
}

HRESULT KyrDrwMarkupableExt::GetCharacteristicPoints(int, KyrListValKyrMathPoint2D&) {
    return E_FAIL;
}

HRESULT KyrDrwMarkupableExt::ComputeAnchorPoint(KyrMathPoint2D&) {
    return E_FAIL;
}

HRESULT KyrDrwMarkupableExt::ComputeLocalPoint(KyrMathPoint2D&, double&, const KyrMathPoint2D&,
                                               KyrAssPositioningBehavior, KyrAssProjectingMode, const unsigned char&,
                                               const int&) {
    // Without an override, ComputeReferenceData fails through here too, with the reference point
    // and first value as the caller left them.
    return E_FAIL;
}

HRESULT KyrDrwMarkupableExt::ComputeViewPoint(KyrMathPoint2D&, const KyrMathPoint2D&, double, KyrAssPositioningBehavior,
                                              KyrAssProjectingMode, const int&) {
    return E_FAIL;
}

HRESULT KyrDrwMarkupableExt::Compute3DReferenceData(double*, const double*, KyrAssPositioningBehavior,
                                                    KyrAssProjectingMode) {
    return E_FAIL;
}

HRESULT KyrDrwMarkupableExt::Compute3DPointFromReferenceData(double*, const double*, KyrAssPositioningBehavior,
                                                             KyrAssProjectingMode) {
    return E_FAIL;
}
