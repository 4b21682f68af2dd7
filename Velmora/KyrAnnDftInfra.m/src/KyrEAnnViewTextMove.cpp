#include "KyrEAnnViewTextMove.h"

#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnViewTextMove");

KyrImplementClass(KyrEAnnViewTextMove, DataExtension, KyrBaseUnknown, AnnViewText);

HRESULT KyrEAnnViewTextMove::BeforeEquivMove() {
    KyrReportInternalCheck("", "Shouldn't use KyrIDftEquivMatrixForExplode::BeforeEquivMove", kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}

HRESULT KyrEAnnViewTextMove::EquivMove(const KyrMathTransformation2D&) {
    KyrReportInternalCheck("", "Shouldn't use KyrIDftEquivMatrixForExplode::EquivMove", kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}

HRESULT KyrEAnnViewTextMove::AfterEquivMove() {
    KyrReportInternalCheck("", "Shouldn't use KyrIDftEquivMatrixForExplode::AfterEquivMove", kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}
