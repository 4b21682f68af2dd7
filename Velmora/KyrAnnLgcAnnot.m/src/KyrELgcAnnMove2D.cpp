#include "KyrELgcAnnEditing.h"
#include "KyrExtensionClass.h"
#include "KyrLgcAnnAnnotation.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrELgcAnnMove2D");

KyrImplementExtension(KyrELgcAnnMove2D, CacheExtension, KyrBaseUnknown, "DrwSimpleText", "DrwGDT");

HRESULT KyrELgcAnnMove2D::BeforeMove() {
    KyrLgcRefuse("BeforeMove is not supported anymore");
    return E_FAIL;
}

void KyrELgcAnnMove2D::Move(const KyrMathTransformation2D&) {
    KyrLgcRefuse("Move is not supported anymore");
}

HRESULT KyrELgcAnnMove2D::AfterMove() {
    KyrLgcRefuse("AfterMove is not supported anymore");
    return E_FAIL;
}

KyrListValKyrBaseUnknown_var KyrELgcAnnMove2D::GetMovable() {
    KyrLgcRefuse("GetMovable is not supported anymore");
    return KyrListValKyrBaseUnknown_var();
}
