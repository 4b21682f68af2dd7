#include "KyrEDftDatumTargetMove.h"

KyrImplementClass(KyrEDftDatumTargetMove, DataExtension, KyrBaseUnknown, DftDatumTarget);

HRESULT KyrEDftDatumTargetMove::EquivMove(const KyrMathTransformation2D& matrix) {
    return EquivMoveWithUniformTexts(matrix);
}
