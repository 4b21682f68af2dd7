#include "KyrEAnnViewTextMove.h"

#include "KyrInternalCheck.h"
#include "KyrRefusedExplode.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnViewTextMove");

KyrImplementClass(KyrEAnnViewTextMove, DataExtension, KyrBaseUnknown, AnnViewText);

HRESULT KyrEAnnViewTextMove::BeforeEquivMove() {
    return KyrRefuseExplode("BeforeEquivMove", kyrCheckSource, __LINE__);
}

HRESULT KyrEAnnViewTextMove::EquivMove(const KyrMathTransformation2D&) {
    return KyrRefuseExplode("EquivMove", kyrCheckSource, __LINE__);
}

HRESULT KyrEAnnViewTextMove::AfterEquivMove() {
    return KyrRefuseExplode("AfterEquivMove", kyrCheckSource, __LINE__);
}
