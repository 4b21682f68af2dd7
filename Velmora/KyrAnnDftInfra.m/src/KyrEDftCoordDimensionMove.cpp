#include "KyrEDftCoordDimensionMove.h"

KyrImplementClass(KyrEDftCoordDimensionMove, DataExtension, KyrBaseUnknown, DftCoordDimension);

HRESULT KyrEDftCoordDimensionMove::EquivMove(const KyrMathTransformation2D& matrix) {
    return EquivMoveWithUniformTexts(matrix);
}
