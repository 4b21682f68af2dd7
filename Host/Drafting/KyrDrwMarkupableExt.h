// The host's base of the markupable extensions of drafting elements: reference data are the local point and
// delta of the element's own computation; the characteristic points, the anchor point and the 3D computations
// give nothing (E_FAIL).
#pragma once
#include "KyrIDrwMarkupable.h"
#include "KyrMetaClass.h"

class KyrDrwMarkupableExt : public KyrIDrwMarkupable {
    KyrDeclareClass;

public:
    // The local point as reference point, the delta as first value; the second value is left.
    HRESULT ComputeReferenceData(KyrMathPoint2D& reference, double& first, double& second,
                                 const KyrMathPoint2D& viewPoint, KyrAssPositioningBehavior behavior,
                                 KyrAssProjectingMode mode, const unsigned char& flag, const int& version) override;
    HRESULT ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double u,
                                              double v, KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                                              const int& version) override;
    HRESULT GetCharacteristicPoints(int flag, KyrListValKyrMathPoint2D& points) override;
    HRESULT ComputeAnchorPoint(KyrMathPoint2D& point) override;
    HRESULT ComputeLocalPoint(KyrMathPoint2D& local, double& delta, const KyrMathPoint2D& viewPoint,
                              KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode, const unsigned char& flag,
                              const int& version) override;
    HRESULT ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double delta,
                             KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                             const int& version) override;
    HRESULT Compute3DReferenceData(double* reference, const double* point, KyrAssPositioningBehavior behavior,
                                   KyrAssProjectingMode mode) override;
    HRESULT Compute3DPointFromReferenceData(double* point, const double* reference, KyrAssPositioningBehavior behavior,
                                            KyrAssProjectingMode mode) override;
};
