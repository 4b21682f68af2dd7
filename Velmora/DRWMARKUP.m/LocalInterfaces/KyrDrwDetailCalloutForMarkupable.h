// A detail callout as an element annotations are placed on: a point is kept as it is.
#pragma once
#include "KyrDrwMarkupableExt.h"

class KyrDrwDetailCalloutForMarkupable : public KyrDrwMarkupableExt {
    KyrDeclareClass;

public:
    // No characteristic points: E_FAIL, nothing appended.
    HRESULT GetCharacteristicPoints(int flag, KyrListValKyrMathPoint2D& points) override;
    // The point itself (the distance is not written); S_OK.
    HRESULT ComputeLocalPoint(KyrMathPoint2D& local, double& distance, const KyrMathPoint2D& viewPoint,
                              KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode, const unsigned char& flag,
                              const int& level) override;
    // The local point itself; S_OK.
    HRESULT ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double distance,
                             KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                             const int& level) override;
};
