// A bag of items as an element annotations are placed on: a point is kept as its foot on the bag in the bag's
// local frame and its offsets from the foot along the normal there (and, from level 6, along the direction a
// quarter turn counter-clockwise from the normal).
#pragma once
#include "KyrDrwMarkupableExt.h"

class KyrDrwBagOfItemsForMarkupable : public KyrDrwMarkupableExt {
    KyrDeclareClass;

public:
    // With the keep flag the reference given is the previous one: the foot is found again on the item there and
    // both distances are 0. E_UNEXPECTED without a bag or when no item is taken; E_FAIL for an empty bag or box.
    HRESULT ComputeReferenceData(KyrMathPoint2D& reference, double& first, double& second,
                                 const KyrMathPoint2D& viewPoint, KyrAssPositioningBehavior behavior,
                                 KyrAssProjectingMode mode, const unsigned char& keep, const int& level) override;
    // The view point of reference data. A reference outside the unit square (or at its origin below level 6) is
    // accepted only with a first distance of 0.
    HRESULT ComputeViewPointFromReferenceData(KyrMathPoint2D& viewPoint, const KyrMathPoint2D& reference, double first,
                                              double second, KyrAssPositioningBehavior behavior,
                                              KyrAssProjectingMode mode, const int& level) override;
    // No characteristic points: E_NOTIMPL, nothing appended.
    HRESULT GetCharacteristicPoints(int flag, KyrListValKyrMathPoint2D& points) override;
};
