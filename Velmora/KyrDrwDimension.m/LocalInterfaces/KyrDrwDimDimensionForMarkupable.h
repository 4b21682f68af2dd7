// The positions markups attached to a dimension keep: by projecting mode, relative to an edge of the dimension
// (extension lines, funnel edges, the edge joining the anchor points, a radius-like dimension's circle), to an
// end of the dimension line, to the box, to the dimension line, to the dimension geometry, or along a line of
// given direction.
#pragma once
#include "KyrDrwAnnotationComponentForMarkupable.h"

class KyrDrwDimDimensionForMarkupable : public KyrDrwAnnotationComponentForMarkupable {
    KyrDeclareClass;

public:
    // A new object made with the component allocator; null when the allocation fails.
    static KyrDrwDimDimensionForMarkupable* CreateInstance();

    HRESULT ComputeReferenceData(KyrMathPoint2D& reference, double& first, double& second,
                                 const KyrMathPoint2D& viewPoint, KyrAssPositioningBehavior behavior,
                                 KyrAssProjectingMode mode, const unsigned char& flag, const int& version) override;
    HRESULT ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& reference, double first,
                                              double second, KyrAssPositioningBehavior behavior,
                                              KyrAssProjectingMode mode, const int& version) override;
    // Not computed for a dimension: E_FAIL, nothing appended.
    HRESULT GetCharacteristicPoints(int flag, KyrListValKyrMathPoint2D& points) override;
    HRESULT ComputeLocalPoint(KyrMathPoint2D& local, double& delta, const KyrMathPoint2D& viewPoint,
                              KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode, const unsigned char& flag,
                              const int& version) override;
    HRESULT ComputeViewPoint(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& local, double delta,
                             KyrAssPositioningBehavior behavior, KyrAssProjectingMode mode,
                             const int& version) override;

protected:
    HRESULT DoFilterCode(int code, int second, unsigned char* result) override;
    HRESULT DoGetCodeTolerance(int code, double* tolerance) override;
    bool DoIsSpecificCode(int code) override;
};
