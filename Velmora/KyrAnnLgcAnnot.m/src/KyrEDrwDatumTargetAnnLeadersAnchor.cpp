#include "KyrELgcAnnKinds.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwDatumTargetAnnLeadersAnchor, CacheExtension, KyrAnnLeadersAnchorAdapt, "DrwDatumTarget");

HRESULT KyrEDrwDatumTargetAnnLeadersAnchor::GetLeadersAnchorKind(int& kind) {
    kind = 1;
    return S_OK;
}
