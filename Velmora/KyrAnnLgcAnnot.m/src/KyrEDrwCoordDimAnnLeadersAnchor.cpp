#include "KyrELgcAnnKinds.h"
#include "KyrExtensionClass.h"

KyrImplementExtension(KyrEDrwCoordDimAnnLeadersAnchor, CacheExtension, KyrAnnLeadersAnchorAdapt, "DrwCoordDimension");

HRESULT KyrEDrwCoordDimAnnLeadersAnchor::GetLeadersAnchorKind(int& kind) {
    kind = 1;
    return S_OK;
}
