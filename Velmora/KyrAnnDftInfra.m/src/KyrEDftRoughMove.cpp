#include "KyrEDftRoughMove.h"

KyrImplementClass(KyrEDftRoughMove, DataExtension, KyrBaseUnknown, DftRough);

HRESULT KyrEDftRoughMove::BeforeMove() {
    return S_OK;
}

HRESULT KyrEDftRoughMove::AfterMove() {
    return S_OK;
}
