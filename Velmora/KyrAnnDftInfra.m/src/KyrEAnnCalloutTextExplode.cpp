#include "KyrEAnnCalloutTextExplode.h"

#include "KyrInternalCheck.h"
#include "KyrRefusedExplode.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnCalloutTextExplode");

KyrImplementClass(KyrEAnnCalloutTextExplode, DataExtension, KyrBaseUnknown, AnnCalloutText);

HRESULT KyrEAnnCalloutTextExplode::BeforeEquivMove() {
    return KyrRefuseExplode("BeforeEquivMove", kyrCheckSource, __LINE__);
}

HRESULT KyrEAnnCalloutTextExplode::EquivMove(const KyrMathTransformation2D&) {
    return KyrRefuseExplode("EquivMove", kyrCheckSource, __LINE__);
}

HRESULT KyrEAnnCalloutTextExplode::AfterEquivMove() {
    return KyrRefuseExplode("AfterEquivMove", kyrCheckSource, __LINE__);
}
