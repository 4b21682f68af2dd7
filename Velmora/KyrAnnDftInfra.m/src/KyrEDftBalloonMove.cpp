#include "KyrEDftBalloonMove.h"

KyrImplementClass(KyrEDftBalloonMove, DataExtension, KyrBaseUnknown, DftBalloon);

HRESULT KyrEDftBalloonMove::EquivMove(const KyrMathTransformation2D& matrix) {
    return EquivMoveWithUniformTexts(matrix);
}
