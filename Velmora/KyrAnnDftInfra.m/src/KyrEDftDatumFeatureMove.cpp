#include "KyrEDftDatumFeatureMove.h"

KyrImplementClass(KyrEDftDatumFeatureMove, DataExtension, KyrBaseUnknown, DftDatumFeature);

HRESULT KyrEDftDatumFeatureMove::EquivMove(const KyrMathTransformation2D& matrix) {
    return EquivMoveWithUniformTexts(matrix);
}
