#include "KyrDrwDetailCalloutForMarkupable.h"

#include "KyrExtensionClass.h"

KyrImplementExtension(KyrDrwDetailCalloutForMarkupable, CacheExtension, KyrDrwMarkupableExt, "DrwDetailCallout");

HRESULT KyrDrwDetailCalloutForMarkupable::GetCharacteristicPoints(int, KyrListValKyrMathPoint2D&) {
    return E_FAIL;
}

HRESULT KyrDrwDetailCalloutForMarkupable::ComputeLocalPoint(KyrMathPoint2D& local, double&,
                                                            const KyrMathPoint2D& viewPoint, KyrAssPositioningBehavior,
                                                            KyrAssProjectingMode, const unsigned char&, const int&) {
    local = viewPoint;
    return S_OK;
}

HRESULT KyrDrwDetailCalloutForMarkupable::ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local,
                                                           double, KyrAssPositioningBehavior, KyrAssProjectingMode,
                                                           const int&) {
    viewPoint = local;
    return S_OK;
}
