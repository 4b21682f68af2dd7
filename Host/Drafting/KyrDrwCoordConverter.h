// Conversion of 3D model points and vectors into the 2D coordinates of a drafting view: the orthographic
// projection onto the view's plane (KyrDrwView::GetViewPlane), in model units, the plane's origin the 2D origin
// and its two directions the 2D axes. Another object projects onto z = 0.
#pragma once
#include "KyrIView.h"
#include "KyrMathPlane.h"

class KyrDrwCoordConverter {
public:
    explicit KyrDrwCoordConverter(KyrIView* view);
    KyrMathPoint2D Convert(const KyrMathPoint& point) const;
    KyrMathVector2D Convert(const KyrMathVector& vector) const;
    // The 3D point of the view's plane at the 2D coordinates (the inverse of Convert on the plane).
    KyrMathPoint ViewToSpace(const KyrMathPoint2D& point) const;
    const KyrMathPlane& GetPlane() const { return _plane; }

private:
    KyrMathPlane _plane;
};
