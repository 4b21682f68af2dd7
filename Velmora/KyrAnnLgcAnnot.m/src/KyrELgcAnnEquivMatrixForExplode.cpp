#include "KyrELgcAnnEditing.h"
#include "KyrExtensionClass.h"
#include "KyrLgcAnnAnnotation.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnEquivMatrixForExplode");

KyrImplementExtension(KyrELgcAnnEquivMatrixForExplode, CacheExtension, KyrBaseUnknown, "DrwSimpleText", "DrwGDT");

HRESULT KyrELgcAnnEquivMatrixForExplode::BeforeEquivMove() {
    KyrLgcRefuse("BeforeEquivMove is not supported anymore");
    return E_FAIL;
}

// The explode's move reports the move's text, as the legacy generation did.
HRESULT KyrELgcAnnEquivMatrixForExplode::EquivMove(const KyrMathTransformation2D&) {
    KyrLgcRefuse("Move is not supported anymore");
    return E_FAIL;
}

HRESULT KyrELgcAnnEquivMatrixForExplode::AfterEquivMove() {
    KyrLgcRefuse("AfterEquivMove is not supported anymore");
    return E_FAIL;
}
