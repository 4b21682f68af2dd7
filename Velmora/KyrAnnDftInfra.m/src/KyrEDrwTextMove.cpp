/*
 * Moves a text by passing the matrix on to EquivMoveWithUniformTexts.
 */
#include "KyrEDrwTextMove.h"

KyrImplementClass(KyrEDrwTextMove, DataExtension, KyrBaseUnknown, DrwText);

HRESULT KyrEDrwTextMove::EquivMove(const KyrMathTransformation2D& matrix) {
    return EquivMoveWithUniformTexts(matrix);
}
