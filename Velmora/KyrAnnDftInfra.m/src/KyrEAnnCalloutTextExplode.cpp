#include "KyrEAnnCalloutTextExplode.h"

#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnCalloutTextExplode");

KyrImplementClass(KyrEAnnCalloutTextExplode, DataExtension, KyrBaseUnknown, AnnCalloutText);

HRESULT KyrEAnnCalloutTextExplode::BeforeEquivMove() {
    KyrReportInternalCheck("", "Shouldn't use KyrIDftEquivMatrixForExplode::BeforeEquivMove", kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}

HRESULT KyrEAnnCalloutTextExplode::EquivMove(const KyrMathTransformation2D&) {
    KyrReportInternalCheck("", "Shouldn't use KyrIDftEquivMatrixForExplode::EquivMove", kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}

HRESULT KyrEAnnCalloutTextExplode::AfterEquivMove() {
    KyrReportInternalCheck("", "Shouldn't use KyrIDftEquivMatrixForExplode::AfterEquivMove", kyrCheckSource, __LINE__);
    return E_NOTIMPL;
}
