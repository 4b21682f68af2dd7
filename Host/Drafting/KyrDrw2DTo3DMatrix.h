// The view-to-model matrix of a drafting element: the plane of the view the element is in, as a 4x4 matrix
// whose first and second axes are the plane's directions, third axis its normal and origin its origin, so that
// a view point (x, y) maps to the point of the plane at (x, y).
#pragma once
#include <memory>

#include "Kyr4x4Matrix.h"
#include "KyrSmartPtr.h"

class KyrDrw2DTo3DMatrix {
  public:
    explicit KyrDrw2DTo3DMatrix(const KyrBaseUnknown_var& element);
    KyrDrw2DTo3DMatrix(const KyrDrw2DTo3DMatrix&) = delete;
    KyrDrw2DTo3DMatrix& operator=(const KyrDrw2DTo3DMatrix&) = delete;

    // The matrix, owned by this object and valid while it lives; null when the element is in no view.
    Kyr4x4Matrix* Get2DTo3DMatrix() const { return _matrix.get(); }

  private:
    std::unique_ptr<Kyr4x4Matrix> _matrix;
};
