// A detail callout as an orientable element: it orients nothing.
#pragma once
#include "KyrIDrwOrientable.h"
#include "KyrMetaClass.h"

class KyrDrwDetailCalloutForOrientable : public KyrIDrwOrientable {
    KyrDeclareClass;

public:
    // Each S_OK, nothing done.
    int HasOwnOrientation() override;
    int ComputeOrientation(const KyrMathPoint2D& point, double angle, KyrRawCollPV& points, KyrRawCollPV& directions,
                           int mode, const int& level) override;
    int ResetOrientation() override;
};
